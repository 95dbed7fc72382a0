/*
 * Works out a result screen's coins, adds them to the saved balance once and starts the count-up
 * on each call.
 */
#include "mission/MissionReward.h"

#include "audio/SoundHandlerScript.h"
#include "core/CoinCounter.h"
#include "core/SaveKeys.h"
#include "platform/core/Behaviour.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"

namespace tps {

int MissionReward::Amount(int kills, int headshots, int killMultiplier, int headshotMultiplier) {
  return killMultiplier * kills + headshotMultiplier * headshots;
}

void MissionReward::PayAndCount(Behaviour& owner, int amount, Ref<Label> label, Ref<SoundHandlerScript> shs) {
  if (!booked_) {
    // With 1000 coins saved and an amount of 500, the first call stores 1500; later calls leave
    // the balance alone.
    Prefs().SetInt(keys::kHaveCoins, Prefs().GetInt(keys::kHaveCoins) + amount);
    if (label) countFrom_ = label->text;
    booked_ = true;
  } else if (label) {
    // The previous count changed the label, so its first text is put back before counting again.
    label->text = countFrom_;
  }
  owner.StartRoutine(CoinCounter::Count(amount, label, CoinCounter::Direction::Up, shs));
}

}  // namespace tps
