/*
 * Turns confirmed shots into brief markers. The hook set in `Awake` leads to `ShowHit`, which
 * filters the shot and gives each chosen marker a deadline; `Update` hides the markers whose
 * deadline has passed.
 */
#include "hud/HitMarkerHandler.h"

#include <utility>

#include "kit/ShotHit.h"
#include "kit/ShotResolver.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {
namespace {
constexpr const char* kHookName = "hud hit markers";
}

TPS_REFLECT(HitMarkerHandler, Behaviour) {
  type.Field("hitMarker", &HitMarkerHandler::hitMarker)
      .Field("headshotMarker", &HitMarkerHandler::headshotMarker)
      .Field("killMarker", &HitMarkerHandler::killMarker)
      .Field("showTime", &HitMarkerHandler::showTime)
      .Field("shooterTag", &HitMarkerHandler::shooterTag);
}

void HitMarkerHandler::Awake() {
  // The hook can outlive this object, so it captures a `Ref` that can be tested instead of a raw
  // `this`.
  Ref<HitMarkerHandler> self = this;
  // One hook a run: the latest mission's markers take it over (a destroyed one reads as none).
  ShotResolver::AddHitConfirm(kHookName, [self](const ShotHit& hit, bool killed) {
    if (HitMarkerHandler* markers = self.Get()) markers->ShowHit(hit, killed);
  });
  for (GameObjectRef* marker : {&hitMarker, &headshotMarker, &killMarker})
    if (GameObject* shown = marker->Get()) shown->SetActive(false);
}

void HitMarkerHandler::ShowHit(const ShotHit& hit, bool killed) {
  const GameObject* shooter = hit.shot.shooter.Get();
  // Shots by a shooter that is gone, by one with another tag, or without damage show nothing.
  if (!shooter || !shooter->CompareTag(shooterTag) || hit.shot.damageDealt <= 0) return;
  if (killed)
    Show(killMarker, killUntil_);
  else if (!hit.shot.headshot)
    Show(hitMarker, hitUntil_);
  if (hit.shot.headshot) Show(headshotMarker, headUntil_);
}

void HitMarkerHandler::Show(GameObjectRef& marker, double& until) {
  // A new hit replaces the deadline: with 0.25 s, hits at 10.0 and 10.1 keep the marker until
  // 10.35.
  until = Time::realtimeSinceStartup() + showTime;
  if (GameObject* shown = marker.Get()) shown->SetActive(true);
}

void HitMarkerHandler::Update() {
  const double now = Time::realtimeSinceStartup();
  const std::pair<GameObjectRef*, double> markers[] = {
      {&hitMarker, hitUntil_}, {&headshotMarker, headUntil_}, {&killMarker, killUntil_}};
  for (const auto& [marker, until] : markers)
    if (GameObject* shown = marker->Get(); shown && shown->activeSelf() && now >= until)
      shown->SetActive(false);
}

}  // namespace tps
