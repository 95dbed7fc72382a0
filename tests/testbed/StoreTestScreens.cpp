/*
 * Registers the pause flag, the HUD switch's last value and call count, and the operation updating
 * those two.
 */
#include "StoreTestScreens.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(StoreTestScreens, Behaviour) {
  type.Field("isGamePause", &StoreTestScreens::isGamePause);
  type.Field("playerUI", &StoreTestScreens::playerUI);
  type.Field("playerUICalls", &StoreTestScreens::playerUICalls);
  type.Operation("ToSetPlayerUI", &StoreTestScreens::ToSetPlayerUI);
}

}  // namespace tps
