#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Image;

/// Where the player's health bar sits on the HUD; the kit's HealthDisplay fills the bar itself.
class HeathBarControler : public Behaviour {
  TPS_TYPE(HeathBarControler)
 public:
  GameObjectRef healthCanvas;
  Ref<Image> healthBar;
};

}  // namespace tps
