#pragma once
#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "kit/KitHooks.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// A capsule character controller: every frame it turns the move input into a walk or run on the
/// ground, adds gravity, and moves by sweeping its capsule through the physics world and sliding along
/// what it meets. The object's position is the capsule's bottom. Without physics it walks on the flat
/// without gravity. A dead character (its Health) takes no input.
class CharacterMotor : public Behaviour {
  TPS_TYPE(CharacterMotor)
 public:
  float radius = 0.4f;
  float height = 1.8f;
  float walkSpeed = 3;
  float runSpeed = 6;
  float jumpSpeed = 5;
  /// Degrees a second the character turns toward where it walks.
  float turnSpeed = 720;
  /// Turns toward where it walks; off when a controller turns it (the player faces the camera's way).
  bool turnToMove = true;
  /// Steepest ground it stands on, degrees.
  float slopeLimit = 50;
  /// Gap kept to surfaces so the capsule never starts a sweep touching them.
  float skinWidth = 0.02f;
  /// Move input is along the view's heading (set by the camera) rather than the character's own.
  bool relativeToView = true;
  float viewYaw = 0;
  /// Layers it collides with.
  int layerMask = -1;
  /// Kept for the game's movement hook: the run button of the touch controls.
  GameObjectRef btnRunObj;

  using MovementHook = std::function<void(CharacterMotor&, glm::vec2 input)>;
  /// Game hooks run on every movement update with the move input (same name: replaced).
  static void AddMovementHook(std::string name, MovementHook hook);
  static bool RemoveMovementHook(std::string_view name);
  static KitHooks<CharacterMotor&, glm::vec2>& MovementHooks();

  /// x right, y forward, each -1..1; kept until changed.
  void SetMoveInput(glm::vec2 input) { input_ = input; }
  glm::vec2 moveInput() const { return input_; }
  void SetRunning(bool running) { running_ = running; }
  /// Leaves the ground when standing on it.
  void Jump();
  /// Moves by `displacement` now, sliding along what the capsule meets; returns where it ended.
  glm::vec3 Move(const glm::vec3& displacement);

  /// Standing on ground, and touching a wall, in the latest update.
  bool isGrounded() const { return grounded_; }
  bool hitSide() const { return hitSide_; }
  glm::vec3 velocity() const { return velocity_; }
  bool IsDead() const;

  void Update() override;
  void SetMoveInputValue(glm::vec2 input) { SetMoveInput(input); }
  void SetRunningValue(bool running) { SetRunning(running); }

 private:
  bool Sweep(const glm::vec3& feet, const glm::vec3& direction, float distance, struct RaycastHit& hit) const;
  void TurnToward(const glm::vec3& heading, float dt);

  glm::vec2 input_{0.f};
  bool running_ = false;
  bool grounded_ = false;
  bool hitSide_ = false;
  bool jumpAsked_ = false;
  glm::vec3 velocity_{0.f};
};

}  // namespace tps
