#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace tps {

class Image;
class Label;

/// On a team-A companion of a team match: its place in team A's roster and the name and flag shown
/// over its head. When its body is removed the match controller spawns it again.
class PlayerCompanionHandlerScript : public Behaviour {
  TPS_TYPE(PlayerCompanionHandlerScript)
 public:
  int companionID = 0;
  Ref<Image> companionFlag;
  Ref<Label> companionName;

  void Awake() override;
  void OnDestroy() override;

  void ToSetCompanionName(std::string name);
  void ToSetCompanionFlag(SpriteRef flagSprite);
};

}  // namespace tps
