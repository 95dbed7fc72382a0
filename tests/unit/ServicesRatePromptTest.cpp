// The rate prompt's rule: the fifth custom event since it last showed, never twice within three days.
#include <gtest/gtest.h>

#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/services/RatePrompt.h"
#include "platform/store/Prefs.h"

namespace tps {
namespace {

// Runs the prompt on an in-memory store and a fixed clock, so a test controls both halves of the
// rule: Events adds custom events and Later moves the time.
class ServicesRatePrompt : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    store.OpenInMemory();
    SetPrefs(&store);
    Device::SetNow(*Device::ParseDateTime("2026-03-02T10:00:00"));
  }
  void TearDown() override {
    RatePrompt::Reset();
    Device::ClearFixedNow();
    // The global prefs pointer must not outlast the store it points to, which is destroyed with
    // the fixture.
    SetPrefs(nullptr);
  }
  static void Events(int n) {
    for (int i = 0; i < n; ++i) RatePrompt::CustomEvent();
  }
  static void Later(double seconds) { Device::AdvanceFixedClock(seconds); }
  SettingsStore store;
};

TEST_F(ServicesRatePrompt, ShowsAtTheFifthEventAndNotAgainWithinThreeDays) {
  Events(4);
  EXPECT_FALSE(RatePrompt::ShowIfDue());
  Events(1);
  EXPECT_TRUE(RatePrompt::ShowIfDue());
  EXPECT_TRUE(RatePrompt::IsShowing());
  EXPECT_TRUE(Log::Contains("rate: shown"));
  RatePrompt::Answer(RateAnswer::Later);
  EXPECT_FALSE(RatePrompt::IsShowing());

  // Events count while the waiting time still runs, so after these five only time is missing. At
  // 259199 seconds the prompt stays hidden, and at 259200, exactly three days, it shows.
  Events(5);
  Later(3 * 86400 - 1);
  EXPECT_FALSE(RatePrompt::ShowIfDue()) << "a second short of three days";
  Later(1);
  EXPECT_TRUE(RatePrompt::ShowIfDue());
  RatePrompt::Answer(RateAnswer::Later);
  // Now the time is long past and only the events are short, which tests the other half alone.
  Later(10 * 86400);
  Events(4);
  EXPECT_FALSE(RatePrompt::ShowIfDue()) << "each showing needs five new events";
  Events(1);
  EXPECT_TRUE(RatePrompt::ShowIfDue());
  RatePrompt::Answer(RateAnswer::Never);
  Later(10 * 86400);
  Events(5);
  EXPECT_FALSE(RatePrompt::ShowIfDue()) << "never means never";

  for (const std::string& key : store.Keys()) EXPECT_TRUE(key.starts_with("rate.")) << key;
  // The refusal lives in the store with the prompt's other state, so the wipe removes it, and five
  // events are enough with no wait.
  store.DeleteAll();
  Events(5);
  EXPECT_TRUE(RatePrompt::ShowIfDue()) << "the game's full wipe starts the prompt afresh";
}

TEST_F(ServicesRatePrompt, RatingOpensTheStoreLinkAndEndsTheAsking) {
  RatePrompt::SetStoreLink("https://example.com/store/tps");
  Events(5);
  ASSERT_TRUE(RatePrompt::ShowIfDue());
  RatePrompt::Answer(RateAnswer::Rate);
  EXPECT_TRUE(Log::Contains("url: https://example.com/store/tps"));
  // Both conditions are met again here, so only the earlier Rate answer can keep the prompt
  // hidden.
  Later(30 * 86400);
  Events(5);
  EXPECT_FALSE(RatePrompt::ShowIfDue());
}

}  // namespace
}  // namespace tps
