// The ways of running a mission from the command line: `--mission ENV LEVEL` opens a solo level for the
// player, `--autoplay solo --env E --level L` lets the AI player play it headless, `--autoplay team --env
// E` a team match. Their options and the environment and level numbers they take are the game's,
// registered here with the modes.
#include <cstdio>
#include <string>

#include "core/SaveKeys.h"
#include "launch/SoloAutoplay.h"
#include "launch/SoloMissionOpener.h"
#include "launch/TeamAutoplay.h"
#include "mission/LevelProgress.h"
#include "platform/app/App.h"
#include "platform/app/ModeRegistry.h"

namespace tps {
namespace {

constexpr int kEnvironments = keys::kEnvironments;
constexpr int kLevels = LevelProgress::kLevelsPerEnvironment;

std::string EnvironmentError(std::string_view option, std::string_view value) {
  return WholeNumberIn(value, 1, kEnvironments)
             ? std::string()
             : BadValue(
                   std::string(option) + " needs an environment from 1 to " + std::to_string(kEnvironments),
                   value);
}

std::string LevelError(std::string_view option, std::string_view value) {
  return WholeNumberIn(value, 1, kLevels)
             ? std::string()
             : BadValue(std::string(option) + " needs a level from 1 to " + std::to_string(kLevels), value);
}

// A value the option's check let through.
int Number(const Options& o, const std::string& option, size_t index = 0) {
  return static_cast<int>(WholeNumberIn(o.ModeValue(option, index), 1, kLevels).value_or(0));
}

int OpenMission(App& app) {
  const Options& o = app.options();
  if (!SoloMissionOpener::Open(app, Number(o, "--mission", 0), Number(o, "--mission", 1))) return 1;
  app.RunFrames(o.frames);
  return 0;
}

int Autoplay(App& app) {
  return SoloAutoplay::Run(app, Number(app.options(), "--env"), Number(app.options(), "--level"), stdout);
}

int AutoplayTeam(App& app) {
  return TeamAutoplay::Run(app, Number(app.options(), "--env"), stdout);
}

// The options of the modes go together only so.
std::string CheckSoloOptions(const Options& o) {
  if (o.Given("--mission") && !o.autoplay.empty())
    return "tps: --mission and --autoplay cannot be used together (pick one)";
  const bool envOrLevel = o.Given("--env") || o.Given("--level");
  if (o.autoplay == "team") {
    if (!o.Given("--env") || o.Given("--level"))
      return "tps: --autoplay team needs --env ENV and no --level (--autoplay team --env 2)";
    return {};
  }
  if (o.autoplay != "solo" && envOrLevel)
    return "tps: --env and --level go with --autoplay (--autoplay solo --env ENV --level LEVEL)";
  if (o.autoplay == "solo" && !(o.Given("--env") && o.Given("--level")))
    return "tps: --autoplay needs --env ENV and --level LEVEL (--autoplay solo --env 1 --level 1)";
  return {};
}

const ModeRegistrar mission({"mission",
                             "open a solo mission as the menu would",
                             &OpenMission,
                             {{"--mission", "ENV LEVEL",
                               "open solo level LEVEL (1 to 42) of environment ENV (1 to 7)",
                               [](const std::vector<std::string_view>& v) {
                                 std::string error = EnvironmentError("--mission", v[0]);
                                 return error.empty() ? LevelError("--mission", v[1]) : error;
                               },
                               true}},
                             &CheckSoloOptions});
const ModeRegistrar autoplaySolo(
    {"autoplay solo",
     "the AI player plays a solo mission",
     &Autoplay,
     {{"--env", "ENV", "the environment (1 to 7) --autoplay solo plays",
       [](const std::vector<std::string_view>& v) { return EnvironmentError("--env", v[0]); }},
      {"--level", "LEVEL", "the level (1 to 42) --autoplay solo plays",
       [](const std::vector<std::string_view>& v) { return LevelError("--level", v[0]); }}},
     {}});
const ModeRegistrar autoplayTeam(
    {"autoplay team", "the AI player plays a team match on team A", &AutoplayTeam, {}, {}});

}  // namespace
}  // namespace tps
