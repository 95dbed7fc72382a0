// The daily-reward calendar: one claim a local calendar day, runs of consecutive days, saved at once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/services/DailyRewardCalendar.h"
#include "platform/store/Prefs.h"

namespace tps {
namespace {

// These tests claim daily rewards on chosen dates and check which day is paid and what is stored.
// The calendar keeps its progress in the settings store given to SetPrefs, and dates come from the
// fixed device clock, so each test sets a time with At before it asks about claims. The claim
// handler records each payment in the paid list. The store is opened before the calendar uses it
// and is taken away again before it is closed.
class ServicesDailyReward : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    dir = std::filesystem::temp_directory_path() / ("tps-daily-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(store.Open(dir / "settings.db"));
    SetPrefs(&store);
    DailyRewardCalendar::SetClaimHandler([this](const DailyReward& reward) {
      paid.emplace_back(reward.day, reward.amount);
      // The handler runs inside Claim, so the calendar must not move on to the next day until the
      // handler has returned.
      EXPECT_EQ(DailyRewardCalendar::ClaimableDay(), reward.day) << "the handler still reads the day it pays";
    });
  }
  void TearDown() override {
    DailyRewardCalendar::Reset();
    Device::ClearFixedNow();
    // The global pointer is cleared first, so nothing can reach the store once it is closed.
    SetPrefs(nullptr);
    store.Close();
    std::filesystem::remove_all(dir);
  }
  // Local time, one hour ahead of UTC.
  static void At(const char* localTime) { Device::SetNow(*Device::ParseDateTime(localTime), 60); }
  std::filesystem::path dir;
  SettingsStore store;
  std::vector<std::pair<int, int>> paid;  // day, amount
};

TEST_F(ServicesDailyReward, ConsecutiveLocalDaysWalkTheListAndAMissedDayStartsAgain) {
  struct Step {
    const char* localTime;
    int day;  // the day a claim gives, 0: no claim possible
  };
  // The steps share one store and build on each other, so their order matters. The third is 23:10
  // on 03-02 in UTC, and a calendar counting UTC days would refuse it.
  const Step steps[] = {
      {"2026-03-02T23:30:00", 1}, {"2026-03-02T23:59:59", 0},  // same local date
      {"2026-03-03T00:10:00", 2},                              // next local date, though UTC is still 03-02
      {"2026-03-04T20:00:00", 3}, {"2026-03-05T08:00:00", 4},
      {"2026-03-06T08:00:00", 5}, {"2026-03-07T08:00:00", 6},
      {"2026-03-08T08:00:00", 7}, {"2026-03-09T08:00:00", 1},  // after the last day the list starts over
      {"2026-03-10T08:00:00", 2}, {"2026-03-12T08:00:00", 1},  // 03-11 was missed
  };
  std::vector<std::pair<int, int>> expected;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.localTime);
    At(step.localTime);
    EXPECT_EQ(DailyRewardCalendar::CanClaimNow(), step.day != 0);
    if (step.day == 0) {
      // A refused claim must also pay nothing; the comparison of paid with expected after the loop
      // would show an extra entry.
      EXPECT_FALSE(DailyRewardCalendar::Claim());
      continue;
    }
    EXPECT_EQ(DailyRewardCalendar::ClaimableDay(), step.day);
    ASSERT_TRUE(DailyRewardCalendar::Claim());
    expected.emplace_back(step.day, DailyRewardCalendar::RewardFor(step.day)->amount);
    EXPECT_EQ(DailyRewardCalendar::LastClaimTime(), Device::UnixSeconds());
  }
  EXPECT_EQ(paid, expected);
  // The last step claimed day 1, so day 2 is shown although it cannot be claimed before tomorrow.
  EXPECT_EQ(DailyRewardCalendar::ClaimableDay(), 2) << "claimed today: tomorrow's day shows";
}

TEST_F(ServicesDailyReward, AClaimPaysThroughTheHandlerAndIsSavedAtOnce) {
  // A list of two days replaces the seven-day one, which makes the stored 12 further down too
  // large.
  DailyRewardCalendar::SetRewards({{1, 10, ""}, {2, 1, "gun"}});
  At("2026-03-02T12:00:00");
  DailyRewardCalendar::Open();
  ASSERT_TRUE(DailyRewardCalendar::Claim());
  EXPECT_EQ(paid, (std::vector<std::pair<int, int>>{{1, 10}}));
  EXPECT_FALSE(store.HasPendingChanges()) << "written to the file without waiting for the frame's end";
  // A second store on the same file sees what has been written to disk, not what the first one
  // holds in memory.
  SettingsStore reader;
  reader.Open(dir / "settings.db");
  EXPECT_EQ(reader.GetInt("daily.day"), 1);
  EXPECT_TRUE(DailyRewardCalendar::IsRewardPanelShowing());
  DailyRewardCalendar::CloseRewardPanel();
  EXPECT_FALSE(DailyRewardCalendar::IsOpen()) << "the calendar closes with its panel unless it stays open";

  store.SetInt("daily.day", 12);  // a longer calendar of an older build
  At("2026-03-03T12:00:00");
  // The claim on 03-02 was yesterday, so an intact run would offer day 2. The stored 12 fits no
  // day of this calendar, and the run falls back to day 1 with a line in the log.
  EXPECT_EQ(DailyRewardCalendar::ClaimableDay(), 1);
  EXPECT_TRUE(Log::Contains("daily: \"daily.day\" in "));
  EXPECT_TRUE(Log::Contains("holds 12, not a day of the 2-day calendar; the run starts again at day 1"));
}

}  // namespace
}  // namespace tps
