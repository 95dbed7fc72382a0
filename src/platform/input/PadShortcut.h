#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

class Button;

/// A pad button that presses the button on this object while play holds the pad (the pointer locked
/// or the touch controls up), when the pad cannot reach it with the cursor: the HUD's SHOP on Back.
/// `prompt` (a label or picture saying which pad button) shows while a pad is connected and the
/// shortcut works. `padButton` names it: "a" "b" "x" "y" "back" "start" "dpad up|down|left|right",
/// "left shoulder", "right shoulder".
class PadShortcut : public Behaviour {
  TPS_TYPE(PadShortcut)
 public:
  std::string padButton = "back";
  GameObjectRef prompt;

  /// True while a press of the pad button would press this object's button.
  bool isReady() const;

  void Update() override;
  void OnDisable() override;

 private:
  mutable bool warned_ = false;
};

}  // namespace tps
