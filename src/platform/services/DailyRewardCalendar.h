#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/services/DailyReward.h"

namespace tps {

/// The daily-reward calendar: one claim a calendar day (the device's local date). Claims on consecutive
/// days walk through the list, day 1, 2, 3...; after the last day the next claim is day 1 again. A day
/// without a claim breaks the run and the next claim is day 1. The game pays through its claim handler;
/// the calendar keeps its run in the saved settings under "daily." keys and saves them at each claim.
class DailyRewardCalendar {
 public:
  using ClaimHandler = std::function<void(const DailyReward& reward)>;

  /// The rewards, days 1..N in order (the default list is seven days of coins).
  static void SetRewards(std::vector<DailyReward> rewards);
  /// The rewards, day 1 first.
  static const std::vector<DailyReward>& Rewards();
  /// The reward of `day`, or null outside 1..N.
  static const DailyReward* RewardFor(int day);
  /// The game's handler, called with the day's reward at each claim.
  static void SetClaimHandler(ClaimHandler handler);

  /// The day the next claim gives (1-based): after a claim today, tomorrow's day.
  static int ClaimableDay();
  /// True when nothing has been claimed yet on today's local date.
  static bool CanClaimNow();
  /// UTC seconds of the last claim, empty before the first.
  static std::optional<int64_t> LastClaimTime();
  /// Claims today's reward: the handler pays it (it may read ClaimableDay, still the day paid), then the
  /// run is recorded, the settings saved and the reward panel shown. False when today's is claimed.
  static bool Claim();

  /// Opens the calendar's window (state for a UI to draw).
  static void Open();
  /// Closes the window and its reward panel.
  static void Close();
  /// True while the window is open.
  static bool IsOpen();
  /// True from a claim until its reward panel is closed.
  static bool IsRewardPanelShowing();
  /// Closes the reward panel, and the calendar with it unless it stays open.
  static void CloseRewardPanel();
  /// Whether the calendar stays open after its reward panel closes (default false).
  static void SetStayOpen(bool stayOpen);
  /// True when the calendar stays open after its reward panel closes.
  static bool StayOpen();

  /// Default rewards, no handler, closed; the saved run stays.
  static void Reset();
};

}  // namespace tps
