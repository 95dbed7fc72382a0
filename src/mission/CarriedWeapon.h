#pragma once

namespace tps {

/// The weapon a mission starts with: the one last equipped in a store (saved "EquipWeapon", an
/// in-mission id), as long as the weapon table knows it and it is owned. The first-run value names a
/// weapon nobody owns yet, so a new player keeps the kit's start weapon.
class CarriedWeapon {
 public:
  /// The in-mission id to equip at mission start, -1 for none.
  static int InMissionId();
};

}  // namespace tps
