#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Device.h"
#include "platform/services/NotificationProvider.h"

namespace tps {

/// Local notifications as the game calls them. Each call writes one log line (`notify: channel ID`,
/// `notify: schedule CHANNEL TITLE`, `notify: cancel all`) and is kept in a list that tests and scripts
/// read. Once started on a data folder the list is kept in `notifications.db` there, and a reminder
/// that comes due (while the game runs, or before its next start) is shown through the desktop's
/// notification service; with none reachable that is said once and the reminders wait. A phone's
/// service given to SetProvider receives every call instead and shows them itself.
class NotificationService {
 public:
  /// Registers a channel, or updates the one with the same id.
  static void RegisterChannel(std::string_view id, std::string_view name, std::string_view description,
                              int importance = 4);
  /// Schedules a notification on `channel` firing at `fireTime` (UTC seconds), then every `repeatSeconds`
  /// when that is above 0, and returns the id the service gave it; 0 (warned) when the channel is not
  /// registered. Fire times in the past are kept: what they do is the device's business.
  static int Schedule(std::string_view channel, std::string_view title, std::string_view text,
                      int64_t fireTime, int64_t repeatSeconds = 0, std::string_view largeIcon = {});
  /// The same at a local date and time; a repeat of whole days keeps that local time of day.
  static int ScheduleAtLocal(std::string_view channel, std::string_view title, std::string_view text,
                             const DateTime& localFireTime, int64_t repeatSeconds = 0,
                             std::string_view largeIcon = {});
  /// Cancels every notification of the app, scheduled or shown.
  static void CancelAll();

  /// What is scheduled, in the order it was scheduled.
  static const std::vector<Notification>& Scheduled();
  /// The registered channels, in the order they were first registered.
  static const std::vector<NotificationChannel>& Channels();

  /// The UTC seconds of a local date and time, with the device's present distance from UTC.
  static int64_t FireTimeAt(const DateTime& localTime);

  /// Keeps the schedule in `<dataFolder>/notifications.db` (an empty folder: memory only) and connects
  /// to the desktop's notification service; reminders already due are shown now.
  static void Start(const std::filesystem::path& dataFolder, bool desktop = true);
  /// Shows what has come due (each frame, and while the window sleeps in the background).
  static void Update();
  /// The next fire time after `fireTime` of a repeating notification.
  static int64_t NextFireTime(const Notification& notification, int64_t fireTime);
  /// Where the icon named `largeIcon` is, for the desktop: a picture file when there is one.
  static std::string IconPath(std::string_view largeIcon);
  /// How many were shown on the desktop since the start.
  static int ShownCount();

  /// A phone's service to forward to (null: none).
  static void SetProvider(std::unique_ptr<NotificationProvider> provider);
  /// Forgets channels, schedule and provider.
  static void Reset();
};

}  // namespace tps
