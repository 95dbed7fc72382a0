#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "kit/AICoverTactics.h"
#include "kit/AIDifficulty.h"
#include "kit/AIGrenades.h"
#include "kit/AIStuckWatch.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Animator;
class GrenadeThrower;
class Health;
class NavMeshAgent;
class ShooterWeapon;
class WeaponEquip;
struct Damage;

enum class AIShooterState { Idle = 0, Chase = 1, Attack = 2, Dead = 3 };

/// A bot that fights (enemies, the other team, the player's companions). It keeps to the nearest
/// living object with one of its target tags within `detectRange`, sees it only inside its sight cone
/// with nothing in between, walks with its navigation agent to a fighting distance between
/// `minDistance` and `maxDistance`, and there steps from side to side while it shoots in bursts. Its
/// difficulty sets how long it takes to answer a target it has just seen and how far its aim wanders.
/// With cover near (AICover) it fights from behind it as its difficulty says: hides and peeks out to
/// shoot, falls back when hurt, goes round a foe that hides (AICoverTactics), and with a GrenadeThrower
/// under it lobs grenades at a foe that stays in cover (AIGrenades).
/// It reloads when empty, or when nothing is in sight and the magazine is low. A bot that makes no
/// progress toward where it walks for two seconds plans again by way of another spot.
class AIShooter : public Behaviour {
  TPS_TYPE(AIShooter)
 public:
  std::vector<std::string> targetTags{"Player"};
  float detectRange = 30;
  /// Full angle of the sight cone, degrees.
  float fieldOfView = 140;
  /// It shoots at what it sees within this distance.
  float attackRange = 15;
  /// Where it likes to fight from: it closes in beyond maxDistance and backs off within minDistance.
  float minDistance = 5;
  float maxDistance = 12;
  /// Heights above the feet it looks from and aims at.
  float eyeHeight = 1.5f;
  float aimHeight = 1.2f;
  /// Seconds between choices of target and between looks (rays) at it.
  float thinkInterval = 0.25f;
  float sightInterval = 0.2f;
  /// Seconds it keeps facing where a target was last seen or shot from.
  float memoryTime = 3;
  /// An AIDifficultyLevel: easy 0, normal 1, hard 2.
  int difficulty = static_cast<int>(AIDifficulty::kDefault);
  /// How far it steps aside while it shoots (when its difficulty strafes).
  float strafeDistance = 2.5f;
  /// Its own side, kept out of its grenades' blasts; empty: the objects with its own tag.
  std::vector<std::string> friendTags;
  /// Layers that block its view.
  int sightMask = -1;
  /// The aim layer that bends the hands onto the weapon; the game turns it off (dances, cut-scenes).
  bool handAdjustment = true;
  /// None: the agent on this object.
  Ref<NavMeshAgent> agent;
  /// None: the weapon in hand (WeaponEquip), else the first weapon under this object.
  Ref<ShooterWeapon> weapon;
  /// Gets the "DanceCancel" trigger when the bot is hit or starts to fight; none: the first under it.
  Ref<Animator> animator;

  static constexpr const char* kDanceCancel = "DanceCancel";
  /// Parameters it keeps up to date on `animator` when the controller has them: moving, fighting and
  /// each round fired.
  static constexpr const char* kRun = "isRun";
  static constexpr const char* kAim = "isAim";
  static constexpr const char* kFire = "isFire";

  /// Sets the maximum of its Health and fills it.
  void SetMaxHealth(int value);
  void SetHandAdjustment(bool on) { handAdjustment = on; }
  void SetDifficulty(int level) { difficulty = level; }
  const AIDifficulty& Tuning() const { return AIDifficulty::Of(difficulty); }

  AIShooterState state() const { return state_; }
  GameObject* target() const { return target_.Get(); }
  /// It saw its target at the latest look.
  bool seesTarget() const { return sees_; }
  /// Seconds left before it may shoot at the target it sees.
  float reactionLeft() const { return reactionLeft_; }
  /// The weapon it shoots with now, or null.
  ShooterWeapon* Weapon() const;
  /// Times it asked its animator for the "DanceCancel" trigger.
  int danceCancels() const { return danceCancels_; }
  const AIStuckWatch& stuckWatch() const { return stuck_; }
  const AICoverTactics& coverTactics() const { return cover_; }
  /// Times it gave up a way and went by another spot.
  int detours() const { return detours_; }
  /// Grenades it has thrown at foes in cover (with a GrenadeThrower under it).
  int grenadesThrown() const { return grenades_.thrown(); }

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  int stateValue() const { return static_cast<int>(state_); }
  int coverStepValue() const { return static_cast<int>(cover_.step()); }

 private:
  void Think();
  void Look(GameObject& target, const glm::vec3& eye, const glm::vec3& aimPoint);
  void Walk(NavMeshAgent& legs, GameObject& target, float distance, float deltaTime,
            const AICoverTactics::Order& cover);
  AICoverTactics::Order PlanCover(GameObject& target, float deltaTime);
  void WalkTo(NavMeshAgent& legs, const glm::vec3& goal, float stoppingDistance);
  /// Tells the animator whether it moves, fights and fired this frame.
  void Animate(bool fighting);
  bool PickDetour(const glm::vec3& here);
  void TurnToward(const glm::vec3& point, float deltaTime);
  void Shoot(ShooterWeapon& gun, const glm::vec3& eye, const glm::vec3& aimPoint, float deltaTime);
  void Reload(ShooterWeapon& gun, bool fighting, bool hiding = false);
  void OnHit(const Damage& damage);
  void CancelDance();
  void Halt();
  NavMeshAgent* Legs() const;
  Health* OwnHealth() const;

  AIShooterState state_ = AIShooterState::Idle;
  GameObjectRef target_;
  float sinceThink_ = 1e9f;
  float sinceLook_ = 1e9f;
  bool sees_ = false;
  float reactionLeft_ = 0;
  double lastSeen_ = -1e9;
  glm::vec3 lastSeenAt_{0.f};
  int lastHealth_ = -1;
  float burstClock_ = 0;
  float strafeClock_ = 0;
  float strafeSide_ = 1;
  bool walking_ = false;
  glm::vec3 goal_{0.f};
  glm::vec3 sentGoal_{1e9f};
  double detourUntil_ = -1;
  glm::vec3 detourGoal_{0.f};
  AIStuckWatch stuck_;
  AICoverTactics cover_;
  int detours_ = 0;
  AIGrenades grenades_;
  int danceCancels_ = 0;
  int shotsSeen_ = 0;
  Ref<Health> health_;
  Ref<WeaponEquip> equip_;
  Ref<GrenadeThrower> thrower_;
};

}  // namespace tps
