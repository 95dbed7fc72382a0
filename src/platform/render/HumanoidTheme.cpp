/*
 * Keeps a list of the enabled themes, newest last, and copies the chosen theme's clothing onto a
 * HumanoidLook. Enabling adds a theme at the end; disabling or destroying takes it off. When the
 * newest goes, Current falls back to the one enabled before it.
 */
#include "platform/render/HumanoidTheme.h"

#include <algorithm>
#include <vector>

#include "platform/reflect/Reflect.h"

namespace tps {
namespace {

std::vector<const HumanoidTheme*>& Live() {
  static std::vector<const HumanoidTheme*> live;
  return live;
}

void Forget(const HumanoidTheme* theme) {
  auto& live = Live();
  live.erase(std::remove(live.begin(), live.end(), theme), live.end());
}

}  // namespace

TPS_REFLECT(HumanoidTheme, Behaviour) {
  type.Field("pants", &HumanoidTheme::pants);
  type.Field("trim", &HumanoidTheme::trim);
  type.Field("headwear", &HumanoidTheme::headwear);
  type.Field("headwearMaterial", &HumanoidTheme::headwearMaterial);
  type.Field("outfit", &HumanoidTheme::outfit);
  type.Field("outfitMaterial", &HumanoidTheme::outfitMaterial);
  type.Field("legwear", &HumanoidTheme::legwear);
}

const HumanoidTheme* HumanoidTheme::Current() {
  return Live().empty() ? nullptr : Live().back();
}

void HumanoidTheme::Dress(HumanoidLook& look) const {
  look.pants = pants;
  look.trim = trim;
  look.headwear = headwear;
  look.headwearMaterial = headwearMaterial;
  look.outfit = outfit;
  look.outfitMaterial = outfitMaterial;
  look.legwear = legwear;
}

void HumanoidTheme::OnEnable() {
  // Removing it first keeps one entry per theme and moves a theme enabled again to the end.
  Forget(this);
  Live().push_back(this);
}

void HumanoidTheme::OnDisable() {
  Forget(this);
}

// The list holds plain pointers, so none may outlast its theme; forgetting one already removed
// does nothing.
HumanoidTheme::~HumanoidTheme() {
  Forget(this);
}

}  // namespace tps
