#pragma once
// A behaviour that writes down the trigger and contact hooks it gets, for the physics tests.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/physics/Collision.h"

namespace tps {

/// Appends "label:Enter(name/tag)", "label:Exit(name/tag)" or "label:Hit(name/tag)" to a shared
/// journal; optionally switches the other collider off when something enters.
class PhysicsTestProbe : public Behaviour {
  TPS_TYPE(PhysicsTestProbe)
 public:
  std::string label;
  bool disableOtherOnEnter = false;
  int enters = 0;
  int exits = 0;
  int hits = 0;
  Collision lastHit;
  /// Where this object's Transform stood when the last hit came in.
  glm::vec3 positionAtHit{0.f};

  static std::vector<std::string>& Journal();

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void Note(const char* what, const GameObject& other);
};

}  // namespace tps
