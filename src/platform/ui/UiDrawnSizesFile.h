#pragma once
#include <filesystem>
#include <string>

namespace tps {

/// The text sizes the UI drew that the atlas does not bake by itself (canvas scaling makes them), kept
/// in a small file in the data folder for the screen they were drawn on, and the atlas they were drawn
/// with. The next start on such a screen bakes them ahead with the rest, instead of building the atlas
/// again at its second frame; when they did not fit beside the fixed sizes, it notes none at all.
class UiDrawnSizesFile {
 public:
  /// What the sizes depend on: the screen in points, its pixels per point, the atlas's pictures.
  static std::string Key(float width, float height, float pixelScale, size_t pictures);
  /// Notes the sizes the file keeps under `key`. A missing file, or one kept under another key, notes
  /// nothing; a damaged one notes nothing and says so (naming the file and the line), and is written
  /// anew by the next Save.
  static void Load(const std::filesystem::path& file, const std::string& key);
  /// Writes the sizes the atlas baked beside its fixed ones (or that they did not fit) under `key`;
  /// false with a warning logged when it cannot.
  static bool Save(const std::filesystem::path& file, const std::string& key);
  /// The file's text, and the reading of one (false with the line and its fault).
  static std::string Text(const std::string& key);
  static bool Read(const std::string& text, const std::string& key, std::string& error);
};

}  // namespace tps
