// A reminder that comes due while the window is minimised is shown then: the window, which runs no
// frames in the background, wakes about once a second for the background work. Needs a display and a
// notification service on the session bus; ctest runs it as notify.minimised_reminder under
// dbus-run-session with the stub service and xvfb-run, and it is skipped anywhere else.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/app/App.h"
#include "platform/app/BackgroundWork.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/NotificationService.h"
#include "platform/window/Window.h"

namespace tps {
namespace {

void PushWindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.windowID = SDL_GetWindowID(Window::SdlWindow());
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

TEST(MinimisedReminder, ComesDueAndIsShownWhileTheWindowSleeps) {
  if (!std::getenv("DISPLAY") || !std::getenv("DBUS_SESSION_BUS_ADDRESS"))
    GTEST_SKIP() << "needs a display and a session bus; ctest runs it as notify.minimised_reminder";
  Log::SetEcho(false);
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tps-minimised-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  Options options;
  options.headless = false;
  options.dataDir = dir.string();
  options.assetsDir = TPS_TEST_ASSETS_DIR;
  options.windowWidth = 640;
  options.windowHeight = 400;
  auto app = std::make_unique<App>(options);
  ASSERT_TRUE(app->Boot());
  ASSERT_TRUE(Window::IsOpen());
  ASSERT_TRUE(app->scenes().LoadSceneNow("Small"));
  ASSERT_FALSE(Log::Contains("notify: no desktop notification service")) << "the stub service is not up";

  NotificationService::RegisterChannel("1", "Default Channel", "Generic notifications");
  ASSERT_NE(NotificationService::Schedule("1", "Back to the front", "Your squad is waiting",
                                          Device::UnixSeconds() + 1, 0, "icon_0"),
            0);
  const int shownBefore = NotificationService::ShownCount();

  // Minimised: the pump waits in the background until the way back comes, which this work sends once
  // the reminder has been shown (or after ten wake-ups, so a fault ends the test).
  int wakeUps = 0;
  BackgroundWork::Add("test: come back", [&] {
    ++wakeUps;
    if (NotificationService::ShownCount() > shownBefore || wakeUps >= 10)
      PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  });
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(Window::PumpEvents());
  BackgroundWork::Remove("test: come back");

  EXPECT_EQ(NotificationService::ShownCount(), shownBefore + 1);
  EXPECT_GE(wakeUps, 1) << "shown by a wake-up in the background, not by a frame";
  EXPECT_LT(wakeUps, 10);
  EXPECT_TRUE(Log::Contains("notify: shown 1 Back to the front"));
  EXPECT_TRUE(NotificationService::Scheduled().empty()) << "a one-shot is gone once shown";

  app->Shutdown(false);
  app.reset();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tps
