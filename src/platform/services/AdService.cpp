/*
 * Forwards the game's ad calls to one replaceable provider and carries the provider's events back
 * to listeners. Initialize and the calls that show, hide or load ads go through Present, which
 * warns while there is no provider, then log a line and forward. Queries and CloseInterstitial go
 * through Running, which stays silent, and fall back to a neutral answer such as false or -1.
 * Provider, listeners and id counter share one state that Start and Stop clear, so listeners must
 * be added after Start. Closed and completed ads come back through Raise.
 */
#include "platform/services/AdService.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/device/Log.h"
#include "platform/services/HouseAdProvider.h"

namespace tps {
namespace {

enum class Event { InterstitialClosed, RewardedCompleted };

struct Subscription {
  AdService::ListenerId id;
  Event event;
  AdService::Listener listener;
};

struct AdState {
  std::unique_ptr<AdProvider> provider;
  // Points into `provider` without owning it; set only when Start creates the house ads itself,
  // and cleared together with the provider.
  HouseAdProvider* house = nullptr;
  std::vector<Subscription> listeners;
  AdService::ListenerId nextId = 1;
  bool warnedAbsent = false;
};

// Built on first use, so the service can be called before Start and during static initialisation.
AdState& State() {
  static AdState state;
  return state;
}

// The provider, or null (warned about once) while the service is absent.
AdProvider* Present() {
  AdState& s = State();
  if (!s.provider && !s.warnedAbsent) {
    // The flag is part of the state Stop resets, so each period of absence can warn once more.
    s.warnedAbsent = true;
    Log::Warning("ads: the ad service is not running; ad calls do nothing");
  }
  return s.provider.get();
}

// The provider, or null without a warning: for callers to whom absence is an ordinary answer, such
// as the per-frame Update.
AdProvider* Running() {
  return State().provider.get();
}

void Raise(Event event, const char* what, int placement) {
  Log::Info(std::string("ads: ") + what + " " + std::to_string(placement));
  // Listeners may add or remove listeners: call from a copy, skipping those removed on the way.
  std::vector<Subscription> listeners = State().listeners;
  for (const Subscription& s : listeners) {
    if (s.event != event) continue;
    // Looked up again for each listener, because the one before may have changed the list. If
    // listener 1 removes listener 2, 2 is skipped; if it calls Stop, the list is empty and the
    // rest are skipped. One added meanwhile waits for the next event.
    const auto& live = State().listeners;
    if (std::none_of(live.begin(), live.end(), [&](const Subscription& l) { return l.id == s.id; })) continue;
    try {
      s.listener(placement);
    } catch (const std::exception& e) {
      // A std::exception ends only this listener's call; the next one still hears the event.
      Log::Error(std::string("ads: a listener of ") + what + " " + std::to_string(placement) +
                 " failed: " + e.what());
    }
  }
}

// Ids come from one counter for both events, so RemoveListener needs no event to find its entry.
AdService::ListenerId Subscribe(Event event, AdService::Listener listener) {
  AdState& s = State();
  AdService::ListenerId id = s.nextId++;
  s.listeners.push_back(Subscription{id, event, std::move(listener)});
  return id;
}

// The list queries return references, so the empty answer must outlive the call.
const std::vector<AnchoredAd>& NoAds() {
  static const std::vector<AnchoredAd> none;
  return none;
}

}  // namespace

void AdService::Start(std::unique_ptr<AdProvider> provider) {
  // The old provider and its listeners go first, even when the service is merely restarted with
  // another provider.
  Stop();
  AdState& s = State();
  if (!provider) {
    auto house = std::make_unique<HouseAdProvider>();
    // Taken before the move, since afterwards the object is reachable only as an AdProvider.
    s.house = house.get();
    provider = std::move(house);
  }
  s.provider = std::move(provider);
}

void AdService::Stop() {
  AdState& s = State();
  AdService::ListenerId nextId = s.nextId;  // ids stay unique, so a stale id never removes a new listener
  s = AdState{};
  s.nextId = nextId;
}

bool AdService::IsPresent() {
  return Running() != nullptr;
}

void AdService::Update() {
  if (AdProvider* p = Running()) p->Update();
}

void AdService::Initialize(bool consent) {
  if (AdProvider* p = Present()) {
    Log::Info(std::string("ads: init consent=") + (consent ? "1" : "0"));
    p->Initialize(consent);
  }
}

void AdService::ShowInterstitial(int placement) {
  if (AdProvider* p = Present()) {
    Log::Info("ads: interstitial " + std::to_string(placement));
    p->ShowInterstitial(placement);
  }
}

bool AdService::IsInterstitialShowing() {
  AdProvider* p = Running();
  return p && p->IsInterstitialShowing();
}

int AdService::InterstitialPlacement() {
  AdProvider* p = Running();
  // -1 rather than 0, because 0 counts as a real placement (see IsRewardedShowing).
  return p ? p->InterstitialPlacement() : -1;
}

bool AdService::CanCloseInterstitial() {
  AdProvider* p = Running();
  return p && p->CanCloseInterstitial();
}

// The provider decides whether the ad may close and reports it through RaiseInterstitialClosed;
// nothing is raised from here.
bool AdService::CloseInterstitial() {
  AdProvider* p = Running();
  return p && p->CloseInterstitial();
}

void AdService::ShowBanner() {
  if (AdProvider* p = Present()) {
    Log::Info("ads: banner show");
    p->ShowBanner();
  }
}

void AdService::HideBanner() {
  if (AdProvider* p = Present()) {
    Log::Info("ads: banner hide");
    p->HideBanner();
  }
}

bool AdService::IsBannerShowing() {
  AdProvider* p = Running();
  return p && p->IsBannerShowing();
}

void AdService::LoadRewarded(int placement) {
  if (AdProvider* p = Present()) {
    Log::Info("ads: rewarded load " + std::to_string(placement));
    p->LoadRewarded(placement);
  }
}

bool AdService::IsRewardedAvailable(int placement) {
  AdProvider* p = Running();
  return p && p->IsRewardedAvailable(placement);
}

bool AdService::ShowRewarded(int placement) {
  AdProvider* p = Present();
  // Returns before the log line, so a show is logged only when a provider receives it, though that
  // provider may still refuse.
  if (!p) return false;
  Log::Info("ads: rewarded show " + std::to_string(placement));
  return p->ShowRewarded(placement);
}

bool AdService::IsRewardedShowing() {
  return RewardedPlacement() >= 0;
}

int AdService::RewardedPlacement() {
  AdProvider* p = Running();
  return p ? p->RewardedPlacement() : -1;
}

double AdService::RewardedSecondsLeft() {
  AdProvider* p = Running();
  return p ? p->RewardedSecondsLeft() : 0.0;
}

void AdService::ShowNative(int placement, GameObject* anchor) {
  if (AdProvider* p = Present()) {
    Log::Info("ads: native " + std::to_string(placement));
    p->ShowNative(placement, anchor);
  }
}

void AdService::HideNative(int placement) {
  if (AdProvider* p = Present()) {
    Log::Info("ads: native hide " + std::to_string(placement));
    p->HideNative(placement);
  }
}

void AdService::ShowIcon(int placement, GameObject* anchor, int animationType, bool infinite) {
  if (AdProvider* p = Present()) {
    Log::Info("ads: icon " + std::to_string(placement));
    p->ShowIcon(AnchoredAd{placement, anchor, animationType, infinite});
  }
}

void AdService::HideIcon(int placement, GameObject* anchor) {
  if (AdProvider* p = Present()) {
    Log::Info("ads: icon hide " + std::to_string(placement));
    p->HideIcon(placement, anchor);
  }
}

const std::vector<AnchoredAd>& AdService::NativeAds() {
  AdProvider* p = Running();
  return p ? p->Natives() : NoAds();
}

const std::vector<AnchoredAd>& AdService::IconAds() {
  AdProvider* p = Running();
  return p ? p->Icons() : NoAds();
}

AdService::ListenerId AdService::AddInterstitialClosedListener(Listener listener) {
  return Subscribe(Event::InterstitialClosed, std::move(listener));
}

AdService::ListenerId AdService::AddRewardedCompletedListener(Listener listener) {
  return Subscribe(Event::RewardedCompleted, std::move(listener));
}

void AdService::RemoveListener(ListenerId id) {
  // Erasing is possible from inside a listener, since Raise walks its own copy of the list.
  std::erase_if(State().listeners, [id](const Subscription& s) { return s.id == id; });
}

void AdService::RaiseInterstitialClosed(int placement) {
  Raise(Event::InterstitialClosed, "interstitial closed", placement);
}

void AdService::RaiseRewardedCompleted(int placement) {
  Raise(Event::RewardedCompleted, "rewarded completed", placement);
}

AdProvider* AdService::Provider() {
  return Running();
}

HouseAdProvider* AdService::House() {
  return State().house;
}

}  // namespace tps
