/*
 * Passes the game's requests for ads and progress events on to the ad and analytics services.
 * Awake must run first, since it sets the shared Instance; the operations themselves keep no state
 * and can also be called by name through reflection.
 */
#include "services/AdsWrapperScript.h"

#include <functional>

#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/services/AdService.h"
#include "platform/services/Analytics.h"

namespace tps {

Ref<AdsWrapperScript> AdsWrapperScript::Instance;

TPS_REFLECT(AdsWrapperScript, Behaviour) {
  type.Operation("TriggerAdsByID", &AdsWrapperScript::TriggerAdsByID)
      .Operation("ShowBanner", &AdsWrapperScript::ShowBanner)
      .Operation("RemoveBanner", &AdsWrapperScript::RemoveBanner)
      .Operation("StoreAnalytic", &AdsWrapperScript::StoreAnalytic);
}

void AdsWrapperScript::Awake() {
  // The id comes from the field's address, so it can differ between runs and must not be saved.
  bannerView.id = static_cast<int>(std::hash<const void*>{}(&bannerView));
  bannerView.type = 0;
  // Loading the first scene again makes a second wrapper; the newest one serves.
  if (AdsWrapperScript* older = Instance.Get(); older && older != this) Destroy(&older->gameObject());
  Instance = this;
  // Only an object without a parent is made persistent here.
  if (!gameObject().parent()) DontDestroyOnLoad(&gameObject());
}

void AdsWrapperScript::TriggerAdsByID(int adsID) {
  Log::Info("show ad in wrapper script the id is " + std::to_string(adsID));
  Log::Info("ads calling start");
  AdService::ShowInterstitial(adsID);
  // Each interstitial or banner request also asks for rewarded ad 0 to be loaded.
  AdService::LoadRewarded(0);
}

void AdsWrapperScript::ShowBanner() {
  if (AdService::IsPresent()) AdService::ShowBanner();
  AdService::LoadRewarded(0);
}

void AdsWrapperScript::RemoveBanner() {
  if (AdService::IsPresent()) AdService::HideBanner();
}

void AdsWrapperScript::StoreAnalytic(std::string data) {
  Analytics::ProgressionEvent(Analytics::Status::Start, data);
}

}  // namespace tps
