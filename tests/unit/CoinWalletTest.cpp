// The coin counting animation and the first-run guest name.
#include <gtest/gtest.h>

#include <string>

#include "core/CoinCounter.h"
#include "core/GameplayStatistic.h"
#include "core/MMStatsHolder.h"
#include "core/SaveKeys.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"

namespace tps {
namespace {

// Each test gets its own in-memory store and world. The holder runs the counting routines and the
// label shows them, so the balance in the store and the text on screen can be checked apart.
class CoinWallet : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    store.OpenInMemory();
    SetPrefs(&store);
    holder = world.CreateGameObject("holder")->AddComponent<MMStatsHolder>();
    label = world.CreateGameObject("label")->AddComponent<Label>();
  }
  // The preferences pointer is global while the store belongs to the fixture, so it is dropped
  // before the store is destroyed.
  void TearDown() override { SetPrefs(nullptr); }
  // Rounds to whole frames of 1/60 s, so 0.05 s is 3 frames. A zero or negative time runs no
  // frame, which the zero-amount case below relies on.
  int Ticks(double seconds) {
    int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) world.Frame(1.0 / 60);
    return frames;
  }
  SettingsStore store;
  World world;
  MMStatsHolder* holder = nullptr;
  Label* label = nullptr;
};

struct CountCase {
  int amount;
  const char* shownBefore;
  const char* shownAfter;
  double seconds;  // real time the count takes
};

TEST_F(CoinWallet, AddBooksAtOnceAndCountsTheLabelUpInTenthSteps) {
  const CountCase cases[] = {
      {500, "1200", "1700", 0.5},  // 10 ticks of 50
      {25, "0", "26", 0.65},       // step 2, 13 ticks: the label overshoots, the balance does not
      {0, "40", "40", 0},          // nothing to count
      {7, "10", "17", 0.05},       // under 10: one tick of the whole amount, so it ends
  };
  for (const CountCase& c : cases) {
    // The balance starts at 1000 whatever the label says: the count starts from the label's own
    // text, not from the store.
    store.SetInt(keys::kHaveCoins, 1000);
    label->text = c.shownBefore;
    holder->StartRoutine(holder->AddTotalCoins(c.amount, label));
    EXPECT_EQ(store.GetInt(keys::kHaveCoins), 1000 + c.amount) << "booked before the first tick";
    // Stops one tick early. For 500 that is 0.45 s, when the label must still be short of 1700.
    Ticks(c.seconds - 0.05);
    // Left out for the zero amount, whose text is the same before and after, and for 7, where no
    // frame has run yet.
    if (c.amount > 0 && c.seconds > 0.05) {
      EXPECT_NE(label->text, c.shownAfter) << c.amount;
    }
    // The last tick plus 0.2 s of slack, time in which a routine that failed to end would move the
    // label past its final value.
    Ticks(0.05 + 0.2);
    EXPECT_EQ(label->text, c.shownAfter) << c.amount;
    EXPECT_EQ(world.Routines().Count(), 0u) << c.amount << " must end";
  }
}

TEST_F(CoinWallet, DeductCountsDownOnTheHolderAndBooksNothing) {
  store.SetInt(keys::kHaveCoins, 250);
  label->text = "500";
  // Called directly, not through StartRoutine: it starts its own count. The balance is already 250
  // here, so a second booking would leave 0.
  holder->ReductAmountM(250, label);
  Ticks(0.5);
  EXPECT_EQ(label->text, "250");
  EXPECT_EQ(store.GetInt(keys::kHaveCoins), 250);
}

TEST_F(CoinWallet, ALabelThatIsNotANumberEndsTheCountButKeepsTheCoins) {
  store.SetInt(keys::kHaveCoins, 0);
  // The comma keeps the text from being read as a number.
  label->text = "1,200";
  holder->StartRoutine(holder->AddTotalCoins(500, label));
  Ticks(1);
  EXPECT_EQ(label->text, "1,200");
  EXPECT_EQ(store.GetInt(keys::kHaveCoins), 500);
  EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(CoinWallet, ACountStopsWhenItsBehavioursObjectIsDeactivated) {
  label->text = "0";
  holder->StartRoutine(holder->AddTotalCoins(100, label));
  Ticks(0.1);
  // Two ticks of 10 have run by now. The second that follows would be long enough for the other
  // eight.
  holder->gameObject().SetActive(false);
  Ticks(1);
  EXPECT_EQ(label->text, "20");
}

TEST_F(CoinWallet, CountsRunOnRealTimeUnderAPausedScreen) {
  // On scaled time the half-second count would need 50000 s.
  Time::SetTimeScale(0.00001f);
  label->text = "0";
  holder->StartRoutine(holder->AddTotalCoins(100, label));
  Ticks(0.5);
  EXPECT_EQ(label->text, "100");
}

TEST(FirstRunReset, GuestNamesHaveThreeToSevenDigitsInRange) {
  Log::SetEcho(false);
  SettingsStore store;
  store.OpenInMemory();
  SetPrefs(&store);
  World world;
  auto* reset = world.CreateGameObject("reset")->AddComponent<GameplayStatistic>();
  for (uint32_t seed = 0; seed < 500; ++seed) {
    Random::Seed(seed);
    // Empties the store so that each seed meets a first run with no name saved.
    store.DeleteAll();
    reset->Reset();
    std::string name = store.GetString(keys::kPlayerName);
    ASSERT_EQ(name.rfind("Guest_", 0), 0u) << name;
    std::string digits = name.substr(6);
    // The length is tested first, so an empty string is never indexed.
    ASSERT_TRUE(digits.size() >= 3 && digits.size() <= 7 && digits[0] != '0') << name;
    long n = std::stol(digits);
    ASSERT_TRUE(n >= 111 && n < 1235456) << name;
  }
  SetPrefs(nullptr);
}

}  // namespace
}  // namespace tps
