#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "kit/AICoverTactics.h"
#include "kit/AIGrenades.h"
#include "kit/AIPlayerSkill.h"
#include "kit/AIStuckWatch.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/input/ShooterActions.h"

namespace tps {

class CharacterMotor;
class GrenadeThrower;
class Health;
class ShooterWeapon;
class ThirdPersonCamera;

/// Plays the player's character: every frame it decides what a player of its `skill` would ask for
/// (ShooterActions: walk, turn the view, fire, reload) from what the player could see. A player
/// controller takes it as its action source through NextActions(); with `drive` on (no controller on
/// the character) it applies the actions itself to the CharacterMotor and the weapon in hand. It takes
/// cover as its skill says (AICoverTactics), as the bots do, and lobs its grenades at a foe that stays
/// in cover (AIGrenades): the throw is its own, along the arc it chose, whoever applies the rest.
///
/// It keeps its own view heading (`viewYaw`, `viewPitch` positive up): the look it asks for is in look
/// units as the mouse gives them (x right, y down), turned into degrees at the rates the player's camera
/// turns by one unit (`lookDegreesPerUnit`, `lookPitchDegreesPerUnit`).
class AIPlayerDriver : public Behaviour {
  TPS_TYPE(AIPlayerDriver)
 public:
  /// An AIPlayerSkillLevel: stand still 0, novice 1, good 2.
  int skill = static_cast<int>(AIPlayerSkillLevel::Good);
  std::vector<std::string> targetTags{"Enemy"};
  /// Its own side, kept out of its grenades' blasts.
  std::vector<std::string> friendTags{"CompanionAI"};
  float detectRange = 40;
  /// Full angle of the view it notices foes in, degrees.
  float fieldOfView = 150;
  float attackRange = 30;
  float minDistance = 7;
  float maxDistance = 15;
  float eyeHeight = 1.5f;
  /// Heights above a foe's feet it aims at: the chest, or the head at a skill that aims there.
  float aimHeight = 1.2f;
  float headHeight = 1.58f;
  float sightInterval = 0.1f;
  float thinkInterval = 0.25f;
  int sightMask = -1;
  /// Degrees of yaw and of pitch a look unit turns the view: the camera's horizontalSpeed and
  /// verticalSpeed (the defaults are its defaults; MatchView copies them).
  float lookDegreesPerUnit = 0.15f;
  float lookPitchDegreesPerUnit = 0.1f;
  /// Applies the actions to the character's motor and weapon itself.
  bool drive = true;

  /// What the player asks for this frame (call once a frame; with `drive` on, Update does).
  ShooterActions NextActions();
  /// The view the controller really has, when it differs from what the asked look gave (pitch
  /// positive up, the opposite of ThirdPersonCamera's).
  void SetView(float yaw, float pitch);
  /// Takes the camera's look rates and its view now.
  void MatchView(const ThirdPersonCamera& camera);
  float viewYaw() const { return viewYaw_; }
  float viewPitch() const { return viewPitch_; }
  /// The way the view looks.
  glm::vec3 ViewDirection() const;
  const AIPlayerSkill& Tuning() const { return AIPlayerSkill::Of(skill); }
  /// The height above a foe's feet it aims at, at its skill.
  float AimHeight() const { return Tuning().aimsAtHead ? headHeight : aimHeight; }
  GameObject* target() const { return target_.Get(); }
  bool seesTarget() const { return sees_; }
  const AIStuckWatch& stuckWatch() const { return stuck_; }
  const AICoverTactics& coverTactics() const { return cover_; }
  /// Grenades it has thrown at foes in cover (it throws them itself, with the GrenadeThrower it carries).
  int grenadesThrown() const { return grenades_.thrown(); }
  const ShooterActions& lastActions() const { return last_; }

  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Think();
  void NoticeHit(Health& own);
  bool Waits(const glm::vec3& foe, float deltaTime);
  glm::vec3 WayTo(const glm::vec3& goal);
  glm::vec3 Heading(GameObject& foe, float distance, float deltaTime);
  void Apply(const ShooterActions& actions);
  ShooterWeapon* Weapon() const;

  GameObjectRef target_;
  float sinceThink_ = 1e9f;
  float sinceLook_ = 1e9f;
  bool sees_ = false;
  float reactionLeft_ = 0;
  double lastSeen_ = -1e9;
  glm::vec3 lastSeenAt_{0.f};
  float viewYaw_ = 0;
  float viewPitch_ = 0;
  glm::vec3 aimOffset_{0.f, 0.f, 1.f};
  float aimClock_ = 0;
  float strafeClock_ = 0;
  float strafeSide_ = 1;
  std::vector<glm::vec3> corners_;
  glm::vec3 pathGoal_{1e9f};
  float pathAge_ = 1e9f;
  double detourUntil_ = -1;
  glm::vec3 detourGoal_{0.f};
  AIStuckWatch stuck_;
  AICoverTactics cover_;
  AIGrenades grenades_;
  bool hiding_ = false;
  ShooterActions last_;
  int lastHealth_ = -1;
  double keepTargetUntil_ = -1;
  float approachClock_ = 0;
  float approachDistance_ = 1e9f;
  bool waiting_ = false;
  float waited_ = 0;  // seconds waited since it last saw a foe
  Ref<Health> health_;
  Ref<CharacterMotor> motor_;
  Ref<GrenadeThrower> thrower_;
};

}  // namespace tps
