// The arena benchmarks of `tps --headless --bench NAME`: "arena" (4 v 4 bots) and "arena40" (40 bots
// against the AI-driven player), 600 s of game time on the stepped clock unless --frames says
// otherwise, with the frame's cost split between physics, navigation, the AI and the rest.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kit/AIShooter.h"
#include "kit/ArenaReferee.h"
#include "kit/BenchTimers.h"
#include "kit/Health.h"
#include "kit/ShooterWeapon.h"
#include "kit/TestArena.h"
#include "platform/app/App.h"
#include "platform/app/BenchRegistry.h"
#include "platform/core/World.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"

namespace tps {
namespace {

using Clock = std::chrono::steady_clock;
// 600 s at 60 frames a second, so 36,000 frames.
constexpr int kDefaultFrames = 600 * 60;

double Seconds(Clock::duration d) {
  return BenchTimers::Seconds(d);
}

// Builds the arena, steps the app for the given number of frames, then prints what the run cost
// and how the fight went. World building and stepping are timed apart, so a slow build does not
// count in the wall time.
int RunArena(App& app, ArenaOptions options, const char* title) {
  World& world = app.world();
  options.seed = app.options().seed.value_or(1);
  int frames = app.options().frames > 0 ? app.options().frames : kDefaultFrames;
  Clock::time_point buildStart = Clock::now();
  ArenaReferee& referee = TestArena::Build(world, options);
  double buildSeconds = Seconds(Clock::now() - buildStart);

  // The same systems, timed.
  BenchTimers timers(world);
  // Bots steer at 30 Hz and coast between steps (TPS_ARENA_CROWD_HZ=60 steers every frame).
  const float gameStep = Navigation::crowdStep();
  const char* hz = std::getenv("TPS_ARENA_CROWD_HZ");
  float crowdRate = hz ? static_cast<float>(std::atof(hz)) : 30.f;
  // A step of 0 steers on every frame. The default 30 gives 1/30 s; 60 and above, 0, negative
  // values and text that atof cannot read (it returns 0) all give a step of 0.
  Navigation::SetCrowdStep(crowdRate > 0.f && crowdRate < 60.f ? 1.f / crowdRate : 0.f);

  Clock::time_point start = Clock::now();
  for (int i = 0; i < frames; ++i) app.StepFrame();
  double wall = Seconds(Clock::now() - start);
  // The step is a static setting of Navigation, so the value read before the run is put back for
  // whatever runs next.
  Navigation::SetCrowdStep(gameStep);

  double game = Time::time();
  // Turns total seconds into microseconds per frame: 3.6 s over 36,000 frames is 100 us.
  double perFrame = 1e6 / frames;
  const double physics = timers.physics(), navigation = timers.navigation(), ai = timers.ai();
  // Found by subtraction, so whatever the three timers do not cover lands here, the stepping loop
  // included.
  double rest = wall - physics - navigation - ai;
  double botSeconds = referee.botSeconds();
  double stuck = referee.stuckSeconds();
  std::printf("bench %s: %s, seed %u\n", app.options().bench.c_str(), title, options.seed);
  std::printf(
      "  game time      %.1f s in %d frames of 1/60 s (arena built in %.1f ms), crowds steered at %.0f Hz\n",
      game, frames, buildSeconds * 1e3, crowdRate > 0.f && crowdRate < 60.f ? crowdRate : 60.f);
  std::printf("  wall time      %.3f s: %.0f game seconds per wall second\n", wall,
              wall > 0 ? game / wall : 0.0);
  std::printf(
      "  per frame      %.1f us: behaviours and the rest %.1f, physics %.1f, navigation %.1f, AI %.1f\n",
      wall * perFrame, rest * perFrame, physics * perFrame, navigation * perFrame, ai * perFrame);
  std::printf("  kills          side A %d, side B %d\n", referee.kills(0), referee.kills(1));
  // Both figures are sums over bots, so bot-seconds can exceed game time: 40 bots alive for 10 s
  // make 400, and 6 s stuck among them is 1.5 %.
  std::printf("  stuck          %.3f %% of %.0f bot-seconds (%.1f s)\n",
              botSeconds > 0 ? 100.0 * stuck / botSeconds : 0.0, botSeconds, stuck);
  int covers = 0, peeks = 0, fallBacks = 0, flanks = 0;
  // The counters live on the bots, so they are summed once after the run and add nothing to the
  // timed loop.
  for (const AIShooter* bot : FindObjectsOfType<AIShooter>(true)) {
    covers += bot->coverTactics().coversTaken();
    peeks += bot->coverTactics().peeks();
    fallBacks += bot->coverTactics().fallBacks();
    flanks += bot->coverTactics().flanks();
  }
  std::printf("  cover          %d spots taken, %d peeks, %d fall-backs, %d flanks\n", covers, peeks,
              fallBacks, flanks);
  std::printf("  peak memory    %.1f MB resident\n", BenchTimers::PeakResidentMegabytes());
  std::fflush(stdout);
  return 0;
}

int Arena4v4(App& app) {
  ArenaOptions options;
  return RunArena(app, options, "4 v 4 bots (normal)");
}

int Arena40(App& app) {
  ArenaOptions options;
  // No bots on side A: the player faces all 40 alone.
  options.teamA = 0;
  options.teamB = 40;
  options.player = true;
  options.size = 60.f;
  options.coverBoxes = 24;
  return RunArena(app, options, "40 bots (normal) against the AI player (good)");
}

// Constructing these objects is what registers the benchmarks, and it happens during static
// initialisation; no other code refers to them.
const BenchRegistrar arena({"arena", "4 v 4 bots for 600 s of game time", &Arena4v4});
const BenchRegistrar arena40({"arena40", "40 bots against the AI player for 600 s", &Arena40});

}  // namespace
}  // namespace tps
