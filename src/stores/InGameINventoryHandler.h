#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Button;

/// The sliding inventory panel of the HUD: opens, closes and locks its buttons.
class InGameINventoryHandler : public Behaviour {
  TPS_TYPE(InGameINventoryHandler)
 public:
  std::vector<Ref<Button>> btns;
  /// Where the panel goes back to when it closes.
  GameObjectRef resetPos;
  /// Set: the next opening keeps the buttons as they are.
  bool isOnce = false;

  void OnDisable() override;

  void EnableScreen();
  void DisableScreen();
  void SetIsOnce(bool toSet);

 private:
  void SetButtons(bool interactable);
};

}  // namespace tps
