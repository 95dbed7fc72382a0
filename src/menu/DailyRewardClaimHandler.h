#pragma once
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Label;
struct DailyReward;

/// Pays the daily-reward calendar's claims: coins or a daily gun by the claimed day, and the day's
/// amount into the running reward total.
class DailyRewardClaimHandler : public Behaviour {
  TPS_TYPE(DailyRewardClaimHandler)
 public:
  Ref<Label> coinsCounter;
  Ref<AudioSource> coinsound;
  /// The calendar's reward amounts, day 1 first; given to the calendar when the handler is activated.
  std::vector<int> rewardAmounts;
  /// The calendar's window, hidden when it closes, and its reward panel, shown after a claim.
  GameObjectRef calendarPanel, rewardPanel;
  /// One mark per day, day 1 first: shown on the days already claimed in the running series.
  std::vector<GameObjectRef> dayClaimedMarks;

  void OnEnable() override;

  /// The calendar's claim button.
  void BtnOnClaimRewardClick();
  /// Closes the reward panel (the calendar stays open only when it is set to).
  void BtnOnCloseRewardPanelClick();
  /// Closes the calendar.
  void BtnOnCloseCalendarClick();

  /// Shows the marks of the days claimed so far in the series.
  void ShowClaimedDays();

  /// What a claim of `day` pays, with that day's `amount`.
  void Pay(int day, int amount);
};

}  // namespace tps
