/*
 * Keeps one holder alive across scene loads and passes coin changes to the counting label. The
 * first `Awake` claims `Instance`, and later holders destroy their own objects. Both counting
 * routines come from `CoinCounter::Count` and share the sound handler found in `Awake`; only the
 * adding one writes the saved balance.
 */
#include "core/MMStatsHolder.h"

#include "audio/SoundHandlerScript.h"
#include "core/CoinCounter.h"
#include "core/SaveKeys.h"
#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"

namespace tps {

Ref<MMStatsHolder> MMStatsHolder::Instance;

TPS_REFLECT(MMStatsHolder, Behaviour) {
  type.Field("selectedPlayerID", &MMStatsHolder::selectedPlayerID);
  type.Field("selectedLevelID", &MMStatsHolder::selectedLevelID);
  type.Field("selectedEnvID", &MMStatsHolder::selectedEnvID);
  type.Field("selectedMode", &MMStatsHolder::selectedMode);
  type.Field("shs", &MMStatsHolder::shs);
  type.Field("envSceneName", &MMStatsHolder::envSceneName);
  type.Field("TeamANames", &MMStatsHolder::TeamANames);
  type.Field("TeamAFlagSprites", &MMStatsHolder::TeamAFlagSprites);
  type.Field("TeamBNames", &MMStatsHolder::TeamBNames);
  type.Field("TeamBFlagSprites", &MMStatsHolder::TeamBFlagSprites);
  type.Operation("AddTotalCoins", &MMStatsHolder::AddTotalCoins);
  type.Operation("ReductAmountM", &MMStatsHolder::ReductAmountM);
  type.Operation("ReductCash", &MMStatsHolder::ReductCash);
}

void MMStatsHolder::Awake() {
  if (!Instance) {
    DontDestroyOnLoad(&gameObject());
    Instance = this;
  } else {
    // A menu scene loaded again brings its own holder; destroying that one keeps the selections
    // already made in the first.
    Destroy(&gameObject());
  }
  shs = FindObjectOfType<SoundHandlerScript>();
}

// This is a plain function that returns a routine, so the coins are saved during the call itself,
// before the label starts counting. With 100 saved and an `amount` of 50, the store holds 150 at
// once.
Routine MMStatsHolder::AddTotalCoins(int amount, Ref<Label> achievedCoinsTM) {
  Prefs().SetInt(keys::kHaveCoins, Prefs().GetInt(keys::kHaveCoins) + amount);
  return CoinCounter::Count(amount, achievedCoinsTM, CoinCounter::Direction::Up, shs);
}

void MMStatsHolder::ReductAmountM(int amount_, Ref<Label> achievedCoinsTM_) {
  StartRoutine(ReductCash(amount_, achievedCoinsTM_));
}

Routine MMStatsHolder::ReductCash(int amount, Ref<Label> achievedCoinsTM) {
  return CoinCounter::Count(amount, achievedCoinsTM, CoinCounter::Direction::Down, shs);
}

}  // namespace tps
