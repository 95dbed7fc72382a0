#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Label;

/// The match clock: counts `time` down in scaled seconds from its first frame, ticks in each of the
/// last five seconds, and opens the result screen when it runs out.
class TDMTimeHandlerScript : public Behaviour {
  TPS_TYPE(TDMTimeHandlerScript)
 public:
  /// Scaled seconds between steps.
  static constexpr double kStep = 0.01667;

  Ref<Label> timerText;
  float time = 600;
  bool isfive = false, isFour = false, isThree = false, isTwo = false, isOne = false;
  bool timesUp = false;
  GameObjectRef TDMCompletaionScreen;

  void Start() override;
  void StartCoundownTimer();
  void UpdateTimer();

  /// "MM:SS" of whole minutes and whole seconds within the minute: 599.3 s reads "09:59".
  static std::string ClockText(float secondsLeft);

 private:
  /// Game time at the previous step: each step takes off the scaled time since then, whatever the
  /// frame rate (a step every 0.01667 s does not run every frame at 30 Hz, nor only once at 144 Hz).
  double lastStep_ = -1;
};

}  // namespace tps
