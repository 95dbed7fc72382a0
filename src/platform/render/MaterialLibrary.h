#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Material.h"

namespace tps {

/// The game's materials by name. It starts with the built-in table ("Default", "Skin", "Cloth_Blue",
/// "Metal", "Ground", "Water"...); game code may add or change entries at any time, and renderers that
/// name them pick the change up on the next frame.
class MaterialLibrary {
 public:
  /// The material with that name, or null.
  static const Material* Find(std::string_view name);
  /// The material with that name, or "Default" when there is none.
  static const Material& Get(std::string_view name);
  /// Adds or replaces a material.
  static void Define(std::string_view name, const Material& material);
  /// Every name, in the order they were defined.
  static std::vector<std::string> Names();
  /// Back to the built-in table (tests).
  static void Reset();
  /// Goes up at every change, so users can keep what they looked up until it moves.
  static unsigned Version();

  static constexpr const char* kDefault = "Default";
};

}  // namespace tps
