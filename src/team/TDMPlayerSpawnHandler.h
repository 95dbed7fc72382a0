#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace tps {

class Label;

/// The panel that counts down in real time while the player waits to come back: from
/// `defaultCountDownAmount` to 0, one a second, then it hides itself. From a count of 5 the game runs at
/// 0.001 of its speed; at 0 full speed comes back, unless the match has ended meanwhile. A pause screen
/// holds the count.
class TDMPlayerSpawnHandler : public Behaviour {
  TPS_TYPE(TDMPlayerSpawnHandler)
 public:
  static constexpr float kWaitingTimeScale = 0.001f;

  Ref<Label> timerText;
  int defaultCountDownAmount = 5;
  int countDown = 6;

  void OnEnable() override;
  Routine CountDownCounter();

 private:
  void Show();
};

}  // namespace tps
