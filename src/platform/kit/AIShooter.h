#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Health;
class NavMeshAgent;
class ShooterWeapon;

enum class AIShooterState { Idle = 0, Chase = 1, Attack = 2, Dead = 3 };

/// A bot that fights: it picks the nearest living object with one of its target tags within
/// `detectRange`, walks toward it with its navigation agent, and once within `attackRange` with a clear
/// line of sight stops, turns to it and shoots with the weapon in hand. It stops everything when its
/// own Health dies.
class AIShooter : public Behaviour {
  TPS_TYPE(AIShooter)
 public:
  std::vector<std::string> targetTags{"Player"};
  float detectRange = 30;
  float attackRange = 15;
  /// Heights above the feet it shoots from and aims at.
  float eyeHeight = 1.5f;
  float aimHeight = 1.2f;
  /// Seconds between choices of target.
  float thinkInterval = 0.25f;
  /// Degrees a second it turns toward its target while shooting.
  float turnSpeed = 360;
  /// Layers that block its view.
  int sightMask = -1;
  /// None: the agent on this object.
  Ref<NavMeshAgent> agent;
  /// None: the weapon in hand (WeaponEquip), else the first weapon under this object.
  Ref<ShooterWeapon> weapon;

  /// Sets the maximum of its Health and fills it.
  void SetMaxHealth(int value);
  AIShooterState state() const { return state_; }
  GameObject* target() const { return target_.Get(); }
  /// The weapon it shoots with now, or null.
  ShooterWeapon* Weapon() const;

  void Update() override;
  void OnDisable() override;
  int stateValue() const { return static_cast<int>(state_); }
  void IgnoreWrite(int) {}

 private:
  void Think();
  bool CanSee(GameObject& other, float distance, const glm::vec3& eye, const glm::vec3& direction) const;
  void Halt();
  Health* OwnHealth() const;

  AIShooterState state_ = AIShooterState::Idle;
  GameObjectRef target_;
  float sinceThink_ = 1e9f;
};

}  // namespace tps
