/*
 * Runs the match countdown by repeating UpdateTimer, which subtracts the game time passed since
 * its last call, plays the closing ticks, rewrites the label and, at zero, opens the result screen
 * and latches timesUp.
 */
#include "team/TDMTimeHandlerScript.h"

#include <cstdio>

#include "audio/SoundHandlerScript.h"
#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"

namespace tps {

TPS_REFLECT(TDMTimeHandlerScript, Behaviour) {
  using T = TDMTimeHandlerScript;
  type.Field("timerText", &T::timerText)
      .Field("time", &T::time)
      .Field("isfive", &T::isfive)
      .Field("isFour", &T::isFour)
      .Field("isThree", &T::isThree)
      .Field("isTwo", &T::isTwo)
      .Field("isOne", &T::isOne)
      .Field("timesUp", &T::timesUp)
      .Field("TDMCompletaionScreen", &T::TDMCompletaionScreen);
  type.Operation("StartCoundownTimer", &T::StartCoundownTimer).Operation("UpdateTimer", &T::UpdateTimer);
}

void TDMTimeHandlerScript::Start() {
  StartCoundownTimer();
}

void TDMTimeHandlerScript::StartCoundownTimer() {
  if (!timerText) return;
  timerText->text = "Time Left: 20:00:000";
  lastStep_ = Time::time();
  InvokeRepeating("UpdateTimer", 0, kStep);
}

std::string TDMTimeHandlerScript::ClockText(float secondsLeft) {
  // The cast drops the fraction, and anything at or below zero reads as 0: 65.9 gives 65, so
  // 01:05.
  const int whole = secondsLeft > 0 ? static_cast<int>(secondsLeft) : 0;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
  return text;
}

void TDMTimeHandlerScript::UpdateTimer() {
  // The repeating call is not cancelled at the end; timesUp turns it into a no-op, so the screen
  // is opened once.
  if (!timerText || timesUp) return;
  const double now = Time::time();
  time -= static_cast<float>(now - (lastStep_ < 0 ? now : lastStep_));
  lastStep_ = now;
  if (time <= 0) {
    timesUp = true;
    if (TDMCompletaionScreen) TDMCompletaionScreen->SetActive(true);
    return;
  }
  bool* const ticks[] = {&isfive, &isFour, &isThree, &isTwo, &isOne};
  for (int below = 5; below >= 1; --below) {
    bool& played = *ticks[5 - below];
    if (time < static_cast<float>(below) && !played) {
      played = true;
      if (SoundHandlerScript* sound = SoundHandlerScript::Insatnce.Get()) sound->TriggerTimerSFX();
      // One tick a step: if time jumps from 5.2 to 3.5, this step marks isfive and the next one
      // isFour.
      break;
    }
  }
  timerText->text = ClockText(time);
}

}  // namespace tps
