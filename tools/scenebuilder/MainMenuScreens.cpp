/*
 * Builds the frame of the main menu: the two bars, the home, mode, settings, loadout and quit
 * screens, and the tutorial's additions to them. AddScreen is the common path for numbered screens
 * and appends each to the hub's list, so the order of the builders fixes the numbers. Builders
 * leave references in the hub and in handler components, and a click travels from a button to an
 * operation named by text, mostly on the canvas. Later steps such as WireLoadoutButtons and
 * BuildMenuTutorial find earlier objects by name, so they must run last and the names must not
 * change.
 */
#include "MainMenuScreens.h"

#include "SceneBuilder.h"
#include "UiObjects.h"
#include "core/CoinBalanceLabel.h"
#include "menu/LoadoutButtons.h"
#include "menu/MMHandler.h"
#include "menu/MMTutorialHandlerScript.h"
#include "menu/MMWeaponSelectionTutorialHandler.h"
#include "menu/ModeSelectionHandlerScript.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "services/AdsIconAd.h"
#include "services/AdsNativeAd.h"

namespace tps::build {

// Creates a screen under menu.screens and gives it the next number in the hub's list. Inserting a
// call between others moves every later screen up by one. An empty title adds no label, but the
// title must not be null, since its first character is read.
GameObject* AddScreen(MenuContext& menu, const char* name, const char* title) {
  GameObject* screen = Screen(menu.world, menu.screens, name);
  if (*title) Text(menu.world, screen, "Title", title, {{0.5f, 1.f}, {0, -170}, {1200, 80}}, 56);
  menu.hub->screen.push_back(screen);
  return screen;
}

// Run it before the profile and daily reward builders, which copy the name label and the coin
// counter from the hub. WireLobbyBars looks up Avatar, Coins/FreeCoins, Settings and Home by these
// names.
void BuildTopBar(MenuContext& menu) {
  World& w = menu.world;
  MMHandler* hub = menu.hub;
  GameObject* bar = Box(w, menu.canvas, "TopBar", {{0.5f, 1.f}, {0, -55}, {1920, 110}});
  StretchAcross(bar);
  Panel(w, bar, "Background", colors::kPanel);

  Button* avatar = ButtonAt(w, bar, "Avatar", "", {{0.f, 0.5f}, {70, 0}, {90, 90}},
                            {{menu.canvas, "BtnOnPlayerProfileIconClick", ""}});
  hub->playerMIcon = Picture(w, &avatar->gameObject(), "Icon", "avatar_03", {{0.5f, 0.5f}, {0, 0}, {80, 80}});
  hub->playerNameTag =
      Text(w, bar, "PlayerName", "", {{0.f, 0.5f}, {290, 18}, {320, 44}}, 32, TextAnchor::MiddleLeft);
  hub->playerNameTag->richText = false;  // a typed name shows as typed
  // Just a picture here; BuildCountryList finds it as "TopBar/Flag" and adds the button that opens
  // the country list.
  hub->selectedPlayerFlag = Picture(w, bar, "Flag", "flag_11", {{0.f, 0.5f}, {160, -24}, {54, 36}});
  Text(w, bar, "KillsCaption", "Kills", {{0.f, 0.5f}, {230, -24}, {80, 36}}, 24, TextAnchor::MiddleRight);
  hub->playerKills =
      Text(w, bar, "Kills", "0", {{0.f, 0.5f}, {320, -24}, {90, 36}}, 26, TextAnchor::MiddleLeft);
  Text(w, bar, "HeadshotsCaption", "Headshots", {{0.f, 0.5f}, {440, -24}, {140, 36}}, 24,
       TextAnchor::MiddleRight);
  hub->playerHeadshots =
      Text(w, bar, "Headshots", "0", {{0.f, 0.5f}, {560, -24}, {90, 36}}, 26, TextAnchor::MiddleLeft);

  GameObject* coins = Box(w, bar, "Coins", {{1.f, 0.5f}, {-420, 0}, {300, 70}});
  Panel(w, coins, "Pill", colors::kShade, "ui_pill");
  Picture(w, coins, "Icon", "icon_coin", {{0.f, 0.5f}, {40, 0}, {56, 56}}, colors::kGold);
  hub->coinsCounter = Text(w, coins, "Amount", "0", {{0.5f, 0.5f}, {10, 0}, {160, 60}}, 36);
  hub->coinsCounter->gameObject().AddComponent<CoinBalanceLabel>();
  ButtonAt(w, coins, "FreeCoins", "+", {{1.f, 0.5f}, {-32, 0}, {56, 56}},
           {{menu.canvas, "BtnOnFreeCoinsClick", ""}}, colors::kGood);
  ButtonAt(w, bar, "Settings", "", {{1.f, 0.5f}, {-180, 0}, {80, 80}},
           {{menu.canvas, "BtnOnSettingClick", ""}});
  // The button has no caption, so the icon is put on it as a child. The lookup by name works
  // because the button was made just before.
  Picture(w, bar->Find("Settings"), "Icon", "icon_settings", {{0.5f, 0.5f}, {0, 0}, {60, 60}});
  ButtonAt(w, bar, "Home", "", {{1.f, 0.5f}, {-80, 0}, {80, 80}}, {{menu.canvas, "BtnHomeClick", ""}});
  Picture(w, bar->Find("Home"), "Icon", "icon_home", {{0.5f, 0.5f}, {0, 0}, {60, 60}});
}

// The names Back and Play are looked up by WireLobbyBars, and Play by WireLoadoutButtons as well.
// The tutorial takes the bar as a whole.
void BuildBottomBar(MenuContext& menu) {
  World& w = menu.world;
  GameObject* bar = Box(w, menu.canvas, "BottomBar", {{0.5f, 0.f}, {0, 80}, {1920, 160}});
  StretchAcross(bar);
  ButtonAt(w, bar, "Back", "BACK", {{0.f, 0.5f}, {160, 0}, {240, 100}},
           {{menu.canvas, "BtnOnBackClick", ""}});
  ButtonAt(w, bar, "Play", "PLAY", {{1.f, 0.5f}, {-200, 0}, {320, 120}},
           {{menu.canvas, "OnBtnPlayClick", ""}}, colors::kAccent);
}

void BuildHomeScreen(MenuContext& menu) {
  World& w = menu.world;
  // The empty title leaves the heading out; the logo made below serves instead.
  GameObject* home = AddScreen(menu, "Home", "");
  home->SetActive(true);
  // The operation is called on the canvas. The name is what other builders search for:
  // "Home/Ranks" gets a second binding from BuildRankScreen, and the tutorial looks up Missions
  // and Loadout.
  struct Entry {
    const char* name;
    const char* caption;
    const char* operation;
  };
  const Entry entries[] = {
      {"Missions", "MISSIONS", "BtnOnMapClick"}, {"Loadout", "LOADOUT", "BtnOnWeaponStoreClick"},
      {"Ranks", "RANKS", "BtnOnRankClick"},      {"DailyReward", "DAILY REWARD", "DailyReward_fn"},
      {"RateUs", "RATE US", "BtnOnRateUSClick"}, {"MoreGames", "MORE GAMES", "BtnOnMoreGameClick"}};
  // Two buttons a row; the count of 6 must match the table. Entry 3, DailyReward, is in column 1
  // of row 1: x = -760 + 320 = -440, y = 150 - 130 = 20.
  for (int i = 0; i < 6; ++i) {
    const float x = -760.f + (i % 2) * 320.f;
    const float y = 150.f - (i / 2) * 130.f;
    ButtonAt(w, home, entries[i].name, entries[i].caption, {{0.5f, 0.5f}, {x, y}, {300, 110}},
             {{menu.canvas, entries[i].operation, ""}});
  }
  auto* iconAd = Box(w, home, "IconAd", {{1.f, 0.f}, {-140, 320}, {160, 160}})->AddComponent<AdsIconAd>();
  iconAd->sceneIndex = 5;
  iconAd->animationType = 1;
  iconAd->isAnimationInfinite = true;
  // The logo hangs on the canvas and not on the home screen, so hiding the home screen leaves it
  // showing. That is why the hub and the tutorial each hold it separately.
  GameObject* logo = Box(w, menu.canvas, "Logo", {{0.5f, 0.5f}, {300, 180}, {1000, 260}});
  // One line at this size: at 96 the name broke over two lines and its second ran into the tagline.
  Label* title = Text(w, logo, "Title", "URBAN STRIKE FORCE", {{0.5f, 0.5f}, {0, 40}, {1000, 140}}, 80);
  title->fontStyle = Label::FontStyle::Bold;
  title->color = colors::kAccent;
  title->shadowColor = {0, 0, 0, 0.8f};
  Text(w, logo, "Tagline", "Take back the city", {{0.5f, 0.5f}, {0, -70}, {1000, 60}}, 40);
  menu.hub->logo = logo;
}

void BuildModeScreen(MenuContext& menu) {
  World& w = menu.world;
  GameObject* screen = AddScreen(menu, "ModeSelection", "CHOOSE A MODE");
  auto* modes = screen->AddComponent<ModeSelectionHandlerScript>();
  const char* captions[] = {"SOLO", "MULTI MODE", "FREE FOR ALL"};
  // The mode number is at once the caption's index, the argument of OnModeSelectWithID and the
  // index in modeIsSelected. The buttons stand at x = -520, 0 and 520.
  for (int mode = 0; mode < 3; ++mode) {
    Button* button = ButtonAt(w, screen, std::string("Mode") + std::to_string(mode), captions[mode],
                              {{0.5f, 0.5f}, {-520.f + mode * 520.f, 40}, {460, 300}},
                              {{screen, "OnModeSelectWithID", std::to_string(mode)}});
    GameObject* marker = Box(w, &button->gameObject(), "Selected", {{0.5f, 0.f}, {0, 40}, {60, 60}});
    marker->AddComponent<Image>()->sprite = {"icon_check"};
    // SOLO starts out marked, so one mode is chosen before the first click.
    marker->SetActive(mode == 0);
    modes->modeIsSelected.push_back(marker);
    // The label is the sole difference for mode 2: its button is bound like the others, so a click
    // still sends "2" to the handler.
    if (mode == 2)
      Text(w, &button->gameObject(), "NotOpen", "NOT OPEN YET", {{0.5f, 0.f}, {0, 110}, {400, 44}}, 30)
          ->color = colors::kAccent;
  }
  ButtonAt(w, screen, "Next", "NEXT", {{0.5f, 0.f}, {0, 300}, {300, 100}},
           {{menu.canvas, "OnTriggerModeSelectionNext", ""}}, colors::kGood);
}

void BuildSettingsScreen(MenuContext& menu) {
  World& w = menu.world;
  MMHandler* hub = menu.hub;
  GameObject* screen = AddScreen(menu, "Settings", "SETTINGS");
  // One slider's caption, the canvas operation it is bound to, its range and its starting value.
  struct Row {
    const char* name;
    const char* caption;
    const char* operation;
    float minValue, maxValue, value;
  };
  // Scene values: what a player hears and feels before touching anything.
  const Row rows[] = {{"Music", "Music", "SetMusic", 0.f, 1.f, 0.6f},
                      {"Sound", "Sound", "SetSound", 0.f, 1.f, 0.5f},
                      {"Sensitivity", "Look sensitivity", "AdjustSensitivity", 0.2f, 3.f, 1.f}};
  // Filled in the order of the rows, and handed to the hub by index below. Moving a row means
  // changing those three lines, or a slider ends up in the wrong hub field.
  Slider* sliders[3];
  for (int i = 0; i < 3; ++i) {
    const float y = 160.f - i * 130.f;
    Text(w, screen, std::string(rows[i].name) + "Caption", rows[i].caption,
         {{0.5f, 0.5f}, {-450, y}, {400, 60}}, 36, TextAnchor::MiddleRight);
    sliders[i] =
        SliderAt(w, screen, std::string(rows[i].name) + "Slider", {{0.5f, 0.5f}, {150, y}, {700, 50}},
                 rows[i].minValue, rows[i].maxValue, rows[i].value, {{menu.canvas, rows[i].operation, ""}});
  }
  hub->musicSlider = sliders[0];
  hub->sfxSlider = sliders[1];
  hub->sensitivityHandler = sliders[2];
  // Has no action until BuildLanguagePanel finds it as "Settings/Language" and binds it, so keep
  // the name.
  ButtonAt(w, screen, "Language", "LANGUAGE", {{0.5f, 0.5f}, {0, -260}, {360, 100}}, {});
}

// The tutorial finds Next by name and puts a step in front of its binding, and TeamMatch is looked
// up by WireLoadoutButtons.
void BuildPlayerConfigurationScreen(MenuContext& menu) {
  World& w = menu.world;
  GameObject* screen = AddScreen(menu, "PlayerConfiguration", "LOADOUT");
  ButtonAt(w, screen, "Next", "NEXT", {{0.5f, 0.f}, {-200, 300}, {300, 100}},
           {{menu.canvas, "BtnTriggerModeSelectionScreen", ""}}, colors::kGood);
  ButtonAt(w, screen, "TeamMatch", "TEAM MATCH", {{0.5f, 0.f}, {200, 300}, {360, 100}},
           {{menu.canvas, "TryMultiplayerMode", ""}});
}

// Kept apart from the screen's builder because it needs the bottom bar as well; call it once both
// exist.
void WireLoadoutButtons(MenuContext& menu) {
  GameObject* loadout = menu.screens->Find("PlayerConfiguration");
  auto* buttons = loadout->AddComponent<LoadoutButtons>();
  buttons->barPlay = menu.canvas->Find("BottomBar")->Find("Play");
  buttons->teamMatch = loadout->Find("TeamMatch");
}

// For a screen that needs nothing here but its title and its number in the hub's list.
void BuildPlainScreen(MenuContext& menu, const char* name, const char* title) {
  AddScreen(menu, name, title);
}

void BuildQuitScreen(MenuContext& menu) {
  World& w = menu.world;
  GameObject* screen = AddScreen(menu, "QuitConfirmation", "");
  Panel(w, screen, "Shade", colors::kShade);
  GameObject* box = Box(w, screen, "Box", {{0.5f, 0.5f}, {0, 0}, {900, 460}});
  Panel(w, box, "Background", colors::kPanel, "ui_panel");
  Text(w, box, "Question", "Leave the city for now?", {{0.5f, 0.5f}, {0, 100}, {800, 100}}, 48);
  // The ad hangs on the screen and not in the box. It begins 280 below the centre, while the box
  // ends at 230, so it stays clear of the YES and NO buttons.
  Box(w, screen, "NativeAd", {{0.5f, 0.5f}, {0, -380}, {900, 200}})->AddComponent<AdsNativeAd>()->sceneIndex =
      2;
  ButtonAt(w, box, "Yes", "YES", {{0.5f, 0.5f}, {-200, -100}, {300, 110}},
           {{menu.canvas, "BtnYesSFX", ""}, {menu.canvas, "yes_fn", ""}}, colors::kBad);
  ButtonAt(w, box, "No", "NO", {{0.5f, 0.5f}, {200, -100}, {300, 110}},
           {{menu.canvas, "BtnNoSFX", ""}, {menu.canvas, "no_fn", ""}}, colors::kGood);
}

// Needs the home, loadout and level screens, the bottom bar and the logo, because it looks them up
// and adds to them or hands them to the two tutorial handlers.
void BuildMenuTutorial(MenuContext& menu) {
  World& w = menu.world;
  GameObject* home = menu.screens->Find("Home");
  GameObject* loadout = menu.screens->Find("PlayerConfiguration");
  GameObject* levels = menu.screens->Find("SoloLevels");

  // Home: one training button in place of the missions and the loadout while the tutorial is pending.
  Button* training = ButtonAt(w, home, "Training", "TRAINING", {{0.5f, 0.5f}, {-600, 150}, {620, 140}},
                              {{menu.canvas, "BtnOnWeaponStoreClick", ""}}, colors::kAccent);
  // The training button covers the same width as the first row of home buttons, -910 to -290, so
  // it would overlap Missions and Loadout if they showed together. It starts hidden, as does its
  // hint.
  training->gameObject().SetActive(false);
  Label* hint =
      Text(w, home, "TrainingHint", "Start your training here", {{0.5f, 0.5f}, {-600, 250}, {620, 60}}, 36);
  hint->color = colors::kGold;
  hint->gameObject().SetActive(false);

  // The level screen's training ground: the demo environment's first level, which ends the tutorial.
  ButtonAt(w, levels, "Training", "TRAINING", {{0.5f, 0.f}, {-120, 230}, {300, 90}},
           {{menu.canvas, "OnEnvClick", "0"},
            {menu.canvas, "BtnOnDemoEnvSelection", ""},
            {menu.canvas, "OnTriggerModeSelectionNext", ""}},
           colors::kAccent);

  auto* weaponStep = loadout->AddComponent<MMWeaponSelectionTutorialHandler>();
  weaponStep->btnNext = loadout->Find("Next");
  // This is the whole bottom bar, Play included, and not just its Back button.
  weaponStep->btnBack = menu.canvas->Find("BottomBar");
  Button* next = weaponStep->btnNext->GetComponent<Button>();
  // Targets, operations and arguments are three parallel lists, so the new step goes to the front
  // of each. Index 0 then calls ChangeSceneIDFOrTutorial on the loadout screen, and index 1 keeps
  // BtnTriggerModeSelectionScreen on the canvas. Inserting into one list alone would pair targets
  // with the wrong operations.
  next->onClickTargets.insert(next->onClickTargets.begin(), loadout);
  next->onClickOperations.insert(next->onClickOperations.begin(), "ChangeSceneIDFOrTutorial");
  next->onClickArguments.insert(next->onClickArguments.begin(), "");

  // Made last, so the hub and its screens are set up before it rearranges them.
  auto* hubStep = Object(w, "Tutorial", menu.canvas)->AddComponent<MMTutorialHandlerScript>();
  // The two field names are easy to mix up: btnBattleTutorial is the training button, and
  // btnTutorialBattle is the hint text above it.
  hubStep->btnBattleTutorial = &training->gameObject();
  hubStep->btnTutorialBattle = &hint->gameObject();
  hubStep->btnStore = home->Find("Loadout");
  hubStep->btnOrgBattle = home->Find("Missions");
  // The logo is listed beside the home screen because it isn't a child of it.
  hubStep->MMScreen = {home, menu.canvas->Find("Logo")};
  hubStep->EnvSelectionScreen = {levels};
}

}  // namespace tps::build
