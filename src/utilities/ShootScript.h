#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// A prop that fires a tracer when the pointer goes down on the game view: a copy of `tracer` (a
/// template with a rigid body) leaves `tracerSpawnPoint` along this object's right axis at
/// `tracerSpeed`. A press on a button or panel fires nothing, and a prop with a collider of its own
/// fires only for a press on it (at the crosshair while the mouse is locked to the view).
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
  /// Whether this frame's press is one this prop answers.
  bool PressedHere() const;
};

}  // namespace tps
