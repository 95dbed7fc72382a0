// Local notifications: channels, the schedule list, cancel all, and a phone's service behind them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/services/NotificationService.h"

namespace tps {
namespace {

// Stands in for a phone's notification service by writing down each call as a line of text. The
// lines go to a vector the fixture owns, because the provider itself is handed over to the service
// and the test keeps no pointer to it.
struct RecordingProvider : NotificationProvider {
  explicit RecordingProvider(std::vector<std::string>& calls) : calls(calls) {}
  void RegisterChannel(const NotificationChannel& channel) override {
    calls.push_back("channel " + channel.id);
  }
  void Schedule(const Notification& n) override { calls.push_back("schedule " + std::to_string(n.id)); }
  void CancelAll() override { calls.push_back("cancel"); }
  std::vector<std::string>& calls;
};

class ServicesNotifications : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    NotificationService::SetProvider(std::make_unique<RecordingProvider>(calls));
  }
  void TearDown() override {
    // The provider given away in SetUp holds a reference to calls, so the service is reset while
    // that vector still exists.
    NotificationService::Reset();
    Device::ClearFixedNow();
  }
  std::vector<std::string> calls;
};

TEST_F(ServicesNotifications, ScheduledOnRegisteredChannelsUntilCancelled) {
  // With the clock fixed at noon the fire times can be worked out exactly: 18:00 the same day is 6
  // * 3600 = 21600 seconds later.
  Device::SetNow(*Device::ParseDateTime("2026-03-06T12:00:00"), 120);
  NotificationService::RegisterChannel("24", "Default Channel", "Generic notifications");
  NotificationService::RegisterChannel("Friday", "Default Channel", "Generic notifications");
  // A known id updates its channel in place, so there are still two channels and index 0 has the
  // new name. The provider is told again all the same, hence the second "channel 24" in the
  // expected calls.
  NotificationService::RegisterChannel("24", "Renamed", "Generic notifications");
  ASSERT_EQ(NotificationService::Channels().size(), 2u);
  EXPECT_EQ(NotificationService::Channels()[0].name, "Renamed");

  const int64_t evening = NotificationService::FireTimeAt(*Device::ParseDateTime("2026-03-06T18:00:00"));
  EXPECT_EQ(evening, Device::UnixSeconds() + 6 * 3600);
  int first = NotificationService::Schedule("24", "Come back", "Coins wait", Device::UnixSeconds() + 86400);
  int second = NotificationService::Schedule("Friday", "Weekend", "Play", evening, 7 * 86400, "icon_0");
  // A refused notification returns 0 instead of an id and leaves a log line. It reaches neither
  // the schedule list, which holds two entries below, nor the provider.
  EXPECT_EQ(NotificationService::Schedule("nope", "Lost", "", evening), 0);
  EXPECT_TRUE(Log::Contains("notify: channel \"nope\" is not registered, so \"Lost\" was not scheduled"));
  EXPECT_NE(first, second);

  const std::vector<Notification>& scheduled = NotificationService::Scheduled();
  ASSERT_EQ(scheduled.size(), 2u);
  EXPECT_EQ(scheduled[1].id, second);
  EXPECT_EQ(scheduled[1].repeatSeconds, 7 * 86400);
  EXPECT_EQ(scheduled[1].largeIcon, "icon_0");
  EXPECT_TRUE(Log::Contains("notify: channel Friday"));
  EXPECT_TRUE(Log::Contains("notify: schedule 24 Come back"));

  NotificationService::CancelAll();
  EXPECT_TRUE(NotificationService::Scheduled().empty());
  EXPECT_TRUE(Log::Contains("notify: cancel all"));
  // The provider must hear the calls in this order, with the ids that Schedule returned and a
  // single cancel for both notifications.
  EXPECT_EQ(calls, (std::vector<std::string>{"channel 24", "channel Friday", "channel 24",
                                             "schedule " + std::to_string(first),
                                             "schedule " + std::to_string(second), "cancel"}));
}

}  // namespace
}  // namespace tps
