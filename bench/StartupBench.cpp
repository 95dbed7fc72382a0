// Time from starting the game process to the end of its first frame of a small scene, headless.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

// Each iteration starts the game as a child process and waits for it to exit, so the time includes
// its shutdown. The arguments are prepared once and reused, and a failed start or a bad exit ends
// the benchmark with an error.
extern char** environ;

namespace {

void BM_ProcessStartToFirstFrame(benchmark::State& state) {
  std::filesystem::path data = std::filesystem::temp_directory_path() / "tps-startup-bench";
  std::vector<std::string> args = {TPS_EXE,     "--headless", "--frames",  "1",
                                   "--assets",  TPS_TEST_ASSETS_DIR, "--scene", "Small",
                                   "--data-dir", data.string()};
  // These pointers lead into the strings of `args`, which must stay unchanged while they are in
  // use.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", 0, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("could not start the game");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal fails the first test, so a crash counts as a failure too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the game did not run its first frame");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
  std::filesystem::remove_all(data);
}
// The work happens in another process, so this one's CPU time would miss it.
BENCHMARK(BM_ProcessStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
