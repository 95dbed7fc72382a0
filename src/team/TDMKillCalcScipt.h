#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tps {

class Label;

/// The points that float up on the player's kills: "50+" when it shows, 50 more for each further kill
/// while it shows, hidden 1.5 s after the latest.
class TDMKillCalcScipt : public Behaviour {
  TPS_TYPE(TDMKillCalcScipt)
 public:
  static constexpr double kShowSeconds = 1.5;

  int defaultAmount = 50;
  Ref<Label> damagePointTM;
  int gainPoints = 0;

  void OnEnable() override;
  void OnDisable() override;
  void InCreaseDamagepoint();
  void AutoDisableText();

 private:
  void Show();
};

}  // namespace tps
