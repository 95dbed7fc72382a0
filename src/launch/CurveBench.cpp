// `tps --headless --bench curve`: the difficulty curve measured. For each environment, levels 1, 7, 14,
// 21, 28, 35 and 42 are played by the AI player on its normal skill ("good") and on "hard" over several
// seeds each (TPS_CURVE_SEEDS, 3 unless set), and a table of wins and median mission times is printed.
// TPS_CURVE_ENVS and TPS_CURVE_LEVELS ("2,5") play fewer while a curve is tuned. The targets the table is
// read against are in docs/levels.md.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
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
const std::vector<int> kLevels{1, 7, 14, 21, 28, 35, 42};

// A comma-separated list from the environment variable, kept to 1..most; all of `fallback` when unset.
std::vector<int> ListFrom(const char* variable, const std::vector<int>& fallback, int most) {
  const char* text = std::getenv(variable);
  if (!text || !*text) return fallback;
  std::vector<int> out;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ','))
    if (const int value = std::atoi(item.c_str()); value >= 1 && value <= most) out.push_back(value);
  return out.empty() ? fallback : out;
}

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

struct Cell {
  int won = 0;
  int runs = 0;
  std::vector<double> times;  // game seconds of the won runs
};

Cell PlayCell(App& app, int env, int level, AIPlayerSkillLevel skill, uint32_t firstSeed, int seeds,
              std::FILE* quiet, int& failures) {
  Cell cell;
  for (int s = 0; s < seeds; ++s) {
    Random::Seed(firstSeed + static_cast<uint32_t>(s));
    const SoloAutoplay::Outcome o = SoloAutoplay::Play(app, env, level, static_cast<int>(skill), quiet);
    if (!o.opened) ++failures;
    ++cell.runs;
    if (o.won) {
      ++cell.won;
      cell.times.push_back(o.seconds);
    }
  }
  return cell;
}

int RunCurve(App& app) {
  const int seeds = Seeds();
  const uint32_t firstSeed = app.options().seed.value_or(1);
  std::FILE* quiet = std::fopen("/dev/null", "w");
  if (!quiet) return 1;
  std::printf(
      "bench curve: the AI player, good and hard, on levels 1-42 of every environment, %d seeds from %u\n",
      seeds, firstSeed);
  std::printf("  env level  good won  median s   hard won  median s\n");
  std::fflush(stdout);
  int failures = 0;
  const std::vector<int> environments = ListFrom("TPS_CURVE_ENVS", {1, 2, 3, 4, 5, 6, 7}, kEnvironments);
  const std::vector<int> levels = ListFrom("TPS_CURVE_LEVELS", kLevels, 42);
  for (int env : environments)
    for (int level : levels) {
      const Cell good =
          PlayCell(app, env, level, AIPlayerSkillLevel::Good, firstSeed, seeds, quiet, failures);
      const Cell hard =
          PlayCell(app, env, level, AIPlayerSkillLevel::Hard, firstSeed + 1000u, seeds, quiet, failures);
      std::printf("  %3d %5d  %3d/%-3d  %8.1f   %3d/%-3d  %8.1f\n", env, level, good.won, good.runs,
                  Median(good.times), hard.won, hard.runs, Median(hard.times));
      std::fflush(stdout);
    }
  std::fclose(quiet);
  return failures ? 1 : 0;
}

const BenchRegistrar curve({"curve", "the AI player's win rates on levels 1-42 of every environment",
                            &RunCurve});

}  // namespace
}  // namespace tps
