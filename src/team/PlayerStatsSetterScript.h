#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace tps {

class Image;
class Label;

/// One row of a rank board: place, name, flag and the count ranked (kills or headshots), with the medal
/// and the highlight that the first three places show.
class PlayerStatsSetterScript : public Behaviour {
  TPS_TYPE(PlayerStatsSetterScript)
 public:
  Ref<Label> playerIDText;
  Ref<Label> playerNameText;
  Ref<Image> playerFlagImage;
  Ref<Label> playerKillText;
  /// Medals of places 1, 2 and 3.
  std::vector<GameObjectRef> icons;
  /// Row highlights of places 1, 2 and 3.
  std::vector<GameObjectRef> flairs;

  void SetPlayerData(int playerID, std::string playerName, SpriteRef playerFlagSprite, int playerKills);
};

}  // namespace tps
