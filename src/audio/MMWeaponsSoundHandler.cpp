/*
 * Plays clips through the object's own AudioSource and switches the muzzle object along with them:
 * firing shows it, reloading and readying hide it.
 */
#include "audio/MMWeaponsSoundHandler.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(MMWeaponsSoundHandler, Behaviour) {
  using M = MMWeaponsSoundHandler;
  type.Field("fireSfx", &M::fireSfx)
      .Field("readySFX", &M::readySFX)
      .Field("reloadSFX", &M::reloadSFX)
      .Field("muzzle", &M::muzzle)
      .Field("source", &M::source)
      .Field("nextWeaponModel", &M::nextWeaponModel);
  type.Operation("TriggerFireSFX", &M::TriggerFireSFX)
      .Operation("TriggerReloadSFX", &M::TriggerReloadSFX)
      .Operation("TriggerReadySFX", &M::TriggerReadySFX)
      .Operation("SetNextWeapon", &M::SetNextWeapon);
}

// Replaces whatever the reflected source field held; without an AudioSource here the cues stay
// silent but still switch the muzzle.
void MMWeaponsSoundHandler::Awake() { source = gameObject().GetComponent<AudioSource>(); }

void MMWeaponsSoundHandler::Play(const AudioClipRef& clip) {
  if (source) source->PlayOneShot(clip);
}

void MMWeaponsSoundHandler::TriggerFireSFX() {
  Play(fireSfx);
  if (muzzle) muzzle->SetActive(true);
}

void MMWeaponsSoundHandler::TriggerReloadSFX() {
  Play(reloadSFX);
  if (muzzle) muzzle->SetActive(false);
}

void MMWeaponsSoundHandler::TriggerReadySFX() {
  Play(readySFX);
  if (muzzle) muzzle->SetActive(false);
}

// With no next model set, this one still goes inactive.
void MMWeaponsSoundHandler::SetNextWeapon() {
  if (nextWeaponModel) nextWeaponModel->SetActive(true);
  gameObject().SetActive(false);
}

}  // namespace tps
