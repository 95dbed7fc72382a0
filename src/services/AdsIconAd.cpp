/*
 * Asks the ad service for an icon on enable and takes it back on disable, naming the same object
 * and sceneIndex, which should therefore not change in between.
 */
#include "services/AdsIconAd.h"

#include "platform/reflect/Reflect.h"
#include "platform/services/AdService.h"

namespace tps {

TPS_REFLECT(AdsIconAd, Behaviour) {
  type.Field("sceneIndex", &AdsIconAd::sceneIndex)
      .Field("animationType", &AdsIconAd::animationType)
      .Field("isAnimationInfinite", &AdsIconAd::isAnimationInfinite);
}

void AdsIconAd::OnEnable() {
  if (AdService::IsPresent())
    AdService::ShowIcon(sceneIndex, &gameObject(), animationType, isAnimationInfinite);
}

void AdsIconAd::OnDisable() {
  if (AdService::IsPresent()) AdService::HideIcon(sceneIndex, &gameObject());
}

}  // namespace tps
