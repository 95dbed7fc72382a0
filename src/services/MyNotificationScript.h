#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/device/Device.h"
#include "services/NotifParam.h"

namespace tps {

/// The game's return reminders: the first time the app goes to the background (or, on a desktop, is
/// closed) it schedules, once per installation, the one-shot reminders of the scene and two weekly
/// ones, Friday and Saturday at 18:00 local time.
class MyNotificationScript : public Behaviour {
  TPS_TYPE(MyNotificationScript)
 public:
  bool inTesting = false;
  bool triggerCustomNotification = false;
  std::vector<std::string> SmiliesStr;
  std::string GameName;
  std::vector<Ref<NotifParam>> notification;
  std::string repeatNotificationTxt;

  static constexpr const char* kFirstTimeKey = "isFirstTime1";
  static constexpr const char* kLargeIcon = "icon_0";
  /// 24 hours and 1 minute.
  static constexpr int64_t kDailyRepeatSeconds = 24 * 3600 + 60;
  static constexpr int64_t kWeeklyRepeatSeconds = 7 * 24 * 3600;

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void TriggerNotifcation(std::string title, std::string Notiftext, float hours, bool repeat);
  void TriggerNotficationWeekend(std::string day, const DateTime& dt);
  void TriggerNotficationDaily();
  void CancelAll();
  /// What the first pause does: the whole schedule, once per installation.
  void ScheduleReminders();

  /// The channel id of `hours`: its shortest text ("24", "1.5").
  static std::string ChannelOf(float hours);
  /// The emoji of each `Simlies` value, in order.
  static const std::vector<std::string>& EmojiTable();

 private:
  static void RegisterChannel(const std::string& id);
  void Prepare();
  int64_t Now() const;
};

}  // namespace tps
