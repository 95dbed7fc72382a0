#pragma once
#include "platform/audio/AudioClipRef.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// Plays a menu showcase weapon's sounds from its animation events, and hands over to the next model.
class MMWeaponsSoundHandler : public Behaviour {
  TPS_TYPE(MMWeaponsSoundHandler)
 public:
  AudioClipRef fireSfx, readySFX, reloadSFX;
  GameObjectRef muzzle;
  Ref<AudioSource> source;
  GameObjectRef nextWeaponModel;

  void Awake() override;
  void TriggerFireSFX();
  void TriggerReloadSFX();
  void TriggerReadySFX();
  void SetNextWeapon();

 private:
  void Play(const AudioClipRef& clip);
};

}  // namespace tps
