// `tps --headless --bench curve`: the difficulty curve measured. For each environment, levels 1, 7, 14,
// 21, 28, 35 and 42 are played by the AI player on its normal skill ("good") over several seeds
// (TPS_CURVE_SEEDS, 3 unless set), then by the hard player until it wins once (as many tries), and a
// table of win rates and median mission times is printed. The targets the table is read against are
// in docs/levels.md.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/AIPlayerSkill.h"
#include "launch/SoloAutoplay.h"
#include "platform/app/App.h"
#include "platform/app/BenchRegistry.h"
#include "platform/device/Random.h"

namespace tps {
namespace {

constexpr int kEnvironments = 7;
constexpr int kLevels[] = {1, 7, 14, 21, 28, 35, 42};

int Seeds() {
  const char* text = std::getenv("TPS_CURVE_SEEDS");
  const int seeds = text ? std::atoi(text) : 3;
  return std::clamp(seeds, 1, 50);
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : 0.5 * (values[middle - 1] + values[middle]);
}

int RunCurve(App& app) {
  const int seeds = Seeds();
  const uint32_t firstSeed = app.options().seed.value_or(1);
  std::FILE* quiet = std::fopen("/dev/null", "w");
  if (!quiet) return 1;
  std::printf(
      "bench curve: the AI player (good) on levels 1-42 of every environment, %d seeds from %u;\n"
      "  the hard player tries each level up to %d times until it wins\n",
      seeds, firstSeed, seeds);
  std::printf("  env level  won  median s (won)  hard won\n");
  std::fflush(stdout);
  int failures = 0;
  for (int env = 1; env <= kEnvironments; ++env)
    for (int level : kLevels) {
      int won = 0;
      std::vector<double> times;
      for (int s = 0; s < seeds; ++s) {
        Random::Seed(firstSeed + static_cast<uint32_t>(s));
        SoloAutoplay::Outcome o =
            SoloAutoplay::Play(app, env, level, static_cast<int>(AIPlayerSkillLevel::Good), quiet);
        if (!o.opened) ++failures;
        if (o.won) {
          ++won;
          times.push_back(o.seconds);
        }
      }
      int hardTries = 0;
      bool hardWon = false;
      while (!hardWon && hardTries < seeds) {
        Random::Seed(firstSeed + 1000u + static_cast<uint32_t>(hardTries++));
        hardWon = SoloAutoplay::Play(app, env, level, static_cast<int>(AIPlayerSkillLevel::Hard), quiet).won;
      }
      std::printf("  %3d %5d  %3.0f %%  %8.1f  %s\n", env, level, 100.0 * won / seeds, Median(times),
                  hardWon ? ("yes (try " + std::to_string(hardTries) + ")").c_str() : "no");
      std::fflush(stdout);
    }
  std::fclose(quiet);
  return failures ? 1 : 0;
}

const BenchRegistrar curve({"curve", "the AI player's win rates on levels 1-42 of every environment",
                            &RunCurve});

}  // namespace
}  // namespace tps
