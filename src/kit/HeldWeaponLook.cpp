/*
 * Fits one weapon part and its detail children to the class of the weapon in hand. Start draws the
 * current weapon and subscribes to the equip component, whose listener calls Show again. Show gets
 * the class from ClassOf and the dimensions from ShapeOf, then has ShapeDetails place the children
 * from DetailsOf. The tables are written for a 1.8 m body, and Show scales them by the character's
 * height.
 */
#include "kit/HeldWeaponLook.h"

#include "kit/ShooterWeapon.h"
#include "kit/WeaponCatalog.h"
#include "kit/WeaponEquip.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/Humanoid.h"
#include "platform/render/MeshRenderer.h"

namespace tps {

TPS_REFLECT(HeldWeaponLook, Behaviour) {
  type.Field("equip", &HeldWeaponLook::equip);
  type.Field("part", &HeldWeaponLook::part);
  type.Property("isShown", &HeldWeaponLook::isShown);
}

HeldWeaponLook::Shape HeldWeaponLook::ShapeOf(WeaponClass weaponClass) {
  switch (weaponClass) {
    // Against a 1.8 m body: a rifle from the shoulder to its muzzle is about 0.95 m, barrel included.
    case WeaponClass::Pistol:
      return {MeshShape::Box, {0.05f, 0.12f, 0.22f}, 0.25f};
    case WeaponClass::Smg:
      return {MeshShape::Box, {0.065f, 0.14f, 0.48f}, 0.34f};
    case WeaponClass::Rifle:
      return {MeshShape::Box, {0.075f, 0.14f, 0.75f}, 0.36f};
    case WeaponClass::Shotgun:
      return {MeshShape::Box, {0.08f, 0.11f, 0.85f}, 0.34f};
    case WeaponClass::Sniper:
      return {MeshShape::Box, {0.07f, 0.11f, 1.05f}, 0.33f};
    case WeaponClass::RocketLauncher:
      return {MeshShape::Box, {0.15f, 0.15f, 1.f}, 0.42f};
  }
  // A value with no case above gets the default Shape.
  return {};
}

WeaponClass HeldWeaponLook::ClassOf(const ShooterWeapon& weapon) {
  // A negative id, or one the catalogue does not find, falls through to the guesses below. Their
  // order decides mixed cases: a handgun-slot weapon that fires several pellets counts as a
  // shotgun.
  if (weapon.catalogId >= 0)
    if (const WeaponData* data = WeaponCatalog::Shared().FindById(weapon.catalogId)) return data->weaponClass;
  if (weapon.projectile == ProjectileKind::Rocket) return WeaponClass::RocketLauncher;
  if (weapon.pellets > 1) return WeaponClass::Shotgun;
  if (weapon.inMissionId == kSlotHandgun) return WeaponClass::Pistol;
  return weapon.autoFire ? WeaponClass::Rifle : WeaponClass::Sniper;
}

WeaponEquip* HeldWeaponLook::Equip() const {
  if (WeaponEquip* e = equip.Get()) return e;
  return gameObject().GetComponentInChildren<WeaponEquip>(true);
}

void HeldWeaponLook::Show(const ShooterWeapon* weapon) {
  GameObject* held = gameObject().Find(part);
  auto* renderer = held ? held->GetComponent<MeshRenderer>() : nullptr;
  // Recorded before the renderer check, so isShown and shownClass answer correctly even when the
  // part cannot be drawn. With no weapon, shownClass_ keeps the last class.
  shown_ = weapon != nullptr;
  if (weapon) shownClass_ = ClassOf(*weapon);
  if (!renderer) return;
  renderer->SetEnabled(shown_);
  const auto* body = gameObject().GetComponent<Humanoid>();
  // A 0.9 m humanoid gives 0.5, halving sizes and offsets alike; an object without a Humanoid uses
  // the tables as they are.
  const float scale = body ? body->height / 1.8f : 1.f;
  const Shape shape = ShapeOf(shownClass_);
  // For a rifle the centre sits (0.5 - 0.36) * 0.75 = 0.105 m ahead of the hand.
  if (weapon) {
    renderer->mesh = shape.mesh;
    renderer->size = shape.size * scale;
    // The socket is the palm: the weapon sits a little above it, reaching forward from its grip.
    held->transform.localPosition = glm::vec3(0.f, 0.02f, shape.HandToCentre()) * scale;
  }
  // Runs for a null weapon too, because the children have renderers of their own that must be
  // switched off.
  ShapeDetails(*held, scale);
}

std::array<HeldWeaponLook::Detail, HeldWeaponLook::kDetails> HeldWeaponLook::DetailsOf(WeaponClass c) {
  // Positions are measured from the receiver's centre, so -HandToCentre() leads back to the hand.
  // A rifle's barrel is centred 0.62 * 0.75 = 0.465 m forward and is 0.21 m long, so it starts at
  // 0.36 m, just inside the receiver's front at 0.375 m. The cylinder's length is its y size,
  // which the 90 degree pitch lays along z.
  const Shape shape = ShapeOf(c);
  const glm::vec3 s = shape.size;
  const bool longGun = c != WeaponClass::Pistol;
  const bool magazine = c == WeaponClass::Smg || c == WeaponClass::Rifle || c == WeaponClass::Sniper;
  const bool scope = c == WeaponClass::Sniper || c == WeaponClass::Rifle;
  // Placed from the receiver's size (width, height, length): the barrel out of its front, the grip
  // under the hand, the magazine before it, a sight on top.
  return {{
      {"Barrel",
       c != WeaponClass::RocketLauncher,
       {0.f, 0.15f * s.y, 0.62f * s.z},
       {0.45f * s.y, (longGun ? 0.28f : 0.15f) * s.z, 0.45f * s.y},
       MeshShape::Cylinder,
       90.f},
      {"Grip",
       true,
       {0.f, -0.75f * s.y, -shape.HandToCentre()},
       {0.8f * s.x, 0.9f * s.y, 0.2f * s.y},
       MeshShape::Box,
       -15.f},
      {"Magazine", magazine, {0.f, -0.8f * s.y, 0.1f - shape.HandToCentre()}, {0.6f * s.x, 1.f * s.y, 0.07f}},
      {"Sight", scope, {0.f, 0.65f * s.y, -0.05f * s.z}, {0.5f * s.x, 0.35f * s.y, 0.3f * s.z}},
  }};
}

// Sets visibility, position and size and leaves the rotation as it stands. A child that is absent
// or has no renderer is skipped, so a plainer model still works.
void HeldWeaponLook::ShapeDetails(GameObject& held, float scale) const {
  for (const Detail& d : DetailsOf(shownClass_)) {
    GameObject* part = held.Find(d.name);
    auto* renderer = part ? part->GetComponent<MeshRenderer>() : nullptr;
    if (!renderer) continue;
    renderer->SetEnabled(shown_ && d.used);
    part->transform.localPosition = d.at * scale;
    renderer->size = d.size * scale;
  }
}

void HeldWeaponLook::Start() {
  WeaponEquip* e = Equip();
  if (!e) return;
  // Drawn once before subscribing, so a weapon already in hand appears without waiting for a
  // change.
  Show(e->currentWeapon());
  // The listener is stored with the equip component and may outlast this one, so it holds a Ref
  // and does nothing once that yields null.
  Ref<HeldWeaponLook> self(this);
  e->AddEquipListener([self](ShooterWeapon* weapon) {
    if (HeldWeaponLook* look = self.Get()) look->Show(weapon);
  });
}

}  // namespace tps
