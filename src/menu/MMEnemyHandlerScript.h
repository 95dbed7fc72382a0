#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "platform/audio/AudioClipRef.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Collider;
class MMPlayerActionTriggererScript;
class Rigidbody;

/// A scripted enemy of the attract scene: pops up firing when the walker reaches its trigger point,
/// dies 1.5 s later by its death animation or as a ragdoll, and is made ready again when it is
/// switched off for the next loop.
class MMEnemyHandlerScript : public Behaviour {
  TPS_TYPE(MMEnemyHandlerScript)
 public:
  bool isRepos = false;
  bool reposPlayerOnce = false;
  GameObjectRef playerRepos, enemyRepos;
  Ref<AudioSource> source;
  AudioClipRef fireSFX;
  std::vector<AudioClipRef> deathSFX;
  GameObjectRef enemyMuzzle, playerMuzzle;
  std::vector<Ref<Rigidbody>> rigid;
  std::vector<Ref<Collider>> col;
  GameObjectRef player;
  bool startLookAt = false;
  std::vector<GameObjectRef> enableObjOnDisable;
  Ref<MMPlayerActionTriggererScript> actionTriggerer;
  bool isHeadshot = false;
  bool isRagdollDie = false;

  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override;

  void StartFiring();
  void IsDieEnemy();
  void RePosPlayer();
  void TriggerDeathSFX();
  void DisableEnemy();
  void DisableEnemy_();
  void FaceTarget(glm::vec3 destination);

 private:
  void MuzzlesOff();
  void SetRagdoll(bool simulated);
};

}  // namespace tps
