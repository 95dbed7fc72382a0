#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tps {

class ArenaReferee;

/// Tells each kill of an arena fight as it happens (who shot whom, and the score) on a stream, and
/// counts the player's own kills and deaths. Goes beside the ArenaReferee.
class ArenaKillFeed : public Behaviour {
  TPS_TYPE(ArenaKillFeed)
 public:
  /// Where the lines go; null keeps them to itself.
  std::FILE* out = stdout;

  int playerKills() const { return playerKills_; }
  int playerDeaths() const { return playerDeaths_; }
  /// The latest line told, empty before the first kill.
  const std::string& lastLine() const { return lastLine_; }

  /// Kills by side 0 (the player's) and side 1, as told.
  int sideKills(int side) const { return sideKills_[side == 0 ? 0 : 1]; }

  void Update() override;

 private:
  std::vector<bool> dead_;
  int told_ = 0;
  int sideKills_[2] = {0, 0};
  int playerKills_ = 0;
  int playerDeaths_ = 0;
  std::string lastLine_;
};

}  // namespace tps
