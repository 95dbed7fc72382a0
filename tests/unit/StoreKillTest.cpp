// Kills a writer of the settings file at random moments and checks that every acknowledged frame survived.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/device/Log.h"
#include "platform/store/SettingsStore.h"

extern char** environ;

namespace tps {
namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 120;
constexpr int kMaxDelayUs = 30000;
constexpr int kBulkKeys = 32;  // as many as the writer sets
// Frames are paced a little so the store stays small and a run still spans dozens of frames.
constexpr const char* kPauseUs = "200";

struct WriterRun {
  int lastAck = 0;  // 0 when the writer acknowledged nothing
  int acks = 0;
};

// Starts the writer, kills it after `delay` (counted from its first acknowledged frame when
// `afterFirstAck`, so a loaded machine still kills it mid-run), and reads every line it printed.
WriterRun RunAndKill(const fs::path& file, int firstFrame, std::chrono::microseconds delay,
                     bool afterFirstAck, const char* cleanCloseEvery = "25") {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) ADD_FAILURE() << "pipe failed";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  const std::string exe = TPS_STORE_WRITER_EXE, path = file.string(), first = std::to_string(firstFrame);
  char* argv[] = {const_cast<char*>(exe.c_str()),     const_cast<char*>(path.c_str()),
                  const_cast<char*>(first.c_str()),   const_cast<char*>(kPauseUs),
                  const_cast<char*>(cleanCloseEvery), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  WriterRun run;
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << exe;
    close(fds[0]);
    return run;
  }
  std::string out;
  char buffer[4096];
  while (afterFirstAck && out.find('\n') == std::string::npos) {
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n == 0) break;
    if (n > 0) out.append(buffer, static_cast<size_t>(n));
  }
  std::this_thread::sleep_for(delay);
  kill(pid, SIGKILL);
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) != 0;)
    if (n > 0) out.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own, status " << status;

  // Only whole lines count; each is one write, so a kill cannot tear one.
  for (size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1) {
    const int frame = std::atoi(out.c_str() + at + 4);
    EXPECT_EQ(out.compare(at, 4, "ack "), 0) << out.substr(at, end - at);
    EXPECT_EQ(frame, firstFrame + run.acks) << "acks out of order";
    run.lastAck = frame;
    ++run.acks;
  }
  return run;
}

testing::AssertionResult HoldsFrame(const SettingsStore& store, int n) {
  const std::string frame = "frame/" + std::to_string(n);
  if (store.GetInt(frame + "/int") != n ||
      store.GetFloat(frame + "/float") != static_cast<float>(n) * 0.25f ||
      store.GetString(frame + "/text") != "written in frame " + std::to_string(n))
    return testing::AssertionFailure() << "frame " << n << " is missing or wrong";
  return testing::AssertionSuccess();
}

// The last committed frame wrote `last`, every bulk key, `mixed` and one tmp key in the same transaction.
testing::AssertionResult HoldsLastFrameWhole(const SettingsStore& store, int last) {
  for (int k = 0; k < kBulkKeys; ++k)
    if (store.GetInt("bulk/" + std::to_string(k), -1) != last)
      return testing::AssertionFailure() << "bulk/" << k << " is not from frame " << last;
  const bool mixedRight =
      last % 2 == 0 ? store.GetInt("mixed", -1) == last : store.GetString("mixed") == std::to_string(last);
  if (!mixedRight) return testing::AssertionFailure() << "mixed is not from frame " << last;
  int tmpKeys = 0;
  for (const std::string& key : store.Keys()) tmpKeys += key.starts_with("tmp/");
  if (tmpKeys != 1 || store.GetInt("tmp/" + std::to_string(last)) != last)
    return testing::AssertionFailure() << tmpKeys << " tmp keys, expected only tmp/" << last;
  return testing::AssertionSuccess();
}

class StoreKillTest : public testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    std::string pattern = (fs::temp_directory_path() / "tps-store-kill-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
    Log::SetEcho(true);
  }
  fs::path dir_;
};

TEST_F(StoreKillTest, EveryAcknowledgedFrameSurvivesAKill) {
  const fs::path file = dir_ / "settings.db";
  std::mt19937 random(1234);
  std::uniform_int_distribution<int> delayUs(0, kMaxDelayUs);
  int acked = 0;
  for (int i = 0; i < kRuns; ++i) {
    // One run in four may be killed before its first frame.
    const bool afterFirstAck = i % 4 != 0;
    const WriterRun run =
        RunAndKill(file, acked + 1, std::chrono::microseconds(delayUs(random)), afterFirstAck);
    if (run.acks > 0) acked = run.lastAck;

    const int errors = Log::ErrorCount();
    SettingsStore store;
    ASSERT_TRUE(store.Open(file)) << "run " << i;
    ASSERT_EQ(Log::ErrorCount(), errors) << "run " << i << ": " << Log::Lines().back();
    for (int n = 1; n <= acked; ++n) {
      ASSERT_TRUE(HoldsFrame(store, n)) << "run " << i << ", acked " << acked;
    }
    // The frame after the last ack may have been committed just before the kill.
    const int last = store.GetInt("last");
    ASSERT_TRUE(last == acked || last == acked + 1) << "last " << last << ", acked " << acked;
    if (last > 0) {
      ASSERT_TRUE(HoldsLastFrameWhole(store, last)) << "run " << i;
    }
    store.Close();

    // A kill while the backup is written must leave the previous one whole.
    const fs::path backup = dir_ / "settings.db.bak";
    if (fs::exists(backup)) {
      const fs::path copy = dir_ / "check" / "backup.db";
      fs::remove_all(copy.parent_path());
      fs::create_directories(copy.parent_path());
      fs::copy_file(backup, copy);
      SettingsStore restored;
      ASSERT_TRUE(restored.Open(copy));
      ASSERT_EQ(Log::ErrorCount(), errors) << "backup after run " << i << ": " << Log::Lines().back();
      ASSERT_TRUE(HoldsLastFrameWhole(restored, restored.GetInt("last")));
    }
  }
  for (const auto& entry : fs::directory_iterator(dir_))
    EXPECT_EQ(entry.path().string().find(".corrupt"), std::string::npos) << entry.path();
  // Every run that waited for its first frame got at least that one written.
  EXPECT_GE(acked, kRuns * 3 / 4);
}

// A clean quit writes the backup after the last frame; a kill landing while it is written (the player
// swiping the game away) must cost neither the frames nor the previous backup.
TEST_F(StoreKillTest, AKillWhileTheBackupIsWrittenKeepsTheFramesAndABackup) {
  const fs::path file = dir_ / "settings.db";
  const fs::path backup = dir_ / "settings.db.bak";
  std::mt19937 random(99);
  int checkedBackups = 0;
  std::uniform_int_distribution<int> delayUs(0, kMaxDelayUs);
  int acked = 0;
  for (int i = 0; i < kRuns / 4; ++i) {
    const WriterRun run = RunAndKill(file, acked + 1, std::chrono::microseconds(delayUs(random)), true, "1");
    if (run.acks > 0) acked = run.lastAck;
    const int errors = Log::ErrorCount();
    SettingsStore store;
    ASSERT_TRUE(store.Open(file)) << "run " << i;
    ASSERT_EQ(Log::ErrorCount(), errors) << "run " << i << ": " << Log::Lines().back();
    for (int n = 1; n <= acked; ++n) ASSERT_TRUE(HoldsFrame(store, n)) << "run " << i;
    store.Close();
    // On a loaded machine the first runs may all be killed before their first clean close ends.
    if (!fs::exists(backup)) continue;
    ++checkedBackups;
    const fs::path copy = dir_ / "check" / "backup.db";
    fs::remove_all(copy.parent_path());
    fs::create_directories(copy.parent_path());
    fs::copy_file(backup, copy);
    SettingsStore restored;
    ASSERT_TRUE(restored.Open(copy));
    ASSERT_EQ(Log::ErrorCount(), errors) << "backup after run " << i << ": " << Log::Lines().back();
    const int last = restored.GetInt("last");
    // Each run's own clean closes may all be cut short, so the backup can be a few frames old, but it is
    // always one whole frame that was written.
    ASSERT_TRUE(last >= 1 && last <= acked + 1) << "backup holds frame " << last << ", acked " << acked;
    ASSERT_TRUE(HoldsLastFrameWhole(restored, last)) << "run " << i;
  }
  EXPECT_GT(checkedBackups, 0) << "no run lived to write a backup";
}

}  // namespace
}  // namespace tps
