/*
 * Makes the score and the ordered list of requested ad ids readable by name from test scripts.
 */
#include "HudMissionStandIn.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(HudMissionStandIn, Behaviour) {
  type.Field("totalHeadshot", &HudMissionStandIn::totalHeadshot)
      .Field("adsShown", &HudMissionStandIn::adsShown);
  type.Operation("TriggerAds", &HudMissionStandIn::TriggerAds);
}

}  // namespace tps
