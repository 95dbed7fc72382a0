#pragma once
#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// A prop that fires a tracer when the pointer goes down on the game view: a copy of `tracer` (a
/// template with a rigid body) leaves `tracerSpawnPoint` along this object's right axis at
/// `tracerSpeed`. A press on a button or panel fires nothing, and a prop with a collider of its own
/// fires only for a press on it (at the crosshair while the mouse is locked to the view) or for the
/// player's fire with the crosshair on it (the touch Fire button, a pad's trigger). On the touch stick's
/// zone or the look area, which draw nothing there, a tap (let go without dragging) fires.
class ShootScript : public Behaviour {
  TPS_TYPE(ShootScript)
 public:
  GameObjectRef tracer;
  GameObjectRef tracerSpawnPoint;
  float tracerSpeed = 0;

  void Update() override;
  /// One tracer, as a press does (also the console's way to fire it).
  void Shoot();

 private:
  /// Whether a press at screen point `at` is on this prop (any press, for a prop without a collider).
  bool Strikes(glm::vec2 at) const;

  // A press on the touch stick's zone or the look area, waiting to be let go as a tap.
  bool tapPending_ = false;
  glm::vec2 tapAt_{0.f};
};

}  // namespace tps
