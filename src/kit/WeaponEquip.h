#pragma once
#include <functional>
#include <vector>

#include "kit/ShooterWeapon.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tps {

/// Equip slots in the kit's order: the first three by weapon type, 3-4 free, then the weapons that
/// progress and daily rewards hand out.
enum WeaponSlot : int {
  kSlotHandgun = 0,
  kSlotAssaultRifle = 1,
  kSlotShotgun = 2,
  kSlotFirstProgress = 5,
  kSlotLastReward = 12,
};

/// A character's weapon inventory and the hands that hold one: each weapon object answers to the slot
/// of its `inMissionId`; equipping a slot activates that weapon's object and deactivates the others.
class WeaponEquip : public Behaviour {
  TPS_TYPE(WeaponEquip)
 public:
  /// The weapons carried; empty: every ShooterWeapon under this object, active or not.
  std::vector<Ref<ShooterWeapon>> weapons;
  /// Slot equipped when created; -1 leaves the weapons as the scene has them.
  int startSlot = -1;
  /// The hands' aiming adjustments; the game switches them off for dances and emotes.
  bool leftHandIK = true;
  bool rightHandIK = true;

  /// Equips the weapon of slot `id`; an unknown slot is logged and the current weapon kept.
  void EquipedWeaponByID(int id);
  /// The same, false when no weapon has that slot.
  bool Equip(int id);
  /// Puts every weapon away.
  void Unequip();
  /// Equips the weapon of the next (previous) slot that has one, wrapping round.
  void NextWeapon();
  void PreviousWeapon();

  ShooterWeapon* currentWeapon() const { return current_.Get(); }
  /// The equipped slot, -1 with none.
  int currentSlot() const;
  /// The weapon of a slot, or null.
  ShooterWeapon* WeaponInSlot(int id) const;
  /// The slots that have a weapon, lowest first.
  std::vector<int> Slots() const;

  void AddEquipListener(std::function<void(ShooterWeapon*)> listener) {
    equipListeners_.push_back(std::move(listener));
  }

  void Awake() override;

 private:
  std::vector<ShooterWeapon*> Carried() const;
  void Step(int direction);

  Ref<ShooterWeapon> current_;
  std::vector<std::function<void(ShooterWeapon*)>> equipListeners_;
};

}  // namespace tps
