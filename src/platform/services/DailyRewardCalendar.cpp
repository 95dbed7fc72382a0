/*
 * Works out which reward day is due from the saved day and date of the last claim, and records
 * each new claim. ClaimableDay picks the day and CanClaimNow decides whether it can be taken yet;
 * Claim combines them, pays through the handler and then saves. The run lives in the settings,
 * while rewards, handler and window flags live in memory and are all that Reset clears.
 */
#include "platform/services/DailyRewardCalendar.h"

#include <cassert>
#include <string>

#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/services/StoredSeconds.h"
#include "platform/store/Prefs.h"

namespace tps {
namespace {

constexpr const char* kDayKey = "daily.day";    // the day last claimed, 1..N
constexpr const char* kDateKey = "daily.date";  // local date of the last claim, in days since 1970
constexpr const char* kTimeKey = "daily.time";  // UTC seconds of the last claim, as text

std::vector<DailyReward> DefaultRewards() {
  return {{1, 50, ""}, {2, 100, ""}, {3, 150, ""}, {4, 200, ""}, {5, 250, ""}, {6, 300, ""}, {7, 400, ""}};
}

struct CalendarState {
  std::vector<DailyReward> rewards = DefaultRewards();
  DailyRewardCalendar::ClaimHandler handler;
  bool open = false;
  bool rewardPanel = false;
  bool stayOpen = false;
  bool warnedBadDay = false;
};

CalendarState& State() {
  static CalendarState state;
  return state;
}

int Today() {
  DateTime now = Device::Now();
  // The local date is converted as if it were midnight UTC, so the division is exact and the
  // number steps by one at local midnight.
  return static_cast<int>(Device::ToUnixSeconds(DateTime{now.year, now.month, now.day}) / 86400);
}

bool HasClaimed() {
  return Prefs().HasKey(kDateKey);
}

// The day last claimed, or 0 when the saved value is outside the list (warned about once).
int LastClaimedDay() {
  CalendarState& s = State();
  int day = Prefs().GetInt(kDayKey, 0);
  // A shorter list can strand a saved day: 9 is outside seven days, and the 0 returned below makes
  // ClaimableDay answer 1.
  if (day >= 1 && day <= static_cast<int>(s.rewards.size())) return day;
  if (!s.warnedBadDay) {
    s.warnedBadDay = true;
    Log::Warning("daily: \"" + std::string(kDayKey) + "\" in " + Prefs().File().string() + " holds " +
                 std::to_string(day) + ", not a day of the " + std::to_string(s.rewards.size()) +
                 "-day calendar; the run starts again at day 1");
  }
  return 0;
}

}  // namespace

void DailyRewardCalendar::SetRewards(std::vector<DailyReward> rewards) {
  assert(!rewards.empty() && "DailyRewardCalendar::SetRewards needs at least one day");
  // RewardFor and Claim index with day - 1, so position i must hold day i + 1.
  for (size_t i = 0; i < rewards.size(); ++i)
    assert(rewards[i].day == static_cast<int>(i) + 1 &&
           "DailyRewardCalendar::SetRewards: days go 1, 2, 3...");
  State().rewards = std::move(rewards);
}

const std::vector<DailyReward>& DailyRewardCalendar::Rewards() {
  return State().rewards;
}

const DailyReward* DailyRewardCalendar::RewardFor(int day) {
  const auto& rewards = State().rewards;
  return day >= 1 && day <= static_cast<int>(rewards.size()) ? &rewards[day - 1] : nullptr;
}

void DailyRewardCalendar::SetClaimHandler(ClaimHandler handler) {
  State().handler = std::move(handler);
}

int DailyRewardCalendar::ClaimableDay() {
  if (!HasClaimed()) return 1;
  int last = LastClaimedDay();
  if (last == 0) return 1;
  // A missed day (or more) breaks the run; today (claimed) and a clock set back show the next day.
  if (Today() > Prefs().GetInt(kDateKey) + 1) return 1;
  // In a seven-day list, 3 gives 3 % 7 + 1 = 4 and 7 gives 0 + 1 = 1.
  return last % static_cast<int>(State().rewards.size()) + 1;
}

bool DailyRewardCalendar::CanClaimNow() {
  // A clock set back gives a date not above the saved one, so nothing can be claimed until that
  // date has passed.
  return !HasClaimed() || Today() > Prefs().GetInt(kDateKey);
}

std::optional<int64_t> DailyRewardCalendar::LastClaimTime() {
  return ReadStoredSeconds(kTimeKey);
}

bool DailyRewardCalendar::Claim() {
  if (!CanClaimNow()) return false;
  CalendarState& s = State();
  const int day = ClaimableDay();
  // A copy, so the handler may replace the list while it holds the reward.
  const DailyReward reward = s.rewards[day - 1];
  Log::Info("daily: claim " + std::to_string(day));
  // Runs before anything is stored: the handler still sees the old run, and if it throws, the day
  // stays unclaimed.
  if (s.handler) s.handler(reward);
  SettingsStore& store = Prefs();
  store.SetInt(kDayKey, day);
  store.SetInt(kDateKey, Today());
  WriteStoredSeconds(kTimeKey, Device::UnixSeconds());
  store.Save();
  s.rewardPanel = true;
  return true;
}

void DailyRewardCalendar::Open() {
  State().open = true;
}

void DailyRewardCalendar::Close() {
  State().open = false;
  State().rewardPanel = false;
}

bool DailyRewardCalendar::IsOpen() {
  return State().open;
}

bool DailyRewardCalendar::IsRewardPanelShowing() {
  return State().rewardPanel;
}

void DailyRewardCalendar::CloseRewardPanel() {
  CalendarState& s = State();
  s.rewardPanel = false;
  // Without stayOpen, closing the panel closes the whole calendar.
  if (!s.stayOpen) s.open = false;
}

void DailyRewardCalendar::SetStayOpen(bool stayOpen) {
  State().stayOpen = stayOpen;
}

bool DailyRewardCalendar::StayOpen() {
  return State().stayOpen;
}

void DailyRewardCalendar::Reset() {
  State() = CalendarState{};
}

}  // namespace tps
