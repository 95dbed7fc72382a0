#pragma once
#include "core/links/MissionClockLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tps {

class Label;

/// The mission clock on the HUD: counts the mission's scaled time and shows it as "MM:SS". The result
/// screens copy its text.
class TimeCalculatorScript : public Behaviour, public MissionClockLink {
  TPS_TYPE(TimeCalculatorScript)
 public:
  Ref<Label> timerText;
  float secondsCount = 0.f;
  int minuteCount = 0;
  int hourCount = 0;

  void Update() override { UpdateTimerUI(); }
  /// Advances the clock by this frame's scaled time and redraws it.
  void UpdateTimerUI();
  std::string TimerText() const override;
};

}  // namespace tps
