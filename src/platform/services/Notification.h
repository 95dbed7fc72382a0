#pragma once
#include <cstdint>
#include <string>

namespace tps {

/// A channel notifications are sent on; the player can silence each channel on a phone.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 4;  // the service's scale: 4 is high (sound and a heads-up banner)
};

/// A local notification: what the player reads, when it fires and how often it comes back.
struct Notification {
  std::string channel;
  std::string title;
  std::string text;
  int64_t fireTime = 0;       // UTC seconds since 1970-01-01
  int64_t repeatSeconds = 0;  // 0: fires once
  /// Repeats keep the local time of day (18:00 stays 18:00 over a daylight-saving change): for repeats
  /// of whole days.
  bool repeatOnLocalDate = false;
  std::string largeIcon;
  int id = 0;  // given by the service when scheduled
};

}  // namespace tps
