// The window on a real display: going to the background and back, the window's size, resizing and
// full screen. Skipped without a display; ctest runs them under xvfb-run as window.on-display.
#include <gtest/gtest.h>

#include <SDL.h>
#include <stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "../testbed/EngineProbes.h"
#include "platform/app/App.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Prefs.h"
#include "platform/store/SettingsStore.h"
#include "platform/window/LifecycleEvent.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"

namespace tps {
namespace {

// Feeds SDL events to the window layer and checks what follows: the mapping to the app's life, the
// pause hooks, settings written to disk, window size, full screen and the first drawn frame. The
// mapping test hands bare events straight to LifecycleChangeOf and needs no window. The WindowTest
// cases set their options, call Open to boot a real App with a scene loaded, and push events that
// take effect only when Window::PumpEvents runs. What the display may answer late is polled for
// with PumpUntil.
SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  // With no window open, as in the mapping test, the id is 0 and SDL is not asked about a null
  // window.
  e.window.windowID = Window::SdlWindow() ? SDL_GetWindowID(Window::SdlWindow()) : 0;
  return e;
}

SDL_Event AppEvent(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// Fills the scancode and the key symbol from one key, so a handler reading either sees the same
// press.
SDL_Event KeyDown(SDL_Scancode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = key;
  e.key.keysym.sym = SDL_GetKeyFromScancode(key);
  e.key.state = SDL_PRESSED;
  e.key.windowID = Window::SdlWindow() ? SDL_GetWindowID(Window::SdlWindow()) : 0;
  return e;
}

// Both background events count, so the app is told as early as possible, but of the foreground
// pair only the later one does. Gaining the focus maps to nothing, since losing it did not pause
// the game.
TEST(LifecycleEvent, WindowAndPhoneEventsMapToTheAppsLife) {
  struct Case {
    SDL_Event event;
    LifecycleChange want;
  } cases[] = {
      {AppEvent(SDL_APP_WILLENTERBACKGROUND), LifecycleChange::ToBackground},
      {AppEvent(SDL_APP_DIDENTERBACKGROUND), LifecycleChange::ToBackground},
      {AppEvent(SDL_APP_WILLENTERFOREGROUND), LifecycleChange::None},
      {AppEvent(SDL_APP_DIDENTERFOREGROUND), LifecycleChange::ToForeground},
      {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), LifecycleChange::ToBackground},
      {WindowEvent(SDL_WINDOWEVENT_RESTORED), LifecycleChange::ToForeground},
      {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), LifecycleChange::FocusLost},
      {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), LifecycleChange::None},
      {WindowEvent(SDL_WINDOWEVENT_RESIZED), LifecycleChange::None},
      {AppEvent(SDL_KEYDOWN), LifecycleChange::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LifecycleChangeOf(c.event), c.want)
        << "event type " << c.event.type << "/" << int(c.event.window.event);
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp here. The test body is then left out but TearDown still runs,
    // and meets a null app and an empty dir.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display; ctest runs these under xvfb-run";
    Log::SetEcho(false);
    // The process id keeps test processes running side by side out of each other's settings; the
    // removal below clears what an earlier process with the same id left.
    dir = std::filesystem::temp_directory_path() / ("tps-window-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    options.headless = false;
    options.dataDir = dir.string();
    options.assetsDir = TPS_TEST_ASSETS_DIR;
    options.windowWidth = 800;
    options.windowHeight = 500;
    // The journal is static and outlives a test, so it is emptied before each one.
    HookRecorder::Journal().clear();
  }
  void TearDown() override {
    // The app goes before its directory, which holds its settings.db.
    if (app) app->Shutdown(false);
    app.reset();
    std::filesystem::remove_all(dir);
  }
  // The App is built from `options` here, so a test has to change them before this call. No frame
  // is stepped, which lets a test watch the very first one.
  void Open() {
    app = std::make_unique<App>(options);
    ASSERT_TRUE(app->Boot());
    ASSERT_TRUE(Window::IsOpen()) << "no window on this display";
    ASSERT_TRUE(app->scenes().LoadSceneNow("Small"));
  }
  void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  // X11 answers a resize or a mode change some time later: pumps until `done` or about five seconds.
  bool PumpUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 500; ++i) {
      Window::PumpEvents();
      if (done()) return true;
      SDL_Delay(10);
    }
    return false;
  }
  // Reads through a second store opened on the file, so it sees what has reached the disk and not
  // what Prefs still holds in memory.
  int SavedInt(const char* key) {
    SettingsStore reader;
    reader.Open(dir / "settings.db");
    return reader.GetInt(key);
  }
  // Draws first, so the picture has the current size and not the one before a resize. stbi_info
  // reads the size without decoding the pixels.
  glm::ivec2 ShotSize() {
    Window::DrawFrame();
    const std::string shot = (dir / "shot.png").string();
    std::string error;
    EXPECT_TRUE(Window::SaveScreenshot(shot, error)) << error;
    int w = 0, h = 0, channels = 0;
    EXPECT_TRUE(stbi_info(shot.c_str(), &w, &h, &channels));
    return {w, h};
  }

  std::filesystem::path dir;
  Options options;
  std::unique_ptr<App> app;
};

TEST_F(WindowTest, GoingToTheBackgroundRunsThePauseHookAndWritesTheSettings) {
  Open();
  GameObject* probe = app->world().CreateGameObject("Probe");
  probe->AddComponent<HookRecorder>();
  const struct {
    Uint32 away, back;
    // Tells how to read `away` and `back`: true means window event codes, which fit the Uint8 cast
    // below, false means SDL event types.
    bool window;
    const char* what;
  } ways[] = {{SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERFOREGROUND, false, "the phone's background"},
              {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, true, "minimising"}};
  int coins = 100;
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    HookRecorder::Journal().clear();
    // A new number for each way, 101 and then 102, so a value saved by the first way cannot pass
    // for the second.
    Prefs().SetInt("haveCoins", ++coins);
    ASSERT_NE(SavedInt("haveCoins"), coins) << "not written before the app leaves";
    // The way back is queued too: in the background the pump waits for it.
    Push(way.window ? WindowEvent(static_cast<Uint8>(way.away)) : AppEvent(way.away));
    Push(way.window ? WindowEvent(static_cast<Uint8>(way.back)) : AppEvent(way.back));
    // One call goes away and comes back, so both hooks are in the journal when it returns. Without
    // the queued return it would go on waiting.
    EXPECT_TRUE(Window::PumpEvents());
    EXPECT_EQ(HookRecorder::JournalText(), "Probe:Pause Probe:Resume");
    EXPECT_EQ(SavedInt("haveCoins"), coins) << "written on the way to the background";
  }
  HookRecorder::Journal().clear();
  Prefs().SetInt("haveCoins", 7);
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_TRUE(Window::PumpEvents());
  EXPECT_EQ(SavedInt("haveCoins"), 7) << "losing the focus writes the settings";
  EXPECT_EQ(HookRecorder::JournalText(), "") << "but does not pause the game";
}

TEST_F(WindowTest, AStartThatPassesStraightOnFirstDrawsTheSceneThatStays) {
  const std::filesystem::path shot = dir / "first.png";
  options.screenshot = shot.string();
  options.frames = 2;
  Open();
  ASSERT_TRUE(app->scenes().LoadSceneNow("SceneTestPassToSmall"));
  // The loaded scene gives way to Small within this step, so frame 1 is spent without drawing.
  app->StepFrame(1.0 / 60);
  EXPECT_FALSE(Window::HasDrawn()) << "the scene passing on is not drawn";
  EXPECT_EQ(app->scenes().ActiveSceneName(), "Small");
  EXPECT_FALSE(std::filesystem::exists(shot));
  app->StepFrame(1.0 / 60);
  EXPECT_TRUE(Window::HasDrawn());
  EXPECT_TRUE(std::filesystem::exists(shot)) << "the picture due at frame 2 is its first drawn frame";
}

TEST_F(WindowTest, ARunCutToItsFirstFrameStillSavesThePictureAskedFor) {
  const std::filesystem::path shot = dir / "only.png";
  options.screenshot = shot.string();
  // Frame 1 is now both the first and the last. With two frames the same scene is left undrawn,
  // but here no later frame could supply the picture.
  options.frames = 1;
  Open();
  ASSERT_TRUE(app->scenes().LoadSceneNow("SceneTestPassToSmall"));
  app->StepFrame(1.0 / 60);
  EXPECT_TRUE(Window::HasDrawn()) << "a run's last frame is drawn even while a scene passes on";
  EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(WindowTest, ScenesThatKeepPassingEachOtherOnAreDrawnAFewFramesIn) {
  Open();
  ASSERT_TRUE(app->scenes().LoadSceneNow("SceneTestPassA"));
  // Stops at the first drawn frame, eight at most. If every passing scene were skipped without
  // limit, these two would keep the window empty for good.
  for (int frame = 0; frame < 8 && !Window::HasDrawn(); ++frame) app->StepFrame(1.0 / 60);
  EXPECT_TRUE(Window::HasDrawn());
}

TEST_F(WindowTest, TheWindowHasTheSizeAskedForAndFollowsResizes) {
  Open();
  EXPECT_EQ(Screen::Size(), glm::vec2(800, 500));
  EXPECT_GE(Screen::PixelScale(), 1.f);
  // Size counts window units and PixelSize drawable pixels: at a scale of 2, 800 x 500 would be
  // 1600 x 1000. Screenshots are compared with the pixels.
  EXPECT_EQ(Screen::PixelSize(), glm::ivec2(glm::vec2(800, 500) * Screen::PixelScale()));
  EXPECT_EQ(ShotSize(), Screen::PixelSize()) << "the picture is drawn at the drawable's size";
  EXPECT_FALSE(Window::IsFullscreen());

  SDL_SetWindowSize(Window::SdlWindow(), 700, 420);
  EXPECT_TRUE(PumpUntil([] { return Screen::Size() == glm::vec2(700, 420); }))
      << "now " << Screen::Width() << "x" << Screen::Height();
  EXPECT_EQ(ShotSize(), Screen::PixelSize());
}

TEST_F(WindowTest, F11TogglesFullScreen) {
  Open();
  SDL_Rect display{};
  ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0) << SDL_GetError();
  Push(KeyDown(SDL_SCANCODE_F11));
  EXPECT_TRUE(PumpUntil([&] { return Screen::Size() == glm::vec2(display.w, display.h); }))
      << "now " << Screen::Width() << "x" << Screen::Height() << ", display " << display.w << "x"
      << display.h;
  EXPECT_TRUE(Window::IsFullscreen());
  EXPECT_EQ(ShotSize(), Screen::PixelSize());
  Push(KeyDown(SDL_SCANCODE_F11));
  // Leaving full screen has to restore the size from before it, not keep the display's.
  EXPECT_TRUE(PumpUntil([] { return Screen::Size() == glm::vec2(800, 500); }))
      << "now " << Screen::Width() << "x" << Screen::Height();
  EXPECT_FALSE(Window::IsFullscreen());
}

TEST_F(WindowTest, FullscreenOptionStartsInFullScreen) {
  options.fullscreen = true;
  Open();
  SDL_Rect display{};
  ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0) << SDL_GetError();
  // The state is checked right after Open, while the size is polled for, since the display may
  // apply it later.
  EXPECT_TRUE(Window::IsFullscreen());
  EXPECT_TRUE(PumpUntil([&] { return Screen::Size() == glm::vec2(display.w, display.h); }))
      << "now " << Screen::Width() << "x" << Screen::Height();
}

}  // namespace
}  // namespace tps
