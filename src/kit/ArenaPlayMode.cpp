// `tps --arena`: the test arena played by a person in the window (mouse look, HUD, touch controls),
// or by the AI player through the same player controller with --autoplay arena and whenever there is no
// window (60 s of game time unless --frames says otherwise), telling each kill and a summary.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "kit/ArenaHud.h"
#include "kit/ArenaKillFeed.h"
#include "kit/ArenaPause.h"
#include "kit/ArenaPlayer.h"
#include "kit/ArenaReferee.h"
#include "kit/Health.h"
#include "kit/TestArena.h"
#include "platform/app/App.h"
#include "platform/app/ModeRegistry.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/render/Light.h"
#include "platform/time/Time.h"

namespace tps {
namespace {

// 60 s at 60 frames a second, so 3,600 frames.
constexpr int kHeadlessFrames = 60 * 60;
constexpr int kMaxBots = 40;
constexpr int kDefaultBots = 4;
// --difficulty names the AI difficulty levels in order.
constexpr std::array<std::string_view, 3> kDifficulties = {"easy", "normal", "hard"};

// A missing value, or one outside 1 to 40, gives the default of 4.
int Bots(const Options& o) {
  return static_cast<int>(WholeNumberIn(o.ModeValue("--bots"), 1, kMaxBots).value_or(kDefaultBots));
}

// The position of the name is cast straight to the level, so kDifficulties must keep the order of
// AIDifficultyLevel: "hard" is at 2 and becomes level 2. A name not in the list gives Normal.
AIDifficultyLevel Difficulty(const Options& o) {
  const auto named = std::find(kDifficulties.begin(), kDifficulties.end(), o.ModeValue("--difficulty"));
  return named == kDifficulties.end() ? AIDifficultyLevel::Normal
                                      : static_cast<AIDifficultyLevel>(named - kDifficulties.begin());
}

// Sets up the scene, plays it and prints a summary. The order matters: the referee must hold its
// fighters before the player is taken from among them, and the HUD needs that player's health and
// the feed.
int PlayArena(App& app) {
  const Options& o = app.options();
  const bool windowed = app.IsRealtime();
  // Without a window nobody can play, so the AI takes over even when autoplay was not asked for.
  const bool autoplay = o.autoplay == "arena" || !windowed;
  if (!windowed && o.autoplay != "arena")
    Log::Info("arena: no window, so the AI plays the player (autoplay)");
  World& world = app.world();

  GameObject* sun = world.CreateGameObject("Sun");
  sun->transform.SetEulerAngles(glm::vec3(50.f, 30.f, 0.f));
  sun->AddComponent<Light>();

  ArenaOptions arena;
  arena.teamA = 0;
  arena.teamB = Bots(o);
  arena.player = true;
  arena.difficulty = Difficulty(o);
  arena.seed = o.seed.value_or(1);
  ArenaReferee& referee = TestArena::Build(world, arena);
  ArenaPlayerRig rig = ArenaPlayer::Take(world, referee, autoplay);
  // Ends the mode with a failure code before the player is dereferenced for the HUD.
  if (!rig.player) {
    Log::Error("arena: the arena has no player");
    return 1;
  }
  // Must go on the referee's own object: the feed looks for the referee beside itself, and the HUD
  // reaches the referee through the feed.
  auto* feed = referee.gameObject().AddComponent<ArenaKillFeed>();
  ArenaHud& hud = ArenaHud::Build(world, *rig.player->GetComponent<Health>(), *feed);
  auto* pause = referee.gameObject().AddComponent<ArenaPause>();
  pause->hud = &hud;
  // The mouse is captured only when a person plays in a window.
  pause->lockCursor = windowed && !autoplay;

  std::printf("arena: %d bot%s (%s) against the %s, seed %u\n", arena.teamB, arena.teamB == 1 ? "" : "s",
              AIDifficulty::Of(arena.difficulty).name.c_str(), autoplay ? "AI player" : "player", arena.seed);
  std::fflush(stdout);
  // A --frames value wins in both cases. Without it a headless run gets 3,600 frames, and a
  // windowed one passes 0.
  app.RunFrames(o.frames > 0 ? o.frames : windowed ? 0 : kHeadlessFrames);
  // The totals are read from the feed after the run, so nothing during play may destroy the
  // referee's object.
  std::printf("arena: %.1f s of play; the player killed %d and died %d time%s; side A %d kills, side B %d\n",
              Time::time(), feed->playerKills(), feed->playerDeaths(), feed->playerDeaths() == 1 ? "" : "s",
              feed->sideKills(0), feed->sideKills(1));
  std::fflush(stdout);
  return 0;
}

const ModeRegistrar arenaMode(
    {"arena",
     "the test arena against bots",
     &PlayArena,
     {{"--arena", "", "play the test arena against bots (headless: it plays itself)", {}, true},
      {"--bots", "N", "bots against the player in the arena, 1 to 40 (default 4)",
       [](const std::vector<std::string_view>& v) {
         // An empty string accepts the value; other text is the error to report. The limit is the
         // one Bots uses, so a value accepted here is not replaced by the default there.
         return WholeNumberIn(v[0], 1, kMaxBots) ? std::string()
                                                 : BadValue("--bots needs a whole number from 1 to 40", v[0]);
       }},
      {"--difficulty", "NAME", "the arena bots' skill: easy, normal (default) or hard",
       [](const std::vector<std::string_view>& v) {
         return std::find(kDifficulties.begin(), kDifficulties.end(), v[0]) != kDifficulties.end()
                    ? std::string()
                    : BadValue("--difficulty needs easy, normal or hard", v[0]);
       }}},
     {}});
// Leads to the same function, which tells the two apart by the autoplay option.
const ModeRegistrar arenaAutoplay(
    {"autoplay arena", "the AI player plays the test arena", &PlayArena, {}, {}});

}  // namespace
}  // namespace tps
