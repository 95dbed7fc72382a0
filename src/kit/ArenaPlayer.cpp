/*
 * Fits out an arena that is already built so that its player can be controlled. Take goes through
 * the referee's fighters once, giving those with a body a ragdoll death and a visible gun and
 * picking out the player, then adds a camera and a controller that point at each other's objects.
 * It has to run after the fighters are added.
 */
#include "kit/ArenaPlayer.h"

#include "kit/AIPlayerDriver.h"
#include "kit/ArenaReferee.h"
#include "kit/DeathRagdoll.h"
#include "kit/Health.h"
#include "kit/HeldWeaponLook.h"
#include "kit/ShooterPlayerController.h"
#include "kit/ThirdPersonCamera.h"
#include "kit/WeaponEquip.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace tps {

ArenaPlayerRig ArenaPlayer::Take(World& world, ArenaReferee& referee, bool autoplay) {
  ArenaPlayerRig rig;
  for (int i = 0; i < referee.fighterCount(); ++i) {
    GameObject* fighter = referee.fighter(i);
    if (!fighter) continue;
    if (fighter->Find("Body")) {
      if (auto* health = fighter->GetComponent<Health>()) health->deathType = DeathType::Ragdoll;
      fighter->AddComponent<DeathRagdoll>();
      // The gun the arena gave it, held through an equip so the hand shows its class.
      fighter->AddComponent<WeaponEquip>();
      fighter->AddComponent<HeldWeaponLook>();
    }
    if (fighter->CompareTag("Player")) rig.player = fighter;
  }
  // With no player the rig goes back with null pointers, which the caller must check.
  if (!rig.player) return rig;
  GameObject& player = *rig.player;
  rig.driver = player.GetComponent<AIPlayerDriver>();
  if (rig.driver) {
    // The driver only supplies actions here; the controller carries them out.
    rig.driver->drive = false;
    rig.driver->SetEnabled(autoplay);
  }

  GameObject* eye = world.CreateGameObject("MainCamera");
  eye->tag = "MainCamera";
  eye->AddComponent<Camera>();
  rig.camera = eye->AddComponent<ThirdPersonCamera>();
  rig.camera->target = &player;
  rig.controller = player.AddComponent<ShooterPlayerController>();
  rig.controller->camera = rig.camera;
  if (autoplay && rig.driver) {
    // The action source outlives this call, so it holds Refs and checks them each time. A lost
    // driver gives empty actions.
    Ref<AIPlayerDriver> driverRef(rig.driver);
    Ref<ThirdPersonCamera> viewRef(rig.camera);
    rig.controller->SetActionSource([driverRef, viewRef] {
      AIPlayerDriver* d = driverRef.Get();
      ThirdPersonCamera* v = viewRef.Get();
      if (!d) return ShooterActions{};
      // The view is passed on first, so that the actions are worked out for the current camera.
      if (v) d->MatchView(*v);
      return d->NextActions();
    });
  }
  return rig;
}

}  // namespace tps
