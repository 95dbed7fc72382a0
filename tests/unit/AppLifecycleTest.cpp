// The app writes the saved settings when it goes to the background and on a clean quit.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/app/App.h"
#include "platform/device/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Prefs.h"

namespace tps {
namespace {

// Boots a headless app on a data folder of its own and checks when settings reach the disk. Values
// set through Prefs() are not in the file until a frame ends or the app pauses. ReadBack sees only
// what was written, because it opens settings.db with a separate store.
class AppLifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    // The process id keeps test programs running at the same time out of each other's folders.
    dir = std::filesystem::temp_directory_path() / ("tps-app-test-" + std::to_string(::getpid()));
    // Leftovers under a reused process id would break the check that an unwritten key reads as 0.
    std::filesystem::remove_all(dir);
    options.headless = true;
    options.dataDir = dir.string();
    options.assetsDir = TPS_TEST_ASSETS_DIR;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  int ReadBack(std::string_view key) {
    SettingsStore reader;
    reader.Open(dir / "settings.db");
    return reader.GetInt(key);
  }
  std::filesystem::path dir;
  Options options;
};

TEST_F(AppLifecycle, GoingToTheBackgroundWritesTheSettings) {
  App app(options);
  ASSERT_TRUE(app.Boot());
  Prefs().SetInt("haveCoins", 1234);
  EXPECT_EQ(ReadBack("haveCoins"), 0) << "not before the frame ends or the app pauses";
  app.OnAppPaused(true);
  EXPECT_EQ(ReadBack("haveCoins"), 1234);
  app.Shutdown(true);
  EXPECT_TRUE(std::filesystem::exists(dir / "settings.db.bak")) << "a clean quit leaves a backup";
}

TEST_F(AppLifecycle, AFrameEndWritesTheSettings) {
  App app(options);
  ASSERT_TRUE(app.Boot());
  ASSERT_TRUE(app.scenes().LoadSceneNow("Small"));
  Prefs().SetInt("PlayerKills", 9);
  app.StepFrame();
  EXPECT_EQ(ReadBack("PlayerKills"), 9);
}

}  // namespace
}  // namespace tps
