#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class InputField;
class Label;

/// The profile screen: the player's name (saved when the screen closes, whatever it holds) with its
/// length counter, and the avatar choice (saved at once).
class ProfileScreenHandler : public Behaviour {
  TPS_TYPE(ProfileScreenHandler)
 public:
  Ref<InputField> playerNameIF;
  Ref<Label> PlayerNameTag;
  Ref<Label> IFLengthCounter;
  GameObjectRef profileScreen;
  std::vector<GameObjectRef> isSelectedPlayerIcon;

  void OnEnable() override;
  void OnDisable() override;

  void OnBtnPlayerIconClick(int iconID);
  void OnBtnMainPlayerIconClick();
  void OnBtnPlayerIconSureClick();
  void UpdateTextLength();
  void SetTagID(int) {}
};

}  // namespace tps
