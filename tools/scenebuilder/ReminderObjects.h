#pragma once
// The return reminders of the first scene.
#include "platform/core/World.h"

namespace tps::build {

/// "Notifications": `MyNotificationScript` with the one-shot reminders as `NotifParam` children; it
/// keeps itself across scene loads from its first frame.
void BuildReminders(World& world);

}  // namespace tps::build
