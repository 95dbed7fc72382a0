#pragma once
// The screens of the main menu "MM", each made by one function on the hub's canvas.
#include "platform/core/World.h"

namespace tps {
class MMHandler;
}

namespace tps::build {

/// What every screen maker needs: the hub, its object (the menu canvas) and the screens' parent.
struct MenuContext {
  World& world;
  MMHandler* hub;
  GameObject* canvas;
  GameObject* screens;
};

/// A new, inactive menu screen with its title; appended to the hub's screen list, so the screens
/// are made in the order of their ids.
GameObject* AddScreen(MenuContext& menu, const char* name, const char* title);

/// Coin pill, avatar, name, flag, kills and the settings and free-coins buttons.
void BuildTopBar(MenuContext& menu);
/// The Back and Play buttons that every screen shares.
void BuildBottomBar(MenuContext& menu);
void BuildHomeScreen(MenuContext& menu);
void BuildModeScreen(MenuContext& menu);
void BuildSoloLevelScreen(MenuContext& menu);
void BuildSettingsScreen(MenuContext& menu);
/// The loadout screen the stores fill.
void BuildPlayerConfigurationScreen(MenuContext& menu);
void BuildProfileScreen(MenuContext& menu);
void BuildFreeCoinsScreen(MenuContext& menu);
void BuildMultiEnvironmentScreen(MenuContext& menu);
/// The team-match lobby: both rosters, the start button and the countdown.
void BuildLobbyScreen(MenuContext& menu);
void WireLoadoutButtons(MenuContext& menu);
/// While the lobby shows, the bottom bar's BACK and PLAY are hidden and the top bar's buttons greyed
/// out: the paid lobby leaves only by starting the match.
void WireLobbyBars(MenuContext& menu);
/// A screen that later work fills: a title only.
void BuildPlainScreen(MenuContext& menu, const char* name, const char* title);
/// The rank boards, with the made-up players they start from; opened (and built) from Home's Ranks.
void BuildRankScreen(MenuContext& menu);
void BuildQuitScreen(MenuContext& menu);
/// Overlays above the screens: the country list, the language panel and the daily-reward calendar.
void BuildCountryList(MenuContext& menu);
void BuildLanguagePanel(MenuContext& menu);
void BuildDailyReward(MenuContext& menu);
/// The first-run path: the training buttons and the behaviours that rearrange the hub for it.
void BuildMenuTutorial(MenuContext& menu);

}  // namespace tps::build
