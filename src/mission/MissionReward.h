#pragma once
#include <string>

#include "platform/core/Ref.h"

namespace tps {

class Behaviour;
class Label;
class SoundHandlerScript;

/// The coins a result screen pays for the mission's scores: booked into "haveCoins" once, then counted
/// up on the screen's label. A screen shown again (after the gun-reward panel) counts again from the
/// label's first text and books nothing more.
class MissionReward {
 public:
  static int Amount(int kills, int headshots, int killMultiplier, int headshotMultiplier);

  void PayAndCount(Behaviour& owner, int amount, Ref<Label> label, Ref<SoundHandlerScript> shs);
  bool booked() const { return booked_; }

 private:
  bool booked_ = false;
  std::string countFrom_;
};

}  // namespace tps
