#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace tps {

class Image;
class Label;

/// The team-match environment screen: an environment can be chosen only when its entry fee is
/// affordable, and the fee of the last choice is what the lobby's way in charges.
class EnvSelectionScript : public Behaviour {
  TPS_TYPE(EnvSelectionScript)
 public:
  std::vector<int> envAmount;
  std::vector<Ref<Image>> isSelectedImg;
  /// [0] not chosen, [1] chosen.
  std::vector<SpriteRef> isSelectedOrNot;
  std::vector<GameObjectRef> btnBorder;
  GameObjectRef notEnoughCoins;
  GameObjectRef start_btn;
  Ref<Label> coinText;
  int playAmount = 0;

  void OnEnable() override;
  void BtnOnEnvClick(int envID);
  /// Takes `playAmount` from the balance and counts `coinText` down. When the balance no longer
  /// covers it (coins spent since the choice), shows `notEnoughCoins`, takes nothing and says false.
  bool AmountTDMReduct();
};

}  // namespace tps
