#pragma once
// Every saved-settings key the game reads or writes, spelled once. Behaviours use these names and never
// write a key by hand; keys named only by scene-data key lists (ownership of further weapons) are there.
#include <span>
#include <string>
#include <string_view>

namespace tps::keys {

// First-run marker.
inline constexpr std::string_view kResetMarker = "v1.0";

// Player profile and settings.
inline constexpr std::string_view kPlayerName = "PlayerName";
inline constexpr std::string_view kPlayerIconID = "playerIconID";
inline constexpr std::string_view kSelectedFlagID = "SelectedFlagID";
inline constexpr std::string_view kLanguageID = "languageID";
inline constexpr std::string_view kSensitivity = "sensitivity";
inline constexpr std::string_view kMusic = "music";
inline constexpr std::string_view kSound = "sound";
inline constexpr std::string_view kIsSound = "isSound";
inline constexpr std::string_view kIsAutoFire = "isAutoFire";
inline constexpr std::string_view kGraphicsQuality = "graphicsQuality";
// Aim assist on touch and pads: 1 on, 0 off; never written means on for touch and pads, off for a mouse.
inline constexpr std::string_view kAssistedTargeting = "AssistedTargeting";

// Economy.
inline constexpr std::string_view kHaveCoins = "haveCoins";

// Solo progress and environment locks, environments 1 to 7.
std::string EnvLevels(int environment);      // "Env_1"
std::string EnvUnlocked(int environment);    // "isEnv_1"
std::string SquadLevels(int environment);    // "Env_1_Sq"
std::string SquadUnlocked(int environment);  // "isEnv_1_Sq"
inline constexpr std::string_view kInitialStoryData = "initialStoryData";

// Ownership.
inline constexpr std::string_view kPistol1 = "Pistol_1";
inline constexpr std::string_view kIsRifle = "isRifle";
inline constexpr std::string_view kIsShotgun = "isShotgun";
inline constexpr std::string_view kIsSniper = "isSniper";
inline constexpr std::string_view kIsRPG = "isRPG";
std::string CharacterOwned(int character);  // "isCharacter_1", 1 to 11
std::string CompanionOwned(int companion);  // "isCompanion_1"

// Loadout.
inline constexpr std::string_view kCharacterSelected = "CharacterSelected";
inline constexpr std::string_view kSelectedCompanion = "SelectedCompanion";
inline constexpr std::string_view kEquipWeapon = "EquipWeapon";
inline constexpr std::string_view kEquipedWeaponID = "EquipedWeaponID";
inline constexpr std::string_view kWeaponSelected = "WeaponSelected";
inline constexpr std::string_view kGrenadeCounter = "GrenadeCounter";
inline constexpr std::string_view kDailyRewardGun = "DailyRewardGun";
inline constexpr std::string_view kMyRewardKey = "MY_REWARD_KEY";

// Statistics and ranks.
inline constexpr std::string_view kPlayerKills = "PlayerKills";
inline constexpr std::string_view kPlayerHeadshots = "PlayerHeadshots";
inline constexpr std::string_view kPlayerKillRank = "PlayerKillRank";
inline constexpr std::string_view kPlayerHeadshotRank = "PlayerHeadshotRank";
inline constexpr std::string_view kIsTDMPlayed = "isTDMPlayed";

// One-time flags.
inline constexpr std::string_view kMMT = "MMT";
inline constexpr std::string_view kMMTutorial = "MMTutorial";
inline constexpr std::string_view kIsTDMT = "isTDMT";
inline constexpr std::string_view kGTutorial = "GTutorial";
inline constexpr std::string_view kIsFirstTime = "IsFirstTime";
inline constexpr std::string_view kIsFirstTime1 = "isFirstTime1";

inline constexpr int kEnvironments = 7;
inline constexpr int kCharacters = 11;

/// Every key above, expanded, for the console and the tests of the key tables.
std::span<const std::string> AllKeys();

}  // namespace tps::keys
