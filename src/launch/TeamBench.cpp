// `tps --headless --bench team`: a whole 4 v 4 team match (the AI player and three companions against
// four bots) in environment 2, from its start to the result screen or
// the end of its clock, with the frame's cost split like the arena bench's and the peak memory.
#include <chrono>
#include <cstdio>
#include <string>

#include "core/MMStatsHolder.h"
#include "core/SaveKeys.h"
#include "kit/AIPlayerSkill.h"
#include "kit/BenchTimers.h"
#include "launch/AutoplayPilot.h"
#include "launch/TeamAutoplay.h"
#include "platform/app/App.h"
#include "platform/app/BenchRegistry.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"
#include "team/DTMManagerScript.h"
#include "team/TDMPlayersHandlerScript.h"
#include "team/TDMVictoryDefeatScript.h"

namespace tps {
namespace {

using Clock = BenchTimers::Clock;
// In game seconds, and equal to TeamAutoplay::kTimeLimit; it is a separate constant, so a change
// to one does not reach the other.
constexpr double kMatchLimit = 615;

/// The menu's holder with four fighters a side from the lobby's pool, the player second; then the scene.
bool OpenFullMatch(App& app, int environment) {
  if (!TeamAutoplay::OpenMenu(app)) return false;
  MMStatsHolder* holder = MMStatsHolder::Instance.Get();
  auto* lobby = FindObjectOfType<TDMPlayersHandlerScript>(true);
  // The highest entry read below is BOTS[3 + 3], index 6, hence at least seven.
  if (!holder || !lobby || lobby->BOTS.size() < 7) return false;
  holder->selectedMode = 1;
  holder->selectedEnvID = environment - 1;
  // Fills the rosters directly instead of letting the lobby draw them, so each run fields the same
  // names as long as the pool keeps its order. The entries are appended, which gives four a side
  // only when the holder's lists start empty.
  for (size_t i = 0; i < 4; ++i) {
    const PlayerInfo& a = lobby->BOTS[i];
    const PlayerInfo& b = lobby->BOTS[i + 3];
    // The second place takes the name "Player" but keeps the flag of BOTS[1].
    holder->TeamANames.push_back(i == 1 ? std::string("Player") : a.playerName);
    holder->TeamAFlagSprites.push_back(a.playerFlagSprite);
    holder->TeamBNames.push_back(b.playerName);
    holder->TeamBFlagSprites.push_back(b.playerFlagSprite);
  }
  const size_t env = static_cast<size_t>(environment - 1);
  // The bound is checked first; environment 2 reads index 1.
  return env < holder->envSceneName.size() && app.scenes().LoadSceneNow(holder->envSceneName[env]);
}

int RunTeamBench(App& app) {
  constexpr int environment = 2;
  Clock::time_point openStart = Clock::now();
  if (!OpenFullMatch(app, environment)) {
    std::printf("bench team: the match of environment %d could not be opened\n", environment);
    return 1;
  }
  GameObject* player = FindWithTag("Player");
  if (!player || !AutoplayPilot::Attach(*player, static_cast<int>(AIPlayerSkillLevel::Good))) return 1;
  // Covers the menu, the match scene and attaching the driver, and is reported apart from the cost
  // of the frames.
  const double openSeconds = BenchTimers::Seconds(Clock::now() - openStart);

  // Created just before the loop, because its sums are subtracted from the loop's wall time and
  // should cover the same frames.
  BenchTimers timers(app.world());
  auto* result = FindObjectOfType<TDMVictoryDefeatScript>(true);
  const double gameStart = Time::time();
  // A frame count from the options replaces the default of 615 * 60 * 2 = 73,800, which ends the
  // run even if game time falls behind the frames.
  const int frameLimit =
      app.options().frames > 0 ? app.options().frames : static_cast<int>(kMatchLimit * 60) * 2;
  int frames = 0;
  Clock::time_point start = Clock::now();
  // Ends at whichever comes first: the frame cap, the game clock or the result on screen. With no
  // result object only the first two apply.
  while (frames < frameLimit && Time::time() - gameStart < kMatchLimit &&
         !(result && result->gameObject().activeInHierarchy())) {
    app.StepFrame();
    ++frames;
  }
  const double wall = BenchTimers::Seconds(Clock::now() - start);

  const double game = Time::time() - gameStart;
  // Turns a total in seconds into microseconds per frame: 1.2 s over 6000 frames gives 200. With
  // no frames it is 0, which avoids the division.
  const double perFrame = frames > 0 ? 1e6 / frames : 0;
  const double physics = timers.physics(), navigation = timers.navigation(), ai = timers.ai();
  // What the three timers do not account for, so the four parts add up to the wall time.
  const double rest = wall - physics - navigation - ai;
  DTMManagerScript* match = DTMManagerScript::Instance.Get();
  std::printf(
      "bench team: a 4 v 4 team match in environment %d (the AI player and 3 companions against 4 bots)\n",
      environment);
  std::printf("  game time      %.1f s in %d frames of 1/60 s (menu and match scene opened in %.0f ms)\n",
              game, frames, openSeconds * 1e3);
  std::printf("  wall time      %.3f s: %.0f game seconds per wall second\n", wall,
              wall > 0 ? game / wall : 0.0);
  std::printf(
      "  per frame      %.1f us: behaviours and the rest %.1f, physics %.1f, navigation %.1f, AI %.1f\n",
      wall * perFrame, rest * perFrame, physics * perFrame, navigation * perFrame, ai * perFrame);
  // A match cut off by a limit is still a valid measurement: its score is printed without the
  // result note and the bench exits with 0.
  std::printf("  score          team A %d, team B %d%s\n", match ? match->TeamAKills : 0,
              match ? match->TeamBKills : 0,
              result && result->gameObject().activeInHierarchy() ? " (result shown)" : "");
  std::printf("  peak memory    %.1f MB resident\n", BenchTimers::PeakResidentMegabytes());
  std::fflush(stdout);
  return 0;
}

// Constructing this object registers the bench under the name "team"; nothing else here calls
// RunTeamBench.
const BenchRegistrar team({"team", "a whole 4 v 4 team match in an environment scene", &RunTeamBench});

}  // namespace
}  // namespace tps
