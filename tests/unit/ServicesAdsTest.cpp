// The house ads: real-time timers on the stepped clock, the listeners, and the log lines scripts look for.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/services/AdService.h"
#include "platform/services/DeviceServices.h"
#include "platform/time/Time.h"

namespace tps {
namespace {

// These tests step a world by sixtieths of a second and check when ads open, become ready and
// finish. The ad timers follow real time, so the tests slow or stop the game clock and then count
// frames on either side of each limit. Results are read from the AdService state, from listeners
// that collect placements, and from the exact log lines. The service starts and stops with every
// test, so listeners and ads do not carry over.
class ServicesAds : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    DeviceServices::Start({});
  }
  // One test stops the services itself, so this may be the second Stop in a row.
  void TearDown() override { DeviceServices::Stop(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(1.0 / 60);
  }
  World world;
};

TEST_F(ServicesAds, InterstitialClosesAfterTwoRealSecondsWhateverTheTimeScale) {
  std::vector<int> closed;
  AdService::AddInterstitialClosedListener([&](int placement) { closed.push_back(placement); });
  // At this scale 120 frames move the game clock by about 0.00002 seconds. An ad timed by that
  // clock would not close during the test.
  Time::SetTimeScale(0.00001f);
  AdService::ShowInterstitial(3);
  AdService::ShowInterstitial(4);
  EXPECT_TRUE(Log::Contains("ads: interstitial 3"));
  EXPECT_EQ(AdService::InterstitialPlacement(), 3) << "a second full-screen ad does not replace the first";

  // 119 frames are about 1.98 seconds, just short of the limit, and the one frame after the checks
  // completes the two seconds.
  Frames(119);
  EXPECT_FALSE(AdService::CanCloseInterstitial());
  EXPECT_FALSE(AdService::CloseInterstitial());
  EXPECT_TRUE(AdService::IsInterstitialShowing());
  Frames(1);
  EXPECT_LT(Time::time(), 0.001) << "the game clock hardly moved";
  EXPECT_TRUE(AdService::CanCloseInterstitial());
  EXPECT_TRUE(AdService::CloseInterstitial());
  EXPECT_FALSE(AdService::IsInterstitialShowing());
  // One entry shows that the listener heard of one closing, and that the ignored placement 4 was
  // not kept for later.
  EXPECT_EQ(closed, std::vector<int>{3});
  EXPECT_TRUE(Log::Contains("ads: interstitial closed 3"));
}

TEST_F(ServicesAds, RewardedLoadsPlaysFiveRealSecondsAndTellsTheListeners) {
  Time::SetTimeScale(0.f);
  const int errorsBefore = Log::ErrorCount();
  std::vector<int> completed, removed;
  // This listener is added before the others, so its exception comes while the next one is still
  // waiting to be told.
  AdService::AddRewardedCompletedListener([](int) { throw std::runtime_error("coins label gone"); });
  AdService::AddRewardedCompletedListener([&](int placement) { completed.push_back(placement); });
  // Adding returns a handle, which is passed straight on to RemoveListener. The list it would fill
  // must stay empty.
  AdService::RemoveListener(
      AdService::AddRewardedCompletedListener([&](int placement) { removed.push_back(placement); }));

  EXPECT_FALSE(AdService::ShowRewarded(0)) << "nothing loaded";
  AdService::LoadRewarded(0);
  EXPECT_TRUE(Log::Contains("ads: rewarded load 0"));
  Frames(15);
  AdService::LoadRewarded(0);  // loading again must not push the ready time back
  // Loading takes half a second, or 30 frames. After 15 + 14 = 29 the video is not ready, and one
  // more frame makes it so; had the second call restarted the wait, it would have taken until
  // frame 45.
  Frames(14);
  EXPECT_FALSE(AdService::IsRewardedAvailable(0));
  Frames(1);
  EXPECT_TRUE(AdService::IsRewardedAvailable(0));
  EXPECT_FALSE(AdService::IsRewardedAvailable(1));

  ASSERT_TRUE(AdService::ShowRewarded(0));
  EXPECT_TRUE(Log::Contains("ads: rewarded show 0"));
  EXPECT_FALSE(AdService::IsRewardedAvailable(0)) << "a video plays once";
  EXPECT_DOUBLE_EQ(AdService::RewardedSecondsLeft(), 5.0);
  // Five seconds are 300 frames, so after 299 the video still plays and nobody has been told.
  Frames(299);
  EXPECT_TRUE(AdService::IsRewardedShowing());
  EXPECT_TRUE(completed.empty());
  Frames(1);
  EXPECT_FALSE(AdService::IsRewardedShowing());
  EXPECT_EQ(completed, std::vector<int>{0}) << "a failing listener does not stop the others";
  EXPECT_TRUE(removed.empty());
  EXPECT_EQ(Log::ErrorCount() - errorsBefore, 1);
  EXPECT_TRUE(Log::Contains("ads: a listener of rewarded completed 0 failed: coins label gone"));
  // Ten more seconds pass to show that the reward is not given a second time.
  Frames(600);
  EXPECT_EQ(completed.size(), 1u);
}

TEST_F(ServicesAds, EveryCallWritesItsLineAndAnAbsentServiceDoesNothing) {
  AdService::Initialize(true);
  AdService::ShowBanner();
  EXPECT_TRUE(AdService::IsBannerShowing());
  AdService::HideBanner();
  EXPECT_FALSE(AdService::IsBannerShowing());
  GameObject* slot = world.CreateGameObject("NativeSlot");
  AdService::ShowNative(2, slot);
  AdService::ShowIcon(1, slot, 3, true);
  ASSERT_EQ(AdService::IconAds().size(), 1u);
  EXPECT_EQ(AdService::IconAds()[0].animationType, 3);
  AdService::HideIcon(1, slot);
  EXPECT_TRUE(AdService::IconAds().empty());
  // The whole log is compared, so an extra line or a changed order fails as well. Scripts rely on
  // these texts.
  EXPECT_EQ(Log::Lines(),
            (std::vector<std::string>{"ads: init consent=1", "ads: banner show", "ads: banner hide",
                                      "ads: native 2", "ads: icon 1", "ads: icon hide 1"}));
  Destroy(slot);
  Frames(2);
  // Nothing hid the native ad, so the destroyed slot is what removed it.
  EXPECT_TRUE(AdService::NativeAds().empty()) << "an ad leaves with its anchor";

  DeviceServices::Stop();
  Log::Clear();
  EXPECT_FALSE(AdService::IsPresent());
  AdService::ShowBanner();
  AdService::ShowInterstitial(3);
  EXPECT_FALSE(AdService::IsBannerShowing());
  EXPECT_FALSE(AdService::IsInterstitialShowing());
  // Several calls were made without a service, yet the notice is written once.
  EXPECT_EQ(Log::Lines(),
            std::vector<std::string>{"ads: the ad service is not running; ad calls do nothing"});
}

}  // namespace
}  // namespace tps
