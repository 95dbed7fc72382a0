/*
 * Plays one team match headless and prints its course to the given stream. Run tops up the coin
 * balance, has ThroughTheLobby start the match from the menu, attaches the AI driver to the tagged
 * player, then steps frames until the result object becomes active or a limit is reached.
 * FeedWatch and the score check run after each of those frames. The pieces meet through the
 * Instance handles and Prefs rather than arguments, so the order matters: menu, lobby, match
 * scene, driver, then one frame before the rosters are read.
 */
#include "launch/TeamAutoplay.h"

#include <string>
#include <vector>

#include "core/MMStatsHolder.h"
#include "core/SaveKeys.h"
#include "kit/AIPlayerSkill.h"
#include "launch/AutoplayPilot.h"
#include "platform/app/App.h"
#include "platform/core/World.h"
#include "platform/device/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "team/DTMManagerScript.h"
#include "team/KillGuiHandler.h"
#include "team/TDMPlayersHandlerScript.h"
#include "team/TDMVictoryDefeatScript.h"

namespace tps {
namespace {

/// The menu's road into the match: the lobby shown in "MM" draws the rosters and launches the chosen
/// environment through the hub; true once that scene runs with a match controller.
bool ThroughTheLobby(App& app, int environment, std::FILE* out) {
  SceneManager& scenes = app.scenes();
  if (!TeamAutoplay::OpenMenu(app)) return false;
  MMStatsHolder* holder = MMStatsHolder::Instance.Get();
  auto* lobby = FindObjectOfType<TDMPlayersHandlerScript>(true);
  if (!holder || !lobby) {
    std::fprintf(out, "autoplay: the menu has no selection holder or lobby\n");
    return false;
  }
  // The selection must be in the holder before the lobby is switched on, because the lobby starts
  // working from the next frame. selectedEnvID counts from 0: environment 2 becomes 1 and names
  // envSceneName[1].
  holder->selectedMode = 1;
  holder->selectedEnvID = environment - 1;
  lobby->gameObject().SetActive(true);
  const std::string scene = static_cast<size_t>(environment - 1) < holder->envSceneName.size()
                                ? holder->envSceneName[static_cast<size_t>(environment - 1)]
                                : std::string();
  // Gives the lobby 1200 frames, 20 seconds at 60 frames a second, to draw its rosters and launch.
  for (int frame = 0; frame < 60 * 20; ++frame) {
    app.StepFrame();
    // The scene name alone does not do: Run dereferences the match controller, so it has to exist
    // as well.
    if (scenes.ActiveSceneName() == scene && DTMManagerScript::Instance) return true;
  }
  std::fprintf(out, "autoplay: the lobby did not start \"%s\"\n", scene.c_str());
  return false;
}

std::string Roster(const std::vector<PlayerInfo>& team) {
  std::string text;
  for (const PlayerInfo& p : team) text += (text.empty() ? "" : ", ") + p.playerName;
  return text;
}

/// Prints each kill-feed line once, when its slot shows it.
class FeedWatch {
 public:
  // Remembers the last text of each slot and prints only when it differs, so a line that stays up
  // for many frames comes out once.
  void Poll(std::FILE* out, double t) {
    DTMManagerScript* match = DTMManagerScript::Instance.Get();
    KillGuiHandler* feed = match ? match->killFeed.Get() : nullptr;
    if (!feed) return;
    // Keeps the remembered lines and adds empty ones for new slots, so seen_[i] is valid for every
    // slot below.
    seen_.resize(feed->killHolder.size());
    for (size_t i = 0; i < feed->killHolder.size(); ++i) {
      GameObject* slot = feed->killHolder[i].Get();
      const bool shown = slot && slot->activeSelf();
      std::string line;
      // A slot without both labels leaves the line empty.
      if (shown && i < feed->killBy.size() && i < feed->killPerson.size() && feed->killBy[i] &&
          feed->killPerson[i])
        line = feed->killBy[i]->text + " killed " + feed->killPerson[i]->text;
      if (shown && line != seen_[i]) {
        std::fprintf(out, "%7.1f s  feed: %s\n", t, line.c_str());
        std::fflush(out);
      }
      // A hidden slot forgets its text, so the same killer and victim are printed again when the
      // slot next shows them.
      seen_[i] = shown ? line : std::string();
    }
  }

 private:
  std::vector<std::string> seen_;
};

}  // namespace

bool TeamAutoplay::OpenMenu(App& app) {
  // Set before either scene loads, so that whatever reads these keys on loading finds the
  // first-run steps done.
  Prefs().SetInt(keys::kIsFirstTime, 1);
  Prefs().SetInt(keys::kMMTutorial, 1);
  Prefs().SetInt(keys::kInitialStoryData, 1);
  return app.scenes().LoadSceneNow("Consent") && app.scenes().LoadSceneNow("MM");
}

int TeamAutoplay::Run(App& app, int environment, std::FILE* out) {
  const Options& options = app.options();
  const AIPlayerSkillLevel skill = AIPlayerSkillLevel::Good;
  std::fprintf(
      out, "autoplay: team match, environment %d, seed %u, AI player %s on team A, on the stepped clock\n",
      environment, options.seed.value_or(Random::kDefaultSeed), AIPlayerSkill::Of(skill).name.c_str());
  // Must come before the lobby, which takes its fee from this balance.
  Prefs().SetInt(keys::kHaveCoins, Prefs().GetInt(keys::kHaveCoins) + 10000);
  if (!ThroughTheLobby(app, environment, out)) return 1;
  DTMManagerScript* match = DTMManagerScript::Instance.Get();
  GameObject* player = FindWithTag("Player");
  if (!player || !AutoplayPilot::Attach(*player, static_cast<int>(skill))) {
    std::fprintf(out, "autoplay: the match has no player with a ShooterPlayerController\n");
    return 1;
  }
  app.StepFrame();  // the controller builds its records before its first frame
  std::fprintf(out, "autoplay: team A %s; team B %s\n", Roster(match->teamAplayersData).c_str(),
               Roster(match->teamBplayersData).c_str());
  std::fflush(out);

  // Read after the lobby, so neither the top-up nor the fee counts in the coins reported as paid.
  const int coinsBefore = Prefs().GetInt(keys::kHaveCoins);
  const double start = Time::time();
  auto* result = FindObjectOfType<TDMVictoryDefeatScript>(true);
  FeedWatch feed;
  int shownA = 0, shownB = 0;
  bool finished = false;
  // Frames are counted too: a stopped game (the respawn countdown) stretches game time.
  const long frameLimit = static_cast<long>(kTimeLimit / App::kHeadlessFrame) * 3;
  // With frames of 1/60 s the cap is about 615 * 60 * 3 = 110,700 frames.
  for (long frame = 0; frame < frameLimit && Time::time() - start < kTimeLimit; ++frame) {
    app.StepFrame();
    // Fetched anew after each step, since a frame may end the match scene; without a controller
    // the run ends as one with no result.
    match = DTMManagerScript::Instance.Get();
    if (!match) break;
    const double t = Time::time() - start;
    feed.Poll(out, t);
    // Comes before the result check, so a kill in the frame that brings up the result is still in
    // the totals that decide the outcome.
    if (match->TeamAKills != shownA || match->TeamBKills != shownB) {
      shownA = match->TeamAKills;
      shownB = match->TeamBKills;
      std::fprintf(out, "%7.1f s  score: team A %d, team B %d\n", t, shownA, shownB);
      std::fflush(out);
    }
    if (result && result->gameObject().activeInHierarchy()) {
      finished = true;
      break;
    }
  }
  if (!finished) {
    std::fprintf(out, "autoplay: no result within %.0f s of game time\n", kTimeLimit);
    return 1;
  }
  // Taken before the extra frames, which are there for the coins and must not lengthen the
  // reported match.
  const double ended = Time::time() - start;
  for (int i = 0; i < static_cast<int>(kAfterResult / App::kHeadlessFrame); ++i) app.StepFrame();
  // Decided from the last totals seen in the loop: 5 to 3 is won, 3 to 5 lost, 4 to 4 drawn. All
  // three exit with 0.
  const char* outcome = shownA > shownB ? "won" : shownA < shownB ? "lost" : "drawn";
  std::fprintf(out, "autoplay: %s %d to %d after %.1f s of game time, %d coins paid\n", outcome, shownA,
               shownB, ended, Prefs().GetInt(keys::kHaveCoins) - coinsBefore);
  std::fflush(out);
  return 0;
}

}  // namespace tps
