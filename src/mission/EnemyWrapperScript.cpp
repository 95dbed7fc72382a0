/*
 * Controls an enemy's health canvas and the fall of its gun. EnablingPlayerHBCanvas shows the
 * canvas and restarts a timer that ends in AutoDisableCanvas; OnDisable hides it as well, so it
 * does not stay up once the behaviour is off. DropEnemyGun detaches the weapon, switches on its
 * collider, spinner, highlighter and own model, schedules its removal and resets the layers of
 * enemy and gun.
 */
#include "mission/EnemyWrapperScript.h"

#include "kit/Health.h"
#include "kit/HeldWeaponLook.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"

namespace tps {

TPS_REFLECT(EnemyWrapperScript, Behaviour) {
  using S = EnemyWrapperScript;
  type.Field("HBCanvas", &S::HBCanvas)
      .Field("hBar", &S::hBar)
      .Field("maxAmount", &S::maxAmount)
      .Field("currentHealth", &S::currentHealth)
      .Field("enemyWeapon", &S::enemyWeapon)
      .Field("Enemy", &S::Enemy)
      .Field("EnemyWeaponHighlighter", &S::EnemyWeaponHighlighter)
      .Field("weaponSpinner", &S::weaponSpinner)
      .Operation("EnablingPlayerHBCanvas", &S::EnablingPlayerHBCanvas)
      .Operation("AutoDisableCanvas", &S::AutoDisableCanvas)
      .Operation("DropEnemyGun", &S::DropEnemyGun)
      .Operation("DestroyEnemyWeapon", &S::DestroyEnemyWeapon)
      .Operation("ChangeLayers", &S::ChangeLayers);
}

void EnemyWrapperScript::Awake() {
  currentHealth = maxAmount;
}

void EnemyWrapperScript::OnDisable() {
  if (HBCanvas) HBCanvas->SetActive(false);
}

void EnemyWrapperScript::EnablingPlayerHBCanvas() {
  // The killing shot's damage event comes after the death rule hid the bar: a dead enemy shows none.
  const GameObject* body = Enemy ? Enemy.Get() : &gameObject();
  // The health is looked up on Enemy, or on this object when Enemy is unset; with no Health at all
  // the canvas is still shown.
  if (const Health* health = body->GetComponent<Health>(); health && health->isDead) return;
  if (HBCanvas) HBCanvas->SetActive(true);
  // Each hit keeps the bar up for another 2 s.
  CancelInvoke("AutoDisableCanvas");
  // Hits at 0 s and 1.5 s hide the canvas at 3.5 s. The method is named by a string here and in
  // the cancel call, so a rename must change both.
  Invoke("AutoDisableCanvas", kCanvasSeconds);
}

void EnemyWrapperScript::AutoDisableCanvas() {
  if (HBCanvas) HBCanvas->SetActive(false);
}

void EnemyWrapperScript::DropEnemyGun() {
  GameObject* weapon = enemyWeapon.Get();
  if (!weapon) return;
  // Detaching comes first, so that the scale set below is not multiplied by the enemy's own and
  // the gun stops following the body.
  weapon->SetParent(nullptr, true);
  weapon->transform.SetPosition(weapon->transform.Position() - glm::vec3(0.f, 1.f, 0.f));
  // glm's constructor takes w first, so this is the identity rotation and drops whatever tilt the
  // hand gave the gun.
  weapon->transform.SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
  weapon->transform.localScale = glm::vec3(2.f);
  if (auto* box = weapon->GetComponent<BoxCollider>()) box->SetEnabled(true);
  if (Behaviour* spinner = weaponSpinner.Get()) spinner->SetEnabled(true);
  if (EnemyWeaponHighlighter) EnemyWeaponHighlighter->SetActive(true);
  // A part-built body draws the held gun on its arm; the fallen gun shows its own model instead.
  if (auto* model = weapon->GetComponent<MeshRenderer>()) model->SetEnabled(true);
  if (Enemy)
    if (auto* held = Enemy->GetComponent<HeldWeaponLook>()) held->Show(nullptr);
  DestroyEnemyWeapon();
  ChangeLayers(Enemy.Get(), 0);
  // The detached gun is no longer among the enemy's children, so the recursive call for Enemy does
  // not reach it.
  ChangeLayers(weapon, 0);
}

void EnemyWrapperScript::DestroyEnemyWeapon() {
  if (enemyWeapon) Destroy(enemyWeapon.Get(), kDroppedWeaponSeconds);
}

void EnemyWrapperScript::ChangeLayers(GameObject* go, int layer) {
  if (!go) return;
  go->layer = layer;
  for (const auto& child : go->children()) ChangeLayers(child.get(), layer);
}

}  // namespace tps
