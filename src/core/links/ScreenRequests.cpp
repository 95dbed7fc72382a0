/*
 * Looks up the scene's screens manager anew on each request and hands it the screen and delay;
 * without one, it logs the screen's index and the request is dropped.
 */
#include "core/links/ScreenRequests.h"

#include <string>

#include "core/links/ScreensManagerLink.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"

namespace tps {

void ScreenRequests::Trigger(MissionScreen screen, float realSeconds) {
  ScreensManagerLink* screens = FindObjectImplementing<ScreensManagerLink>();
  if (!screens) {
    Log::Error("mission: no screens manager (UIManagerScript) in the scene; screen " +
               std::to_string(ScreenIndex(screen)) + " cannot be shown");
    return;
  }
  screens->TriggerScreen(screen, realSeconds);
}

}  // namespace tps
