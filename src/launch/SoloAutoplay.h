#pragma once
#include <cstdio>

namespace tps {

class App;

/// `tps --headless --autoplay solo --env E --level L`: opens the solo mission as the menu would and
/// lets the kit's AI player play it through the player controller, printing the mission's events and a
/// closing summary. Exit 0 once a result screen came (won or lost), 1 when none came within the time
/// limit (600 game seconds) or the mission could not be opened.
class SoloAutoplay {
 public:
  static constexpr double kTimeLimit = 600;
  /// Real seconds the run goes on after the result screen, for the coins and progress it books.
  static constexpr double kAfterResult = 3;

  static int Run(App& app, int environment, int level, std::FILE* out);

  struct Outcome {
    bool opened = false;
    bool won = false;
    bool lost = false;
    /// Game seconds to the result screen, or played until the limit.
    double seconds = 0;
  };
  /// Plays one mission with the AI player at `skill` (an AIPlayerSkillLevel), telling its events to `out`.
  static Outcome Play(App& app, int environment, int level, int skill, std::FILE* out);

 private:
  static void SkipTraining(std::FILE* out);
};

}  // namespace tps
