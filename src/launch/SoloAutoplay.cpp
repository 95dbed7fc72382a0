#include "launch/SoloAutoplay.h"

#include "core/links/MissionTutorial.h"
#include "kit/AIPlayerDriver.h"
#include "kit/AIPlayerSkill.h"
#include "kit/ShooterPlayerController.h"
#include "launch/AutoplayPilot.h"
#include "launch/MissionEventLog.h"
#include "launch/SoloMissionOpener.h"
#include "platform/app/App.h"
#include "platform/core/World.h"
#include "platform/device/Random.h"
#include "stores/InGAmeWeaponSelectionHandler.h"

namespace tps {

// The training ground holds its enemies until the player has been to the weapon shop; the AI player
// goes there at once and leaves it, as a player may.
void SoloAutoplay::SkipTraining(std::FILE* out) {
  MissionTutorial* tutorial = FindObjectImplementing<MissionTutorial>();
  auto* shop = FindObjectOfType<InGAmeWeaponSelectionHandler>(true);
  if (!tutorial || !tutorial->IsTutorialRunning() || !shop) return;
  shop->gameObject().SetActive(true);
  shop->DisableAllScreens();
  shop->gameObject().SetActive(false);
  std::fprintf(out, "autoplay: the training ground's shop visited, its enemies released\n");
}

SoloAutoplay::Outcome SoloAutoplay::Play(App& app, int environment, int level, int skill, std::FILE* out) {
  Outcome outcome;
  if (!SoloMissionOpener::Open(app, environment, level)) {
    std::fprintf(out, "autoplay: the mission could not be opened\n");
    return outcome;
  }
  GameObject* player = FindWithTag("Player");
  // A level that opens with the helicopter keeps the player switched off until it has landed.
  if (!player)
    if (auto* controller = FindObjectOfType<ShooterPlayerController>(true))
      player = &controller->gameObject();
  if (!player || !AutoplayPilot::Attach(*player, skill)) {
    std::fprintf(out, "autoplay: the mission has no player with a ShooterPlayerController\n");
    return outcome;
  }
  outcome.opened = true;
  MissionEventLog events(app.store(), out);
  app.StepFrame();  // the mission controller sets the level up in its first frame
  events.Begin(environment, level);
  SkipTraining(out);

  // Slow motion and a paused game stretch game time: frames are counted
  // too, so a run that never reaches the limit in game time still ends.
  const long frameLimit = static_cast<long>(kTimeLimit / App::kHeadlessFrame) * 2;
  long frames = 0;
  while (events.result() == MissionEventLog::Result::None && events.Elapsed() < kTimeLimit &&
         frames++ < frameLimit) {
    app.StepFrame();
    events.Poll();
  }
  if (events.result() != MissionEventLog::Result::None)
    for (int i = 0; i < static_cast<int>(kAfterResult / App::kHeadlessFrame); ++i) {
      app.StepFrame();
      events.Poll();
    }
  outcome.won = events.result() == MissionEventLog::Result::Won;
  outcome.lost = events.result() == MissionEventLog::Result::Lost;
  outcome.seconds = outcome.won || outcome.lost ? events.resultTime() : events.Elapsed();
  std::fprintf(out, "autoplay: %s in %.1f s of game time, %d kills, %d headshots, %d coins%s\n",
               outcome.won    ? "won"
               : outcome.lost ? "lost"
                              : "no result",
               outcome.seconds, events.kills(), events.headshots(), events.coinsPaid(),
               outcome.won || outcome.lost ? "" : " (gave up at the time limit)");
  std::fflush(out);
  return outcome;
}

int SoloAutoplay::Run(App& app, int environment, int level, std::FILE* out) {
  const Options& options = app.options();
  const AIPlayerSkillLevel skill = AIPlayerSkillLevel::Good;
  std::fprintf(out, "autoplay: solo, environment %d level %d, seed %u, AI player %s, on the stepped clock\n",
               environment, level, options.seed.value_or(Random::kDefaultSeed),
               AIPlayerSkill::Of(skill).name.c_str());
  std::fflush(out);
  const Outcome outcome = Play(app, environment, level, static_cast<int>(skill), out);
  return outcome.opened && (outcome.won || outcome.lost) ? 0 : 1;
}

}  // namespace tps
