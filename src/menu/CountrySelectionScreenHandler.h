#pragma once
#include "platform/core/Behaviour.h"

namespace tps {

/// The country flag list: sets the player's flag, returns home, and on the first run leads on to
/// the language panel.
class CountrySelectionScreenHandler : public Behaviour {
  TPS_TYPE(CountrySelectionScreenHandler)
 public:
  void OnFlagClick(int flagID);
};

}  // namespace tps
