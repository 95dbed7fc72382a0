/*
 * Update turns the stored move input into a horizontal velocity, adds gravity or a requested jump,
 * and hands the result to Move, which casts the capsule with Sweep and slides along what it hits.
 * Move sets grounded_ and hitSide_ but does not clear them; Update resets both before its own two
 * moves, then measures the velocity from the distance really covered. The grounded state carries
 * over to the next update, where it lets Jump through and arms the snap to the ground.
 */
#include "kit/CharacterMotor.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "kit/Health.h"
#include "platform/physics/Physics.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {
namespace {

constexpr glm::vec3 kUp{0.f, 1.f, 0.f};
constexpr int kSlideSteps = 4;

}  // namespace

TPS_REFLECT(CharacterMotor, Behaviour) {
  type.Field("radius", &CharacterMotor::radius);
  type.Field("height", &CharacterMotor::height);
  type.Field("walkSpeed", &CharacterMotor::walkSpeed);
  type.Field("runSpeed", &CharacterMotor::runSpeed);
  type.Field("jumpSpeed", &CharacterMotor::jumpSpeed);
  type.Field("turnSpeed", &CharacterMotor::turnSpeed);
  type.Field("turnToMove", &CharacterMotor::turnToMove);
  type.Field("slopeLimit", &CharacterMotor::slopeLimit);
  type.Field("skinWidth", &CharacterMotor::skinWidth);
  type.Field("relativeToView", &CharacterMotor::relativeToView);
  type.Field("viewYaw", &CharacterMotor::viewYaw);
  type.Field("layerMask", &CharacterMotor::layerMask);
  type.Field("btnRunObj", &CharacterMotor::btnRunObj);
  type.Property("isGrounded", &CharacterMotor::isGrounded);
  type.Property("velocity", &CharacterMotor::velocity);
  type.Operation("SetMoveInput", &CharacterMotor::SetMoveInputValue);
  type.Operation("SetRunning", &CharacterMotor::SetRunningValue);
  type.Operation("Jump", &CharacterMotor::Jump);
}

KitHooks<CharacterMotor&, glm::vec2>& CharacterMotor::MovementHooks() {
  // One list serves all motors, and being a local static it is built on first use, so hooks can be
  // added before any motor exists.
  static KitHooks<CharacterMotor&, glm::vec2> hooks("movement hook");
  return hooks;
}

void CharacterMotor::AddMovementHook(std::string name, MovementHook hook) {
  MovementHooks().Add(std::move(name), std::move(hook));
}

bool CharacterMotor::RemoveMovementHook(std::string_view name) {
  return MovementHooks().Remove(name);
}

bool CharacterMotor::IsDead() const {
  const Health* health = gameObject().GetComponent<Health>();
  return health && health->isDead;
}

void CharacterMotor::Jump() {
  // Only notes the request; the next Update with time passing uses it and clears it. A jump asked
  // for in the air is dropped, not saved for the landing.
  if (grounded_ && !IsDead()) jumpAsked_ = true;
}

bool CharacterMotor::Sweep(const glm::vec3& feet, const glm::vec3& direction, float distance,
                           RaycastHit& hit) const {
  QueryFilter filter;
  filter.layerMask = static_cast<uint32_t>(layerMask);
  filter.ignoreObject = &gameObject();
  // Keeps the two sphere centres from crossing in a short capsule. With radius 0.4 and height 1.8
  // they sit 0.4 and 1.4 above the feet.
  float r = std::min(radius, height * 0.5f);
  return Physics::CapsuleCast(feet + kUp * r, feet + kUp * (height - r), r, direction, distance, filter, hit);
}

glm::vec3 CharacterMotor::Move(const glm::vec3& displacement) {
  glm::vec3 feet = transform().Position();
  if (!Physics::IsRunning()) {
    transform().SetPosition(feet + displacement);
    return feet + displacement;
  }
  float groundNormalY = std::cos(glm::radians(slopeLimit));
  glm::vec3 remaining = displacement;
  for (int i = 0; i < kSlideSteps; ++i) {
    float length = glm::length(remaining);
    if (length < 1e-5f) break;
    glm::vec3 direction = remaining / length;
    RaycastHit hit;
    if (!Sweep(feet, direction, length + skinWidth, hit)) {
      feet += remaining;
      break;
    }
    // Stops a skin short of the surface: a hit at 0.5 with a skin of 0.02 travels 0.48. A hit
    // nearer than the skin gives no travel rather than a step back.
    float travel = std::max(0.f, hit.distance - skinWidth);
    feet += direction * travel;
    // The normal's y is the cosine of the slope, so a limit of 50 degrees takes 0.643 or more as
    // ground; steeper faces and ceilings count as side hits.
    if (hit.normal.y >= groundNormalY)
      grounded_ = true;
    else
      hitSide_ = true;
    // What is left of the move, with the part into the surface taken out: the slide.
    remaining = direction * (length - travel);
    remaining -= hit.normal * glm::dot(remaining, hit.normal);
  }
  transform().SetPosition(feet);
  return feet;
}

void CharacterMotor::TurnToward(const glm::vec3& heading, float dt) {
  glm::vec3 flat(heading.x, 0.f, heading.z);
  if (glm::length(flat) < 1e-4f) return;
  float want = glm::degrees(std::atan2(flat.x, flat.z));
  float now = transform().Heading();
  // Wraps the gap to the shorter way round: from -170 to 170 the plain difference is 340, which
  // becomes -20.
  float gap = std::remainder(want - now, 360.f);
  float turn = std::clamp(gap, -turnSpeed * dt, turnSpeed * dt);
  transform().SetRotation(glm::angleAxis(glm::radians(now + turn), kUp));
}

void CharacterMotor::Update() {
  float dt = Time::deltaTime();
  glm::vec2 input = IsDead() ? glm::vec2(0.f) : input_;
  if (glm::length(input) > 1.f) input = glm::normalize(input);
  // Hooks run before the time check, so they are called on paused frames too. Changes they make to
  // speeds or viewYaw count in this same update, but SetMoveInput only from the next, as the input
  // is already copied.
  MovementHooks().Run([this] { return Describe(); }, *this, input);
  if (dt <= 0) return;

  float yaw = glm::radians(relativeToView ? viewYaw : transform().Heading());
  glm::vec3 forward(std::sin(yaw), 0.f, std::cos(yaw));
  glm::vec3 right(forward.z, 0.f, -forward.x);
  glm::vec3 walk = (right * input.x + forward * input.y) * (running_ ? runSpeed : walkSpeed);
  velocity_.x = walk.x;
  velocity_.z = walk.z;

  bool physics = Physics::IsRunning();
  if (physics) {
    if (jumpAsked_)
      velocity_.y = jumpSpeed;
    else if (grounded_)
      velocity_.y = std::min(velocity_.y, 0.f);
    // Gravity is added even on the ground, so the vertical move presses down and finds the floor
    // again.
    velocity_.y += Physics::gravity().y * dt;
  } else {
    velocity_.y = 0;
  }
  jumpAsked_ = false;
  if (turnToMove) TurnToward(walk, dt);

  bool wasGrounded = grounded_;
  grounded_ = !physics;
  hitSide_ = false;
  glm::vec3 before = transform().Position();
  // Across first, then up or down, so the vertical sweep tests the ground under the new place and
  // standing weight is not mixed into the walk.
  Move(glm::vec3(velocity_.x, 0.f, velocity_.z) * dt);
  Move(glm::vec3(0.f, velocity_.y * dt, 0.f));
  // Stay on the ground over small steps down rather than skipping into the air.
  if (physics && !grounded_ && wasGrounded && velocity_.y <= 0) {
    RaycastHit below;
    if (Sweep(transform().Position(), -kUp, 0.3f + skinWidth, below) &&
        below.normal.y >= std::cos(glm::radians(slopeLimit))) {
      // The extra skin in the cast is taken off again, so the drop is at most 0.3: a hit at 0.22
      // with a skin of 0.02 lowers the character 0.2.
      transform().SetPosition(transform().Position() - kUp * std::max(0.f, below.distance - skinWidth));
      grounded_ = true;
    }
  }
  // What it really moved: a wall or a ceiling takes away the speed into it.
  velocity_ = (transform().Position() - before) / dt;
  // Climbing a slope or snapping down shows up as vertical speed in the measured move. Snapping
  // 0.2 down in 0.02 s would read as -10 and be carried into the next update as a fall.
  if (grounded_) velocity_.y = 0;
}

}  // namespace tps
