// The main menu headless: the process up to the menu's first frame, and ten seconds of the menu with
// its attract loop (navigation, physics, animation) running behind it. The difference over 599 frames
// is the menu's frame cost.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

void RunMenu(benchmark::State& state, int frames) {
  std::filesystem::path data = std::filesystem::temp_directory_path() / "tps-menu-bench";
  std::vector<std::string> args = {TPS_EXE,   "--headless", "--frames",   std::to_string(frames),
                                   "--scene", "MM",         "--data-dir", data.string()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", 0, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", 0, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("could not start the game");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the menu did not run");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
  std::filesystem::remove_all(data);
}

void BM_MainMenuFirstFrame(benchmark::State& state) {
  RunMenu(state, 1);
}
BENCHMARK(BM_MainMenuFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MainMenuTenSeconds(benchmark::State& state) {
  RunMenu(state, 600);
}
BENCHMARK(BM_MainMenuTenSeconds)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
