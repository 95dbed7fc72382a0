#pragma once
// Puts simulated fingers on the screen and shows what InputActions::Read() gave in this frame's Update,
// for scenarios that drive the touch controls through the app's own frame.
#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

class InputActionsProbe : public Behaviour {
  TPS_TYPE(InputActionsProbe)
 public:
  glm::vec2 move{0.f};
  glm::vec2 look{0.f};
  bool run = false;
  bool fireHeld = false;
  bool firePressed = false;
  bool aimHeld = false;
  bool jumpPressed = false;
  bool crouchHeld = false;
  int weaponCycle = 0;

  /// A finger lands at a screen point.
  void FingerAt(int id, glm::vec2 at);
  /// A finger lands on the centre of an object of a canvas.
  void FingerOn(int id, GameObject* target);
  /// A finger that is down moves by `offset` points.
  void FingerBy(int id, glm::vec2 offset);
  void FingerUp(int id);
  void Update() override;
};

}  // namespace tps
