#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Animator;
class Button;
class Camera;

/// The tabs of the player configuration screen: one panel per tab (weapons, character, companion),
/// with the menu camera on while the tabs are shown.
class PlayerUpGradationHandlerScript : public Behaviour {
  TPS_TYPE(PlayerUpGradationHandlerScript)
 public:
  std::vector<GameObjectRef> panelIDs;
  std::vector<GameObjectRef> highLighter;
  std::vector<Ref<Button>> buttons;
  Ref<Animator> playerAnim;
  Ref<Camera> mmCam;

  void OnEnable() override;
  void OnDisable() override;

  /// A tab button: highlights the tab, opens its panel and blocks the tabs for 0.5 s.
  void OnPanelClickByID(int panelID);
  void EnablingButtons();

 private:
  void SetButtons(bool interactable);
};

}  // namespace tps
