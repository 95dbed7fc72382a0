#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tps {

/// A generated picture: its name, group (flag, avatar, weapon, icon, ui), file and size in pixels, and
/// the border (left, bottom, right, top) that a sliced image keeps unstretched.
struct SpriteInfo {
  std::string name;
  std::string group;
  std::filesystem::path file;
  int width = 0;
  int height = 0;
  std::array<int, 4> border{0, 0, 0, 0};
  bool HasBorder() const { return border[0] || border[1] || border[2] || border[3]; }
};

/// The game's pictures by name, from the folder the sprite generator fills at build time. Names resolve
/// from its list (sprites.json) alone; pixels are read only when asked for (by the window's atlas).
class SpriteRegistry {
 public:
  /// Reads `folder`/sprites.json. False with the reason (naming the file and the fix) when it cannot.
  bool Load(const std::filesystem::path& folder, std::string& error);
  /// True once a list was read.
  bool IsLoaded() const { return loaded_; }
  /// The folder the list was read from.
  const std::filesystem::path& folder() const { return folder_; }

  /// The picture with that name, or null.
  const SpriteInfo* Find(std::string_view name) const;
  /// Every picture, in name order.
  const std::vector<SpriteInfo>& All() const { return sprites_; }
  /// The names of one group in name order ("flag" gives flag_00, flag_01...).
  std::vector<std::string> NamesInGroup(std::string_view group) const;
  /// Decodes a picture into 8-bit RGBA rows, top row first. False with the reason.
  bool LoadPixels(const SpriteInfo& sprite, std::vector<unsigned char>& rgba, std::string& error) const;

  /// Adds or replaces a picture drawn while the game runs (a `SpriteCamera`'s): `rgba` holds width x
  /// height pixels, top row first. The window's atlas takes it at its next frame.
  void SetDrawn(const std::string& name, int width, int height, std::vector<unsigned char> rgba);
  /// Counts the changes made by SetDrawn, so the atlas knows when it is behind.
  unsigned version() const { return version_; }
  /// SetDrawn on the game's registry.
  static void SetDrawnPicture(const std::string& name, int width, int height,
                              std::vector<unsigned char> rgba);

  /// The folder the build generated the pictures into.
  static std::filesystem::path GeneratedFolder();
  /// The game's registry: the generated folder, read on first use (an unreadable list is logged once).
  static const SpriteRegistry& Default();
  /// Logs once per name that `where` asks for a picture that does not exist.
  static void WarnUnknown(std::string_view name, std::string_view where);

 private:
  std::filesystem::path folder_;
  std::vector<SpriteInfo> sprites_;
  std::map<std::string, size_t, std::less<>> byName_;
  std::map<std::string, std::vector<unsigned char>, std::less<>> drawn_;
  unsigned version_ = 0;
  bool loaded_ = false;
};

}  // namespace tps
