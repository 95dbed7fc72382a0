// The ways of running a mission from the command line: `--mission ENV LEVEL` opens a solo level for the
// player, `--autoplay solo --env E --level L` lets the AI player play it headless, and `--autoplay team
// --env E` a team match.
#include <cstdio>

#include "launch/SoloAutoplay.h"
#include "launch/SoloMissionOpener.h"
#include "launch/TeamAutoplay.h"
#include "platform/app/App.h"
#include "platform/app/ModeRegistry.h"

namespace tps {
namespace {

int OpenMission(App& app) {
  if (!SoloMissionOpener::Open(app, app.options().env, app.options().level)) return 1;
  app.RunFrames(app.options().frames);
  return 0;
}

int Autoplay(App& app) {
  return SoloAutoplay::Run(app, stdout);
}

const ModeRegistrar mission({"mission", "open a solo mission as the menu would", &OpenMission});
int AutoplayTeam(App& app) {
  return TeamAutoplay::Run(app, stdout);
}

const ModeRegistrar autoplaySolo({"autoplay solo", "the AI player plays a solo mission", &Autoplay});
const ModeRegistrar autoplayTeam({"autoplay team", "the AI player plays a team match on team A",
                                  &AutoplayTeam});

}  // namespace
}  // namespace tps
