#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/render/Humanoid.h"

namespace tps {

/// How a place dresses the characters that come into it: a scene carries one, and every `Humanoid`
/// with `themed` set that wakes while it is live takes its trousers, trim, headwear, outfit piece and legwear
/// (the character keeps its shirt, skin and hair: what tells one kind from another).
class HumanoidTheme : public Behaviour {
  TPS_TYPE(HumanoidTheme)
 public:
  std::string pants = "Cloth_Black";
  std::string trim = "Leather";
  Headwear headwear = Headwear::None;
  std::string headwearMaterial = "Cloth_Black";
  Outfit outfit = Outfit::None;
  std::string outfitMaterial = "Cloth_Black";
  Legwear legwear = Legwear::None;

  /// The theme live last, or null.
  static const HumanoidTheme* Current();
  /// Puts the theme's parts of the look on `look`.
  void Dress(HumanoidLook& look) const;

  void OnEnable() override;
  void OnDisable() override;
  ~HumanoidTheme() override;
};

}  // namespace tps
