// Progression events as JSON lines in the data folder: escaped, timed by the device clock, never fatal.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/services/Analytics.h"

namespace tps {
namespace {

// These tests send progression events and read back the file they are appended to, one JSON object
// a line. The first test goes through a booted App, which points Analytics at its data folder; the
// second sets the file directly. The device clock is fixed so that the time in each line is known.
// Analytics keeps its state between calls, so TearDown resets it before the folder is deleted.
class ServicesAnalytics : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    dir = std::filesystem::temp_directory_path() / ("tps-analytics-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // The 60 is the offset from UTC in minutes, so 10:30 local time is written as 09:30Z.
    Device::SetNow(*Device::ParseDateTime("2026-03-02T10:30:00"), 60);
  }
  void TearDown() override {
    Analytics::Reset();
    Device::ClearFixedNow();
    std::filesystem::remove_all(dir);
  }
  std::vector<std::string> ReadLines() {
    std::ifstream in(dir / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  std::filesystem::path dir;
};

TEST_F(ServicesAnalytics, TheAppWritesEscapedEventsToTheDataFolder) {
  Options options;
  options.headless = true;
  options.dataDir = dir.string();
  options.assetsDir = TPS_TEST_ASSETS_DIR;
  App app(options);
  ASSERT_TRUE(app.Boot());
  Analytics::Initialize();
  Analytics::ProgressionEvent(Analytics::Status::Start, "Main Menu");
  // The text holds quotes, a backslash, a line break and a two-byte letter. Left unescaped, the
  // line break would split the event and the file would have more than three lines.
  Analytics::ProgressionEvent(Analytics::Status::Complete, "Env \"3\"\\Level\n0 \xc3\xbc");
  // The byte ff never occurs in valid UTF-8. It comes back as the replacement character, the bytes
  // ef bf bd, and the event is still written.
  Analytics::ProgressionEvent(Analytics::Status::Fail, "bad \xff byte");
  EXPECT_TRUE(Log::Contains("analytics: init"));
  EXPECT_TRUE(Log::Contains("analytics: start Main Menu"));

  std::vector<std::string> lines = ReadLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], R"({"time":"2026-03-02T09:30:00Z","status":"start","text":"Main Menu"})")
      << "UTC time first, from the device clock";
  // Parsing the line checks the text that a reader gets, whichever way the writer chose to escape
  // it.
  nlohmann::json second = nlohmann::json::parse(lines[1]);
  EXPECT_EQ(second["status"], "complete");
  EXPECT_EQ(second["text"], "Env \"3\"\\Level\n0 \xc3\xbc");
  EXPECT_EQ(nlohmann::json::parse(lines[2])["text"], "bad \xef\xbf\xbd byte") << "bad UTF-8 is replaced";
  app.Shutdown(true);
}

TEST_F(ServicesAnalytics, AnUnwritableFileIsWarnedAboutOnce) {
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "blocker") << "a file where a folder should be";
  // A path that runs through a regular file cannot be opened by any user, whereas missing
  // permissions would not stop root.
  Analytics::UseFile(dir / "blocker" / "analytics.jsonl");
  for (int i = 0; i < 3; ++i) Analytics::ProgressionEvent(Analytics::Status::Start, "Main Menu");
  int warnings = 0;
  // Each matching line adds 1, so three failed events with a single warning give 1.
  for (const std::string& line : Log::Lines()) warnings += line.starts_with("analytics: cannot write ");
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(Log::Contains("analytics: start Main Menu")) << "the log still has the events";
}

}  // namespace
}  // namespace tps
