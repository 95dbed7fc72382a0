/*
 * Converts weapon classes to and from their lower-case words through one array indexed by the
 * enum's value, so "shotgun" at index 3 is WeaponClass::Shotgun.
 */
#include "kit/WeaponData.h"

namespace tps {
namespace {

constexpr const char* kClassNames[] = {"pistol", "rifle", "smg", "shotgun", "sniper", "rpg"};

}  // namespace

const char* WeaponData::ClassName(WeaponClass weaponClass) {
  return kClassNames[static_cast<int>(weaponClass)];
}

std::optional<WeaponClass> WeaponData::ParseClass(std::string_view name) {
  // The bound must match the length of kClassNames.
  for (int i = 0; i < 6; ++i)
    if (name == kClassNames[i]) return static_cast<WeaponClass>(i);
  return std::nullopt;
}

}  // namespace tps
