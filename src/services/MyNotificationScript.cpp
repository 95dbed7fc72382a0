/*
 * Schedules local notifications and makes sure the main set goes out only once. Pausing, or
 * quitting on a desktop, leads to ScheduleReminders, which checks a saved flag, sends the scene's
 * own reminders through TriggerNotifcation and then looks for the coming Friday and Saturday. Each
 * trigger method registers its channel before scheduling on it, and inTesting swaps the real times
 * for a few seconds.
 */
#include "services/MyNotificationScript.h"

#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/device/NumberText.h"
#include "platform/reflect/Reflect.h"
#include "platform/services/NotificationService.h"
#include "platform/store/Prefs.h"

namespace tps {
namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;
// These are compared with DateTime::dayOfWeek; 5 and 6 fit a week counted from Sunday as 0.
constexpr int kFriday = 5;
constexpr int kSaturday = 6;

}  // namespace

TPS_REFLECT(MyNotificationScript, Behaviour) {
  using S = MyNotificationScript;
  type.Field("inTesting", &S::inTesting)
      .Field("triggerCustomNotification", &S::triggerCustomNotification)
      .Field("SmiliesStr", &S::SmiliesStr)
      .Field("GameName", &S::GameName)
      .Field("notification", &S::notification)
      .Field("repeatNotificationTxt", &S::repeatNotificationTxt)
      .Operation("TriggerNotifcation", &S::TriggerNotifcation)
      .Operation("TriggerNotficationDaily", &S::TriggerNotficationDaily)
      .Operation("CancelAll", &S::CancelAll)
      .Operation("ScheduleReminders", &S::ScheduleReminders);
}

const std::vector<std::string>& MyNotificationScript::EmojiTable() {
  // The position is the enum value, so a new Simlies value needs its emoji at the same index; the
  // 13 entries cover values 0 to 12.
  static const std::vector<std::string> table{
      "\U0001F600", "\U0001F62E", "\U0001F44D", "\U0001F3CE", "\U0001F916", "\U0001F3C6", "\U0001F40D",
      "\U0001F41D", "\U0001F3CD", "\U0001F52B", "\U0001F6E9", "\U0001F60D", "\U0001F381"};
  return table;
}

void MyNotificationScript::Prepare() {
  // Only empty fields are filled, so values from the scene win and calling this twice changes
  // nothing.
  if (SmiliesStr.empty()) SmiliesStr = EmojiTable();
  if (GameName.empty()) GameName = Device::ProductName();
}

void MyNotificationScript::Start() {
  Prepare();
  // Kept across scene loads (the first scene holds it, and it is loaded once).
  DontDestroyOnLoad(&gameObject().Root());
}

void MyNotificationScript::OnApplicationPause(bool paused) {
  if (paused) ScheduleReminders();
}

void MyNotificationScript::OnApplicationQuit() {
  // A desktop player often closes the window without ever minimising it.
  if (Device::IsDesktop()) ScheduleReminders();
}

int64_t MyNotificationScript::Now() const {
  return Device::UnixSeconds();
}

std::string MyNotificationScript::ChannelOf(float hours) {
  return ShortestFloatText(hours);
}

void MyNotificationScript::RegisterChannel(const std::string& id) {
  NotificationService::RegisterChannel(id, "Default Channel", "Generic notifications", 4);
}

void MyNotificationScript::ScheduleReminders() {
  if (!triggerCustomNotification || Prefs().GetInt(kFirstTimeKey) != 0) return;
  // Written before the scheduling, so a pause followed by a quit does not queue the set twice.
  // When triggerCustomNotification is off the method returns earlier and the flag stays unwritten.
  Prefs().SetInt(kFirstTimeKey, 1);
  Prepare();  // a pause before the first frame still has the table and the name
  for (const Ref<NotifParam>& entry : notification) {
    const NotifParam* reminder = entry.Get();
    if (!reminder) continue;
    const size_t emoji = static_cast<size_t>(reminder->smily);
    // A value outside the table adds no emoji; a negative one becomes a huge size_t and falls out
    // by the same test.
    const std::string smiley = emoji < SmiliesStr.size() ? SmiliesStr[emoji] : std::string();
    TriggerNotifcation(reminder->titleTxt, reminder->notificationTxt + smiley, reminder->hours, false);
  }
  // The weekday of the local date: built on the local date, so Friday's reminder is on the player's
  // Friday at 18:00 wherever they live.
  const DateTime today = Device::Now();
  const int64_t midnight = Device::ToUnixSeconds({today.year, today.month, today.day, 0, 0, 0});
  // Seven days in a row hold each weekday once, so one Friday and one Saturday are found. For d =
  // 2 the offset is 172800 + 64800 = 237600 seconds after midnight.
  for (int d = 0; d < 7; ++d) {
    DateTime t = Device::FromUnixSeconds(midnight + d * kDay + 18 * kHour);
    if (t.dayOfWeek == kFriday) {
      TriggerNotficationWeekend("Friday", t);
      Log::Error("Friday Notfication " + Device::ToString(t));
    }
    if (t.dayOfWeek == kSaturday) {
      TriggerNotficationWeekend("Saturday", t);
      Log::Error("Saturday Notfication " + Device::ToString(t));
    }
  }
}

void MyNotificationScript::TriggerNotifcation(std::string title, std::string Notiftext, float hours,
                                              bool repeat) {
  // Reminders with equal hours share one channel, because the id is made from the hours alone.
  const std::string channel = ChannelOf(hours);
  RegisterChannel(channel);
  // Rounded to whole seconds: 1.5 hours gives 5400. In testing the hours are ignored and the
  // reminder fires after 15 seconds.
  const int64_t fire = inTesting ? Now() + 15 : Now() + static_cast<int64_t>(std::llround(hours * kHour));
  NotificationService::Schedule(channel, title, Notiftext, fire, repeat ? kDailyRepeatSeconds : 0,
                                kLargeIcon);
}

void MyNotificationScript::TriggerNotficationWeekend(std::string day, const DateTime& dt) {
  // The day name doubles as the channel id. In testing dt is unused, but the weekly repeat stays.
  RegisterChannel(day);
  if (inTesting)
    NotificationService::Schedule(day, GameName, repeatNotificationTxt, Now() + 10, kWeeklyRepeatSeconds,
                                  kLargeIcon);
  else
    NotificationService::ScheduleAtLocal(day, GameName, repeatNotificationTxt, dt, kWeeklyRepeatSeconds,
                                         kLargeIcon);
}

void MyNotificationScript::TriggerNotficationDaily() {
  RegisterChannel("channel_id");
  // First shown after 3 hours (10800 seconds), or 10 seconds in testing, then repeated every 86460
  // seconds.
  NotificationService::Schedule("channel_id", GameName, repeatNotificationTxt,
                                Now() + (inTesting ? 10 : 3 * kHour), kDailyRepeatSeconds, kLargeIcon);
}

// The saved flag is left as it is, so a later pause does not schedule the reminders again.
void MyNotificationScript::CancelAll() {
  NotificationService::CancelAll();
}

}  // namespace tps
