#include "mission/TimeManagerScript.h"

#include <algorithm>

#include "core/links/ScreensManagerLink.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {

Ref<TimeManagerScript> TimeManagerScript::Instance;

TPS_REFLECT(TimeManagerScript, Behaviour) {
  using T = TimeManagerScript;
  type.Field("UIM", &T::UIM)
      .Field("player", &T::player)
      .Field("slowDownFactor", &T::slowDownFactor)
      .Field("slowDownLength", &T::slowDownLength)
      .Field("isTime", &T::isTime);
  type.Operation("DoSlowMotion", &T::DoSlowMotion)
      .Operation("StopTime", &T::StopTime)
      .Operation("StartTime", &T::StartTime);
}

void TimeManagerScript::Awake() {
  if (!Instance) Instance = this;
  if (Time::timeScale() < 1.f) Time::SetTimeScale(1.f);
  // The clock's own step, not the present one: a scene may load in the middle of slow motion.
  normalFixedStep_ = Clock{}.fixedDeltaTime;
}

bool TimeManagerScript::ScreensPaused() const {
  auto* screens = dynamic_cast<const ScreensManagerLink*>(UIM.Get());
  return screens && screens->IsGamePaused();
}

void TimeManagerScript::Update() {
  if (!UIM || ScreensPaused() || !player || !player->activeInHierarchy() || !isTime) return;
  // Only its own slow motion eases back: a slower scale was set by a screen that stopped the game (a
  // team match's result at 0, its respawn countdown at 0.001) and stays until that screen lifts it.
  if (Time::timeScale() < slowDownFactor * 0.999f) return;
  float scale = Time::timeScale() + (1.f / slowDownLength) * Time::unscaledDeltaTime();
  Time::SetTimeScale(std::clamp(scale, 0.f, 1.f));
  FollowTimeScale();
}

void TimeManagerScript::FollowTimeScale() {
  float step = normalFixedStep_ * Time::timeScale();
  // A scale near 0 would give a step near 0, so the last usable step is kept.
  if (step >= 0.0001f) Time::SetFixedDeltaTime(step);
}

void TimeManagerScript::DoSlowMotion() {
  Time::SetTimeScale(slowDownFactor);
  FollowTimeScale();
}

void TimeManagerScript::StopTime() {
  // Clearing the flag keeps Update from raising the scale again.
  isTime = false;
  Time::SetTimeScale(0.f);
}

void TimeManagerScript::StartTime() {
  isTime = true;
  Time::SetTimeScale(1.f);
  Time::SetFixedDeltaTime(normalFixedStep_);
}

}  // namespace tps
