/*
 * Builds the numbered save keys and gathers them with the fixed ones into a single list. The
 * builders join a prefix, the number and, for squad keys, a suffix, without checking the number's
 * range. `AllKeys` calls them for each valid number.
 */
#include "core/SaveKeys.h"

#include <vector>

namespace tps::keys {

std::string EnvLevels(int environment) { return "Env_" + std::to_string(environment); }
std::string EnvUnlocked(int environment) { return "isEnv_" + std::to_string(environment); }
std::string SquadLevels(int environment) { return "Env_" + std::to_string(environment) + "_Sq"; }
std::string SquadUnlocked(int environment) { return "isEnv_" + std::to_string(environment) + "_Sq"; }
std::string CharacterOwned(int character) { return "isCharacter_" + std::to_string(character); }
std::string CompanionOwned(int companion) { return "isCompanion_" + std::to_string(companion); }

// The list is built on the first call and kept for the rest of the program, so the returned span
// stays valid. It holds 37 fixed keys, 28 for environments, 11 for characters and 3 for
// companions, 79 in all. A new constant must also be added to the list by hand.
std::span<const std::string> AllKeys() {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> k;
    for (std::string_view key :
         {kResetMarker, kPlayerName, kPlayerIconID, kSelectedFlagID, kLanguageID, kSensitivity, kMusic, kSound,
          kIsSound, kIsAutoFire, kAssistedTargeting, kHaveCoins, kInitialStoryData, kPistol1, kIsRifle, kIsShotgun, kIsSniper,
          kIsRPG, kCharacterSelected, kSelectedCompanion, kEquipWeapon, kEquipedWeaponID, kWeaponSelected,
          kGrenadeCounter, kDailyRewardGun, kMyRewardKey, kPlayerKills, kPlayerHeadshots, kPlayerKillRank,
          kPlayerHeadshotRank, kIsTDMPlayed, kMMT, kMMTutorial, kIsTDMT, kGTutorial, kIsFirstTime,
          kIsFirstTime1})
      k.emplace_back(key);
    for (int e = 1; e <= kEnvironments; ++e) {
      k.push_back(EnvLevels(e));
      k.push_back(EnvUnlocked(e));
      k.push_back(SquadLevels(e));
      k.push_back(SquadUnlocked(e));
    }
    for (int c = 1; c <= kCharacters; ++c) k.push_back(CharacterOwned(c));
    for (int c = 1; c <= 3; ++c) k.push_back(CompanionOwned(c));
    return k;
  }();
  return all;
}

}  // namespace tps::keys
