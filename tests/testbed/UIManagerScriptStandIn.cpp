#include "UIManagerScriptStandIn.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(UIManagerScriptStandIn, Behaviour) {
  using S = UIManagerScriptStandIn;
  type.Field("screenRequests", &S::screenRequests)
      .Field("lastScreen", &S::lastScreen)
      .Field("lastDelay", &S::lastDelay)
      .Field("headshots", &S::headshots)
      .Field("popups", &S::popups)
      .Field("lastPopup", &S::lastPopup)
      .Field("soloUIHidden", &S::soloUIHidden)
      .Field("otherUICalls", &S::otherUICalls)
      .Field("otherUIShown", &S::otherUIShown)
      .Operation("TriggerScreen", &S::TriggerScreen)
      .Operation("TriggerHeadshot", &S::TriggerHeadshot)
      .Operation("TriggerPopUpMessage", &S::TriggerPopUpMessage)
      .Operation("DisableSoloModeOtherUI", &S::DisableSoloModeOtherUI)
      .Operation("ToSetOtherUI", &S::ToSetOtherUI);
}

void UIManagerScriptStandIn::TriggerScreen(int screenID, float time) {
  ++screenRequests;
  lastScreen = screenID;
  lastDelay = time;
}

void UIManagerScriptStandIn::TriggerPopUpMessage(std::string message) {
  ++popups;
  lastPopup = std::move(message);
}

void UIManagerScriptStandIn::ToSetOtherUI(bool toSet) {
  ++otherUICalls;
  otherUIShown = toSet;
}

}  // namespace tps
