#include "HudMissionStandIn.h"

#include "hud/HudPeers.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(HudMissionStandIn, Behaviour) {
  type.Field("totalHeadshot", &HudMissionStandIn::totalHeadshot)
      .Field("adsShown", &HudMissionStandIn::adsShown);
  type.Operation("TriggerAds", &HudMissionStandIn::TriggerAds);
}

void HudMissionStandIn::Awake() {
  HudPeers::UseMissionControllerType("HudMissionStandIn");
}

void HudMissionStandIn::OnDestroy() {
  HudPeers::UseMissionControllerType("");
}

}  // namespace tps
