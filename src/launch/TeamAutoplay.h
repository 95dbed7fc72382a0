#pragma once
#include <cstdio>

namespace tps {

class App;

/// `tps --headless --autoplay team --env E [--seed N]`: goes through the menu's lobby as a player
/// would (the fee paid from a topped-up balance, the rosters drawn, the countdown launching the match),
/// then lets the kit's AI player fight on team A. Prints the kill feed, both totals as they change, and
/// the result with the coins paid. Exit 0 once the result screen came, 1 when none came within the
/// match clock (or the match could not be opened).
class TeamAutoplay {
 public:
  /// Game seconds given to the match: its clock plus the result's 2 s and a margin.
  static constexpr double kTimeLimit = 615;
  /// Real seconds watched after the result, for the coins it pays.
  static constexpr double kAfterResult = 1;

  static int Run(App& app, int environment, std::FILE* out);
  /// The consent scene and the menu "MM" loaded as for a returning player (first-run steps done).
  static bool OpenMenu(App& app);
};

}  // namespace tps
