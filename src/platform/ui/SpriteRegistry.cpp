/*
 * Keeps the list of named pictures, read from sprites.json or added while running, and hands out
 * their pixels. sprites_ is sorted by name and byName_ holds indexes into it, so the two must
 * change together. An entry without a file takes its pixels from drawn_; the others are decoded
 * from their file at each request. The game shares one registry, loaded on first use, which
 * Default exposes read-only and SetDrawnPicture adds to.
 */
#include "platform/ui/SpriteRegistry.h"

#include <algorithm>
#include <fstream>
#include <set>

#include <stb_image.h>
#include <nlohmann/json.hpp>

#include "platform/device/Log.h"

#ifndef TPS_GENERATED_SPRITES_DIR
// Used when the build defines no folder; being relative, it depends on the working directory.
#define TPS_GENERATED_SPRITES_DIR "generated/sprites"
#endif

namespace tps {

bool SpriteRegistry::Load(const std::filesystem::path& folder, std::string& error) {
  std::filesystem::path list = folder / "sprites.json";
  std::ifstream in(list);
  if (!in) {
    error = list.string() + ": cannot be read (build the game so the sprite generator makes it)";
    return false;
  }
  // Exceptions are off, so malformed text gives a discarded value, caught below.
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded() || !json.contains("sprites") || !json["sprites"].is_array()) {
    error = list.string() + ": not a sprite list (delete the folder and build again to make it afresh)";
    return false;
  }
  // Collected apart from the members, so a list that fails halfway leaves the registry as it was.
  std::vector<SpriteInfo> sprites;
  for (size_t i = 0; i < json["sprites"].size(); ++i) {
    const nlohmann::json& entry = json["sprites"][i];
    SpriteInfo info;
    // is_object has to come first, since value() throws on anything else.
    bool ok = entry.is_object() && entry.value("name", "") != "" && entry.contains("width") &&
              entry["width"].is_number_integer() && entry.contains("height") &&
              entry["height"].is_number_integer();
    if (ok) {
      info.name = entry["name"];
      info.group = entry.value("group", "");
      // Without a file of its own, an entry named "coin" uses coin.png in the folder.
      info.file = folder / entry.value("file", info.name + ".png");
      info.width = entry["width"];
      info.height = entry["height"];
      // Used only with exactly four entries; one that is not an integer counts as 0.
      if (entry.contains("border") && entry["border"].is_array() && entry["border"].size() == 4)
        for (int k = 0; k < 4; ++k)
          info.border[k] = entry["border"][k].is_number_integer() ? int(entry["border"][k]) : 0;
    }
    if (!ok || info.width <= 0 || info.height <= 0) {
      error = list.string() + ": /sprites/" + std::to_string(i) +
              ": needs a name, a width and a height (build again to make the list afresh)";
      return false;
    }
    sprites.push_back(std::move(info));
  }
  // SetDrawn's binary search needs this order, and NamesInGroup returns its names in it.
  std::sort(sprites.begin(), sprites.end(),
            [](const SpriteInfo& a, const SpriteInfo& b) { return a.name < b.name; });
  folder_ = folder;
  sprites_ = std::move(sprites);
  byName_.clear();
  // For a name listed twice, emplace keeps the lower index.
  for (size_t i = 0; i < sprites_.size(); ++i) byName_.emplace(sprites_[i].name, i);
  loaded_ = true;
  return true;
}

const SpriteInfo* SpriteRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  // Points into sprites_, so don't hold it across a Load or a newly added picture: either can move
  // the entries.
  return it == byName_.end() ? nullptr : &sprites_[it->second];
}

std::vector<std::string> SpriteRegistry::NamesInGroup(std::string_view group) const {
  std::vector<std::string> names;
  for (const SpriteInfo& s : sprites_)
    if (s.group == group) names.push_back(s.name);
  return names;
}

bool SpriteRegistry::LoadPixels(const SpriteInfo& sprite, std::vector<unsigned char>& rgba,
                                std::string& error) const {
  // Both tests matter: after a reload gives the entry a file again, older pixels left in drawn_
  // are passed over.
  if (auto drawn = drawn_.find(sprite.name); drawn != drawn_.end() && sprite.file.empty()) {
    rgba = drawn->second;
    return true;
  }
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds, hence the four bytes per pixel copied
  // below.
  unsigned char* data = stbi_load(sprite.file.string().c_str(), &w, &h, &channels, 4);
  if (!data) {
    error = sprite.file.string() + ": cannot be decoded (" +
            (stbi_failure_reason() ? stbi_failure_reason() : "?") +
            "; build again to make the pictures afresh)";
    return false;
  }
  if (w != sprite.width || h != sprite.height) {
    stbi_image_free(data);
    error = sprite.file.string() + ": is " + std::to_string(w) + "x" + std::to_string(h) +
            ", the list says " + std::to_string(sprite.width) + "x" + std::to_string(sprite.height) +
            " (build again)";
    return false;
  }
  rgba.assign(data, data + size_t(w) * h * 4);
  stbi_image_free(data);
  return true;
}

std::filesystem::path SpriteRegistry::GeneratedFolder() {
  return TPS_GENERATED_SPRITES_DIR;
}

void SpriteRegistry::SetDrawn(const std::string& name, int width, int height,
                              std::vector<unsigned char> rgba) {
  // Bad input is dropped without a message. A 2x2 picture must bring exactly 16 bytes.
  if (name.empty() || width <= 0 || height <= 0 || rgba.size() != size_t(width) * height * 4) return;
  drawn_[name] = std::move(rgba);
  if (auto it = byName_.find(name); it != byName_.end()) {
    SpriteInfo& info = sprites_[it->second];
    info.width = width;
    info.height = height;
    // The empty path is what sends LoadPixels to drawn_ instead of the disk.
    info.file.clear();
  } else {
    SpriteInfo info;
    info.name = name;
    info.group = "drawn";
    info.width = width;
    info.height = height;
    sprites_.insert(std::upper_bound(sprites_.begin(), sprites_.end(), name,
                                     [](const std::string& n, const SpriteInfo& s) { return n < s.name; }),
                    std::move(info));
    // The insertion shifts every later entry: putting "b" between "a" and "c" moves "c" from index
    // 1 to 2, so all the indexes are made again.
    byName_.clear();
    for (size_t i = 0; i < sprites_.size(); ++i) byName_.emplace(sprites_[i].name, i);
  }
  // Rises for each accepted picture, even one that only replaces pixels at the same size.
  ++version_;
}

namespace {

SpriteRegistry& GameRegistry() {
  // Loading is tried once. If it fails, the error is logged and the registry stays empty, but
  // drawn pictures can still be added.
  static SpriteRegistry registry = [] {
    SpriteRegistry r;
    std::string error;
    if (!r.Load(SpriteRegistry::GeneratedFolder(), error)) Log::Error("ui: " + error);
    return r;
  }();
  return registry;
}

}  // namespace

const SpriteRegistry& SpriteRegistry::Default() {
  return GameRegistry();
}

void SpriteRegistry::SetDrawnPicture(const std::string& name, int width, int height,
                                     std::vector<unsigned char> rgba) {
  GameRegistry().SetDrawn(name, width, height, std::move(rgba));
}

void SpriteRegistry::WarnUnknown(std::string_view name, std::string_view where) {
  // Each name is reported once, whichever place shows it first. The transparent comparison looks
  // up a string_view without building a string.
  static std::set<std::string, std::less<>> warned;
  if (warned.count(name)) return;
  warned.emplace(name);
  Log::Warning("ui: " + std::string(where) + " shows the picture \"" + std::string(name) +
               "\", which does not exist (the pictures are listed in " +
               (GeneratedFolder() / "sprites.json").string() + ")");
}

}  // namespace tps
