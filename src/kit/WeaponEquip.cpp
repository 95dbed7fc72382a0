/*
 * Switches which of a character's weapon objects is active. Equip finds the weapon for a slot,
 * deactivates the others, remembers the chosen one and tells the listeners; stepping to the next
 * or previous weapon and equipping by id go through it. The carried weapons are gathered afresh
 * for each query, so weapons added or destroyed meanwhile are taken into account.
 */
#include "kit/WeaponEquip.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(WeaponEquip, Behaviour) {
  type.Field("weapons", &WeaponEquip::weapons);
  type.Field("startSlot", &WeaponEquip::startSlot);
  type.Field("leftHandIK", &WeaponEquip::leftHandIK);
  type.Field("rightHandIK", &WeaponEquip::rightHandIK);
  type.Property("currentSlot", &WeaponEquip::currentSlot);
  type.Operation("EquipedWeaponByID", &WeaponEquip::EquipedWeaponByID);
  type.Operation("Unequip", &WeaponEquip::Unequip);
  type.Operation("NextWeapon", &WeaponEquip::NextWeapon);
  type.Operation("PreviousWeapon", &WeaponEquip::PreviousWeapon);
}

void WeaponEquip::Awake() {
  if (startSlot >= 0) {
    Equip(startSlot);
    return;
  }
  // The weapon the scene left active is the one in hand.
  for (ShooterWeapon* w : Carried())
    if (w->gameObject().activeSelf()) {
      // Only records the weapon: unlike Equip, this path calls no listener and deactivates
      // nothing.
      current_ = w;
      break;
    }
}

std::vector<ShooterWeapon*> WeaponEquip::Carried() const {
  std::vector<ShooterWeapon*> carried;
  // The fallback depends on the list being empty, not on its references: a list whose weapons have
  // all been destroyed gives no weapons. Inactive children must be included, since weapons put
  // away are inactive.
  if (weapons.empty()) return gameObject().GetComponentsInChildren<ShooterWeapon>(true);
  for (const Ref<ShooterWeapon>& w : weapons)
    if (ShooterWeapon* weapon = w.Get()) carried.push_back(weapon);
  return carried;
}

ShooterWeapon* WeaponEquip::WeaponInSlot(int id) const {
  for (ShooterWeapon* w : Carried())
    if (w->inMissionId == id) return w;
  return nullptr;
}

std::vector<int> WeaponEquip::Slots() const {
  std::vector<int> slots;
  for (ShooterWeapon* w : Carried()) slots.push_back(w->inMissionId);
  std::sort(slots.begin(), slots.end());
  // Two weapons may share a slot; it is listed once so that stepping does not stop on it twice.
  // unique drops only neighbours, hence the sort first.
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  return slots;
}

int WeaponEquip::currentSlot() const {
  ShooterWeapon* w = current_.Get();
  return w ? w->inMissionId : -1;
}

bool WeaponEquip::Equip(int id) {
  // Looked up before anything is changed, so an unknown slot leaves the weapon in hand as it was.
  ShooterWeapon* chosen = WeaponInSlot(id);
  if (!chosen) return false;
  // Put the others away first, so only one weapon is ever live in the hands.
  for (ShooterWeapon* w : Carried())
    if (w != chosen && &w->gameObject() != &chosen->gameObject()) w->gameObject().SetActive(false);
  chosen->gameObject().SetActive(true);
  current_ = chosen;
  // Runs over a copy, so a listener may add another without upsetting the loop; current_ is
  // already set, so listeners see the new weapon.
  for (const auto& listener : std::vector(equipListeners_)) listener(chosen);
  return true;
}

void WeaponEquip::EquipedWeaponByID(int id) {
  if (!Equip(id))
    Log::Warning("kit: " + Describe() + " has no weapon for slot " + std::to_string(id) +
                 " (give one of its weapons inMissionId " + std::to_string(id) +
                 "); the weapon in hand is kept");
}

void WeaponEquip::Unequip() {
  for (ShooterWeapon* w : Carried()) w->gameObject().SetActive(false);
  current_ = nullptr;
  // Null tells the listeners that the hands are now empty.
  for (const auto& listener : std::vector(equipListeners_)) listener(nullptr);
}

void WeaponEquip::NextWeapon() {
  Step(1);
}
void WeaponEquip::PreviousWeapon() {
  Step(-1);
}

void WeaponEquip::Step(int direction) {
  std::vector<int> slots = Slots();
  if (slots.empty()) return;
  int now = currentSlot();
  auto at = std::find(slots.begin(), slots.end(), now);
  // With nothing in hand the start is chosen so that next gives the lowest slot and previous the
  // highest: for slots 0, 1 and 5, next goes from -1 to index 0, and previous from 0 to -1, which
  // wraps to index 2, slot 5.
  int index = at == slots.end() ? (direction > 0 ? -1 : 0) : static_cast<int>(at - slots.begin());
  int count = static_cast<int>(slots.size());
  // In C++ -1 % 3 is -1, so the count is added and the remainder taken again to get a valid index.
  Equip(slots[static_cast<size_t>(((index + direction) % count + count) % count)]);
}

}  // namespace tps
