#pragma once
#include "platform/core/Behaviour.h"

namespace tps {

/// Stands in for the in-mission screens manager in store tests: the pause flag the shop writes and the
/// control HUD switch it calls.
class StoreTestScreens : public Behaviour {
  TPS_TYPE(StoreTestScreens)
 public:
  bool isGamePause = false;
  bool playerUI = false;
  int playerUICalls = 0;

  void ToSetPlayerUI(bool toSet) { playerUI = toSet, ++playerUICalls; }
};

}  // namespace tps
