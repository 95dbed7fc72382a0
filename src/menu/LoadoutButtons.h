#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// The loadout offers one way on: its NEXT to the mode screen. The bar's PLAY, which would repeat the
/// last mode's path, is hidden while the loadout shows; the TEAM MATCH shortcut shows once the player
/// has met team matches ("isTDMT").
class LoadoutButtons : public Behaviour {
  TPS_TYPE(LoadoutButtons)
 public:
  GameObjectRef barPlay, teamMatch;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tps
