// The return reminders: what the first pause schedules, on which local day and hour, in test mode,
// once only; and the service's rules for late first times and local-date repeats.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/services/NotificationService.h"
#include "platform/store/Prefs.h"
#include "platform/store/SettingsStore.h"
#include "services/MyNotificationScript.h"

namespace tps {
namespace {

// Sets TZ for one test and puts the old one back.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    // The value is copied because setenv may invalidate the pointer that getenv returned. `had_`
    // tells a TZ that was unset from one that was set but empty, so the destructor can restore
    // either.
    if (const char* old = std::getenv("TZ")) old_ = old, had_ = true;
    setenv("TZ", zone, 1);
    // Makes the C library read the changed TZ.
    tzset();
  }
  ~ZoneScope() {
    if (had_)
      setenv("TZ", old_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::string old_;
  bool had_ = false;
};

class Reminders : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    store.OpenInMemory();
    SetPrefs(&store);
    NotificationService::Reset();
    GameObject* holder = world.CreateGameObject("Notifications");
    script = holder->AddComponent<MyNotificationScript>();
    script->triggerCustomNotification = true;
    script->repeatNotificationTxt = "Weekend battles";
    // Three one-shots, two of them with equal hours to show that they share a channel. With the
    // Friday and Saturday reminders, a full schedule holds five entries.
    for (float hours : {24.f, 1.5f, 24.f}) {
      auto* entry = world.CreateGameObject("Reminder", holder)->AddComponent<NotifParam>();
      entry->hours = hours;
      entry->titleTxt = "Back?";
      entry->notificationTxt = "Come back";
      entry->smily = Simlies::Gun;
      script->notification.emplace_back(entry);
    }
    world.Frame(1.0 / 60);  // its first frame: the emoji table and the name
  }
  // The service, the fixed clock and the prefs pointer are static and outlive the fixture. The
  // pointer has to be dropped before `store` is destroyed.
  void TearDown() override {
    NotificationService::Reset();
    Device::ClearFixedNow();
    SetPrefs(nullptr);
  }
  // The weekly reminder of `channel`, as a local date and time.
  DateTime Weekly(const std::string& channel) {
    // Returns the first match, so a test that schedules repeatedly must reset the service in
    // between.
    for (const Notification& n : NotificationService::Scheduled())
      if (n.channel == channel) return Device::UnixToLocal(n.fireTime);
    ADD_FAILURE() << "no reminder on " << channel;
    return {};
  }

  World world;
  SettingsStore store;
  MyNotificationScript* script = nullptr;
};

TEST_F(Reminders, FirstPauseSchedulesTheOneShotsAndTheWeekendOnceOnly) {
  // The zone comes before the clock, because the time given below is read as local time.
  ZoneScope zone("UTC0");
  Device::SetNowInZone(*Device::ParseDateTime("2026-12-24T10:00:00"));  // a Thursday
  script->OnApplicationPause(false);
  EXPECT_TRUE(NotificationService::Scheduled().empty()) << "coming back schedules nothing";
  script->OnApplicationPause(true);
  const auto& all = NotificationService::Scheduled();
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[0].channel, "24");
  EXPECT_EQ(all[1].channel, "1.5");
  EXPECT_EQ(all[2].channel, "24") << "equal hours share a channel";
  EXPECT_EQ(all[0].text, "Come back\U0001F52B") << "the emoji right after the text";
  EXPECT_EQ(all[0].fireTime, Device::UnixSeconds() + 24 * 3600);
  // 1.5 hours are 5400 seconds.
  EXPECT_EQ(all[1].fireTime, Device::UnixSeconds() + 5400);
  EXPECT_EQ(all[0].repeatSeconds, 0);
  EXPECT_EQ(all[0].largeIcon, "icon_0");
  EXPECT_EQ(Weekly("Friday"), (DateTime{2026, 12, 25, 18, 0, 0, 5}));
  EXPECT_EQ(Weekly("Saturday"), (DateTime{2026, 12, 26, 18, 0, 0, 6}));
  EXPECT_EQ(all[3].title, script->GameName);
  EXPECT_EQ(all[3].repeatSeconds, 7 * 24 * 3600);
  EXPECT_TRUE(Log::Contains("Friday Notfication 2026-12-25T18:00:00"));
  // Five reminders but four channels: "24", "1.5", "Friday" and "Saturday".
  EXPECT_EQ(NotificationService::Channels().size(), 4u);
  EXPECT_EQ(NotificationService::Channels()[0].name, "Default Channel");
  EXPECT_EQ(NotificationService::Channels()[0].description, "Generic notifications");
  EXPECT_EQ(NotificationService::Channels()[0].importance, 4);
  EXPECT_EQ(store.GetInt("isFirstTime1"), 1);

  script->OnApplicationPause(true);
  EXPECT_EQ(NotificationService::Scheduled().size(), 5u) << "a second pause schedules nothing";
  // Wiping the store removes the first-time mark but not what is already scheduled, so five more
  // entries make ten.
  store.DeleteAll();
  script->OnApplicationPause(true);
  EXPECT_EQ(NotificationService::Scheduled().size(), 10u) << "a wiped store allows one new schedule";
}

TEST_F(Reminders, FridayIsTheLocalFridayWhereverThePlayerLives) {
  struct Case {
    const char* zone;
    const char* now;  // local
    DateTime friday, saturday;
  };
  // In a POSIX TZ string the offset counts westwards, so "JST-9" is nine hours ahead of UTC and
  // "EST5" five behind. Friday 00:30 in Tokyo is therefore Thursday 15:30 UTC, and Thursday 22:00
  // in New York is Friday 03:00 UTC.
  const Case cases[] = {
      // Friday 00:30 in Tokyo is Thursday in UTC: the reminder is still tonight's.
      {"JST-9", "2026-12-25T00:30:00", {2026, 12, 25, 18, 0, 0, 5}, {2026, 12, 26, 18, 0, 0, 6}},
      // Thursday 22:00 in New York is Friday in UTC: the reminder is tomorrow's, not tonight's.
      {"EST5", "2026-12-24T22:00:00", {2026, 12, 25, 18, 0, 0, 5}, {2026, 12, 26, 18, 0, 0, 6}},
      // A Friday after 18:00: that week's has passed, so next Friday; Saturday is tomorrow.
      {"UTC0", "2026-12-25T19:00:00", {2027, 1, 1, 18, 0, 0, 5}, {2026, 12, 26, 18, 0, 0, 6}},
  };
  for (const Case& c : cases) {
    ZoneScope zone(c.zone);
    // Without this, Weekly would find the previous case's reminder first.
    NotificationService::Reset();
    store.DeleteAll();
    Device::SetNowInZone(*Device::ParseDateTime(c.now));
    script->ScheduleReminders();
    EXPECT_EQ(Weekly("Friday"), c.friday) << c.zone << " " << c.now;
    EXPECT_EQ(Weekly("Saturday"), c.saturday) << c.zone << " " << c.now;
  }
}

TEST_F(Reminders, TestModeFiresSoonKeepingTheRepeats) {
  ZoneScope zone("UTC0");
  Device::SetNowInZone(*Device::ParseDateTime("2026-12-24T10:00:00"));
  script->inTesting = true;
  script->ScheduleReminders();
  const int64_t now = Device::UnixSeconds();
  // A reference to the service's own list, so the daily reminder added further down shows up
  // through `all` without fetching it again.
  const auto& all = NotificationService::Scheduled();
  ASSERT_EQ(all.size(), 5u);
  // The one-shots come first in the list and the two weekly reminders after them; test mode gives
  // them delays of 15 and 10 seconds.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(all[i].fireTime, now + 15);
  for (size_t i = 3; i < 5; ++i) {
    EXPECT_EQ(all[i].fireTime, now + 10);
    EXPECT_EQ(all[i].repeatSeconds, 7 * 24 * 3600);
  }
  script->TriggerNotficationDaily();
  EXPECT_EQ(all.back().channel, "channel_id");
  EXPECT_EQ(all.back().fireTime, now + 10);
  EXPECT_EQ(all.back().repeatSeconds, 24 * 3600 + 60);
  script->CancelAll();
  EXPECT_TRUE(NotificationService::Scheduled().empty());
}

TEST_F(Reminders, SwitchedOffOrWithoutOneShotsSchedulesWhatTheSceneSays) {
  ZoneScope zone("UTC0");
  Device::SetNowInZone(*Device::ParseDateTime("2026-12-24T10:00:00"));
  script->triggerCustomNotification = false;
  script->OnApplicationPause(true);
  EXPECT_TRUE(NotificationService::Scheduled().empty());
  // A pause while switched off must not use up the first time, or the pause after switching on
  // would schedule nothing.
  EXPECT_EQ(store.GetInt("isFirstTime1"), 0);
  script->triggerCustomNotification = true;
  script->notification.clear();
  script->OnApplicationPause(true);
  EXPECT_EQ(NotificationService::Scheduled().size(), 2u) << "only the weekend";
}

TEST(ReminderChannels, AreTheShortestTextOfTheHours) {
  // Whole hours carry no decimal point, so 24 gives "24" rather than "24.0".
  EXPECT_EQ(MyNotificationScript::ChannelOf(24), "24");
  EXPECT_EQ(MyNotificationScript::ChannelOf(1.5f), "1.5");
  EXPECT_EQ(MyNotificationScript::ChannelOf(0.25f), "0.25");
}

TEST(ReminderRepeats, KeepTheirLocalHourOverADaylightSavingChange) {
  Log::SetEcho(false);
  // One hour ahead of UTC, two in summer, from the last Sunday of March to the last Sunday of
  // October. In 2027 summer time starts on 28 March, between the two Fridays compared here.
  ZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
  Device::SetNowInZone(*Device::ParseDateTime("2027-03-26T12:00:00"));  // Friday before the change
  NotificationService::Reset();
  NotificationService::RegisterChannel("Friday", "Default Channel", "Generic notifications");
  NotificationService::ScheduleAtLocal("Friday", "Game", "Weekend", {2027, 3, 26, 18, 0, 0}, 7 * 24 * 3600);
  const Notification& weekly = NotificationService::Scheduled().front();
  const int64_t next = NotificationService::NextFireTime(weekly, weekly.fireTime);
  EXPECT_EQ(Device::UnixToLocal(next), (DateTime{2027, 4, 2, 18, 0, 0, 5}));
  // 18:00 is 17:00 UTC before the change and 16:00 UTC after it, so the gap is 604800 - 3600 =
  // 601200 seconds. Adding a fixed week would ring at 19:00 local time.
  EXPECT_EQ(next - weekly.fireTime, 7 * 24 * 3600 - 3600) << "one hour less across the change";

  // A one-shot whose time has passed when it is scheduled is not shown late.
  EXPECT_EQ(NotificationService::Schedule("Friday", "Late", "x", Device::UnixSeconds() - 5), 0);
  // This test has no fixture to clean up after it, so it resets the service and the clock itself.
  NotificationService::Reset();
  Device::ClearFixedNow();
}

}  // namespace
}  // namespace tps
