#pragma once
#include <string>

#include "platform/services/Notification.h"

struct DBusConnection;

namespace tps {

/// Shows notifications through the desktop's notification service (freedesktop.org
/// org.freedesktop.Notifications on the session bus, by libdbus).
class DesktopNotifier {
 public:
  DesktopNotifier() = default;
  ~DesktopNotifier();
  DesktopNotifier(const DesktopNotifier&) = delete;
  DesktopNotifier& operator=(const DesktopNotifier&) = delete;

  /// Connects to the session bus and looks for the service; false, with `why`, when there is none.
  bool Connect(std::string& why);
  bool IsConnected() const { return bus_ != nullptr; }
  /// Shows one notification now: `appName`, the title, the text and the icon (a file path or an icon
  /// name). False (with `why`) when the service did not take it.
  bool Show(const std::string& appName, const Notification& notification, const std::string& icon,
            std::string& why);

 private:
  DBusConnection* bus_ = nullptr;
};

}  // namespace tps
