/*
 * Shows a native ad on enable and hides it on disable; the hide call names only the placement, not
 * the object.
 */
#include "services/AdsNativeAd.h"

#include "platform/reflect/Reflect.h"
#include "platform/services/AdService.h"

namespace tps {

TPS_REFLECT(AdsNativeAd, Behaviour) {
  type.Field("sceneIndex", &AdsNativeAd::sceneIndex);
}

void AdsNativeAd::OnEnable() {
  if (AdService::IsPresent()) AdService::ShowNative(sceneIndex, &gameObject());
}

void AdsNativeAd::OnDisable() {
  if (AdService::IsPresent()) AdService::HideNative(sceneIndex);
}

}  // namespace tps
