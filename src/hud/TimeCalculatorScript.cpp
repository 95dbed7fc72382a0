/*
 * Advances the mission clock every frame and writes it to the label; the counting and formatting
 * are left to `MissionClockRules`.
 */
#include "hud/TimeCalculatorScript.h"

#include "hud/MissionClockRules.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"

namespace tps {

TPS_REFLECT(TimeCalculatorScript, Behaviour) {
  using T = TimeCalculatorScript;
  type.Field("timerText", &T::timerText)
      .Field("secondsCount", &T::secondsCount)
      .Field("minuteCount", &T::minuteCount)
      .Field("hourCount", &T::hourCount);
  type.Operation("UpdateTimerUI", &T::UpdateTimerUI);
}

void TimeCalculatorScript::UpdateTimerUI() {
  MissionClockRules::Advance(secondsCount, minuteCount, hourCount, Time::deltaTime());
  // Without a label the clock still counts.
  if (Label* label = timerText.Get()) label->text = MissionClockRules::Text(minuteCount, secondsCount);
}

std::string TimeCalculatorScript::TimerText() const {
  const Label* label = timerText.Get();
  // The text is read back from the label, so without one it is empty whatever the counts are.
  return label ? label->text : std::string{};
}

}  // namespace tps
