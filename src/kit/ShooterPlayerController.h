#pragma once
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/input/ShooterActions.h"

namespace tps {

class Button;
class CharacterMotor;
class GrenadeThrower;
class ShooterWeapon;
class ThirdPersonCamera;
class WeaponEquip;

/// Drives the player's character from the shooter actions of each frame: walking, running, crouching
/// and jumping through its CharacterMotor relative to the camera, facing the camera's way, firing the
/// weapon in hand at what the centre of the view is on, reloading, throwing grenades and switching
/// weapons. The actions come from the input (InputActions::Read) unless another source is set (tests,
/// the AI driver). A dead character takes no input.
class ShooterPlayerController : public Behaviour {
  TPS_TYPE(ShooterPlayerController)
 public:
  /// None: the ThirdPersonCamera that follows this object, else the one on the main camera.
  Ref<ThirdPersonCamera> camera;
  /// Fires by itself while the centre of the view is on a collider of an object tagged `enemyTag`.
  bool autoFireEnabled = false;
  std::string enemyTag = "Enemy";
  /// The capsule's height crouched, and the share of the walk speed kept.
  float crouchHeight = 1.1f;
  float crouchSpeedScale = 0.5f;
  /// How far the view's centre ray looks for the aim point, and what it meets.
  float aimRange = 200;
  int aimMask = -1;
  /// Degrees a second the character turns to the camera's heading.
  float turnSpeed = 900;
  /// Where grenades leave the hand above the feet when the thrower has no throw point.
  float throwHeight = 1.5f;
  /// When set and shown, the grenade action (a key, a pad or a touch button) presses this on-screen
  /// button, which carries the game's limits on throws, instead of throwing at once; while the button is
  /// not interactable (cooling down, none left) the action throws nothing.
  Ref<Button> grenadeButton;

  using ActionSource = std::function<ShooterActions()>;
  /// Where the actions come from; an empty source reads the input again.
  void SetActionSource(ActionSource source) { source_ = std::move(source); }
  /// The actions of the latest frame.
  const ShooterActions& lastActions() const { return actions_; }

  bool isCrouching() const { return crouching_; }
  /// The point the view's centre is on (where shots go), and whether the view is on an enemy.
  glm::vec3 aimPoint() const { return aimPoint_; }
  bool aimOnEnemy() const { return aimOnEnemy_; }
  /// The camera in use, or null.
  ThirdPersonCamera* View() const;
  CharacterMotor* Motor() const;
  WeaponEquip* Equip() const;
  /// The weapon in hand (WeaponEquip's, else the first active one under the character), or null.
  ShooterWeapon* Weapon() const;
  GrenadeThrower* Thrower() const;
  /// The grenade action: through `grenadeButton` when it shows, else ThrowGrenade.
  void GrenadeAction();
  bool IsDead() const;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  /// Throws a grenade towards the aim point (the touch HUD's grenade button; the keys' throw action).
  void ThrowGrenade();

 private:
  void Move(const ShooterActions& actions, const ThirdPersonCamera* view);
  void SetCrouching(bool crouch);
  bool RoomToStand() const;
  void FaceView(float yaw);
  void UpdateAim(const ThirdPersonCamera* view);
  void Shoot(const ShooterActions& actions);
  void SwitchWeapons(const ShooterActions& actions);
  bool IsEnemy(const GameObject* object) const;

  ActionSource source_;
  ShooterActions actions_;
  bool crouching_ = false;
  float standHeight_ = 1.8f;
  // The character's capsule as it stood, kept while crouched.
  float capsuleHeight_ = 0;
  float capsuleCentreY_ = 0;
  glm::vec3 aimPoint_{0.f};
  glm::vec3 aimDirection_{0.f, 0.f, 1.f};
  bool aimOnEnemy_ = false;
  bool autoFiring_ = false;
};

}  // namespace tps
