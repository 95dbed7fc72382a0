/*
 * Fills the settings store with starting values, once per store. Activation runs `OnEnable`, which
 * may wipe the store and then calls `Reset`; that checks the marker key, writes the defaults and
 * sets the marker last. `UIManagerScript` and `MMStatsHolder` read several of these keys
 * afterwards.
 */
#include "core/GameplayStatistic.h"

#include "core/SaveKeys.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/Prefs.h"

namespace tps {

TPS_REFLECT(GameplayStatistic, Behaviour) {
  type.Field("isCleared", &GameplayStatistic::isCleared);
  type.Operation("Reset", &GameplayStatistic::Reset);
}

// The wipe has to come first: it removes the marker that would otherwise make `Reset` return at
// once.
void GameplayStatistic::OnEnable() {
  if (isCleared) Prefs().DeleteAll();
  Reset();
}

void GameplayStatistic::Reset() {
  SettingsStore& prefs = Prefs();
  // A changed default below reaches only a new or wiped store, because a seeded one stops here.
  if (prefs.GetInt(keys::kResetMarker) != 0) return;
  Log::Info("Reset");
  prefs.SetFloat(keys::kSensitivity, 1.0f);
  prefs.SetInt(keys::kEquipWeapon, 17);
  prefs.SetInt(keys::kIsAutoFire, 0);
  prefs.SetInt(keys::kMMT, 0);
  // 0 leaves the sound on: `UIManagerScript::ShowSoundState` takes any other value as off.
  prefs.SetInt(keys::kIsSound, 0);
  prefs.SetInt(keys::kGrenadeCounter, 3);
  prefs.SetInt(keys::kEquipedWeaponID, 17);
  prefs.SetInt(keys::kHaveCoins, 0);
  for (int e = 1; e <= 4; ++e) prefs.SetInt(keys::EnvLevels(e), 1);
  for (int e = 1; e <= 4; ++e) prefs.SetInt(keys::EnvUnlocked(e), 1);
  for (int e = 1; e <= 7; ++e) prefs.SetInt(keys::SquadLevels(e), 0);
  // Squad environments 1 to 3 start open and 4 to 7 locked; the two loops together cover
  // `kEnvironments`.
  for (int e = 1; e <= 3; ++e) prefs.SetInt(keys::SquadUnlocked(e), 1);
  for (int e = 4; e <= 7; ++e) prefs.SetInt(keys::SquadUnlocked(e), 0);
  prefs.SetInt(keys::kPistol1, 1);
  prefs.SetInt(keys::kIsRifle, 1);
  prefs.SetInt(keys::kIsShotgun, 0);
  prefs.SetInt(keys::kIsSniper, 0);
  prefs.SetInt(keys::kIsRPG, 0);
  prefs.SetInt(keys::kWeaponSelected, 1);
  prefs.SetFloat(keys::kMusic, 0.6f);
  prefs.SetFloat(keys::kSound, 0.5f);

  prefs.SetString(keys::kPlayerName, "Guest_" + std::to_string(Random::Range(111, 1235456)));

  prefs.SetInt(keys::kPlayerIconID, 3);
  prefs.SetInt(keys::kSelectedFlagID, 11);
  prefs.SetInt(keys::kPlayerKills, 0);
  prefs.SetInt(keys::kPlayerHeadshots, 0);
  for (int c = 1; c <= 3; ++c) prefs.SetInt(keys::CharacterOwned(c), 1);
  for (int c = 4; c <= keys::kCharacters; ++c) prefs.SetInt(keys::CharacterOwned(c), 0);
  prefs.SetInt(keys::kCharacterSelected, 0);
  for (int c = 1; c <= 3; ++c) prefs.SetInt(keys::CompanionOwned(c), 1);
  prefs.SetInt(keys::kSelectedCompanion, 0);
  prefs.SetInt(keys::kIsTDMT, 0);
  prefs.SetInt(keys::kPlayerKillRank, 0);
  prefs.SetInt(keys::kPlayerHeadshotRank, 0);
  prefs.SetInt(keys::kIsTDMPlayed, 0);

  prefs.SetInt(keys::kResetMarker, 1);
}

}  // namespace tps
