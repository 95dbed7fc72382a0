/*
 * Swaps two buttons with this object's enabled state: barPlay hides while it is on and returns
 * afterwards, and teamMatch follows the saved flag, read at each enable.
 */
#include "menu/LoadoutButtons.h"

#include "core/SaveKeys.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/Prefs.h"

namespace tps {

TPS_REFLECT(LoadoutButtons, Behaviour) {
  type.Field("barPlay", &LoadoutButtons::barPlay).Field("teamMatch", &LoadoutButtons::teamMatch);
}

void LoadoutButtons::OnEnable() {
  if (barPlay) barPlay->SetActive(false);
  if (teamMatch) teamMatch->SetActive(Prefs().GetInt(keys::kIsTDMT) == 1);
}

void LoadoutButtons::OnDisable() {
  if (barPlay) barPlay->SetActive(true);
}

}  // namespace tps
