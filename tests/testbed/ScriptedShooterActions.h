#pragma once
// The player's actions as fields and operations a scenario can set, handed to the
// ShooterPlayerController on the same object in place of the input. Presses last one frame.
#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/input/ShooterActions.h"

namespace tps {

class ScriptedShooterActions : public Behaviour {
  TPS_TYPE(ScriptedShooterActions)
 public:
  glm::vec2 move{0.f};
  bool run = false;
  bool fireHeld = false;
  bool aimHeld = false;
  bool crouchHeld = false;

  void Look(glm::vec2 look) { pending_.look += look; }
  void Jump() { pending_.jumpPressed = true; }
  void Reload() { pending_.reloadPressed = true; }
  void Grenade() { pending_.grenadePressed = true; }
  void Slot(int slot) { pending_.weaponSlotPressed = slot; }
  void Cycle(int direction) { pending_.weaponCycle = direction; }

  void Start() override;

 private:
  ShooterActions Next();
  ShooterActions pending_;
};

}  // namespace tps
