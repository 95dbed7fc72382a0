#include "menu/CountrySelectionScreenHandler.h"

#include "core/SaveKeys.h"
#include "menu/MMHandler.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/Prefs.h"

namespace tps {

TPS_REFLECT(CountrySelectionScreenHandler, Behaviour) {
  type.Operation("OnFlagClick", &CountrySelectionScreenHandler::OnFlagClick);
}

void CountrySelectionScreenHandler::OnFlagClick(int flagID) {
  MMHandler* hub = MMHandler::instance.Get();
  if (!hub) return;
  hub->BtnYesSFX();
  // The stored id indexes the flag pictures on every later visit; one outside them is not taken.
  if (flagID < 0 || flagID >= static_cast<int>(hub->flagsSprites.size())) {
    Log::Warning("CountrySelectionScreenHandler: no flag " + std::to_string(flagID));
    return;
  }
  Prefs().SetInt(keys::kSelectedFlagID, flagID);
  hub->UpdatedMMPlayerFlag();
  gameObject().SetActive(false);
  hub->BtnHomeClick();
  if (Prefs().GetInt(keys::kMMT) == 0 && hub->languageSelectionScreen)
    hub->languageSelectionScreen->SetActive(true);
}

}  // namespace tps
