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
    case WeaponClass::Pistol:
      return {MeshShape::Box, {0.05f, 0.12f, 0.22f}};
    case WeaponClass::Smg:
      return {MeshShape::Box, {0.06f, 0.14f, 0.4f}};
    case WeaponClass::Rifle:
      return {MeshShape::Box, {0.07f, 0.13f, 0.65f}};
    case WeaponClass::Shotgun:
      return {MeshShape::Box, {0.08f, 0.1f, 0.75f}};
    case WeaponClass::Sniper:
      return {MeshShape::Box, {0.06f, 0.1f, 0.95f}};
    case WeaponClass::RocketLauncher:
      return {MeshShape::Box, {0.15f, 0.15f, 0.9f}};
  }
  return {};
}

WeaponClass HeldWeaponLook::ClassOf(const ShooterWeapon& weapon) {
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
  shown_ = weapon != nullptr;
  if (weapon) shownClass_ = ClassOf(*weapon);
  if (!renderer) return;
  renderer->SetEnabled(shown_);
  if (!weapon) return;
  const auto* body = gameObject().GetComponent<Humanoid>();
  float scale = body ? body->height / 1.8f : 1.f;
  Shape shape = ShapeOf(shownClass_);
  renderer->mesh = shape.mesh;
  renderer->size = shape.size * scale;
  // The socket is the palm: the weapon sits a little above it, reaching forward from its grip.
  held->transform.localPosition = glm::vec3(0.f, 0.02f, 0.25f * shape.size.z) * scale;
}

void HeldWeaponLook::Start() {
  WeaponEquip* e = Equip();
  if (!e) return;
  Show(e->currentWeapon());
  Ref<HeldWeaponLook> self(this);
  e->AddEquipListener([self](ShooterWeapon* weapon) {
    if (HeldWeaponLook* look = self.Get()) look->Show(weapon);
  });
}

}  // namespace tps
