#pragma once
#include "platform/services/Notification.h"

namespace tps {

/// A phone's local notification service, which NotificationService forwards to after keeping its own
/// record. Without one (this build) nothing is delivered.
class NotificationProvider {
 public:
  virtual ~NotificationProvider() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const Notification& notification) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace tps
