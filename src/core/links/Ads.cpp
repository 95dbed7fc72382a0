/*
 * Forwards ad and analytics requests, looking the wrapper up afresh on each call and keeping no
 * pointer, so one loaded or destroyed between calls changes the route of the next.
 */
#include "core/links/Ads.h"

#include "core/links/AdsWrapperLink.h"

#include "platform/core/World.h"
#include "platform/services/AdService.h"
#include "platform/services/Analytics.h"

namespace tps {

void Ads::ShowInterstitial(int placement) {
  if (AdsWrapperLink* wrapper = FindObjectImplementing<AdsWrapperLink>())
    wrapper->TriggerAdsByID(placement);
  else
    AdService::ShowInterstitial(placement);
}

// With neither wrapper nor service the request is dropped, not queued.
void Ads::ShowBanner() {
  if (AdsWrapperLink* wrapper = FindObjectImplementing<AdsWrapperLink>())
    wrapper->ShowBanner();
  else if (AdService::IsPresent())
    AdService::ShowBanner();
}

void Ads::RemoveBanner() {
  if (AdsWrapperLink* wrapper = FindObjectImplementing<AdsWrapperLink>())
    wrapper->RemoveBanner();
  else if (AdService::IsPresent())
    AdService::HideBanner();
}

void Ads::StoreAnalytic(std::string_view text) {
  // The wrapper gets its own string copy; the fallback passes the caller's view on.
  if (AdsWrapperLink* wrapper = FindObjectImplementing<AdsWrapperLink>())
    wrapper->StoreAnalytic(std::string(text));
  else
    Analytics::ProgressionEvent(Analytics::Status::Start, text);
}

}  // namespace tps
