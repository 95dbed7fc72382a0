/*
 * Lays out two scenes in code: the consent dialog and the main menu. Both follow one pattern:
 * plain objects with their components come first, then a canvas whose root holds the scene's
 * controlling component, then the panels, labels and buttons that hang from it. The menu's pieces
 * share one MenuContext, which carries the world, the hub, the canvas and the common parent of the
 * screens from builder to builder. The order of calls is part of the result, since screens have
 * fixed numbers and later steps work on what earlier ones made.
 */
#include "MenuScenes.h"

#include "AttractScene.h"
#include "AudioObjects.h"
#include "CharacterPortraits.h"
#include "HomeStand.h"
#include "MainMenuScreens.h"
#include "MainMenuStores.h"
#include "ReminderObjects.h"
#include "SceneBuilder.h"
#include "UiObjects.h"
#include "core/GameplayStatistic.h"
#include "core/MMStatsHolder.h"
#include "menu/MMHandler.h"
#include "menu/MMTutorial.h"
#include "platform/audio/AudioListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/AdsWrapperScript.h"
#include "services/ConsentScript.h"

namespace tps::build {

void BuildConsent(World& world) {
  Object(world, "GameplayStatistic")->AddComponent<GameplayStatistic>();
  Object(world, "Main Camera")->AddComponent<AudioListener>();
  Object(world, "AdsWrapper")->AddComponent<AdsWrapperScript>();
  BuildReminders(world);

  GameObject* canvas = CanvasObject(world, "Consent");
  auto* consent = canvas->AddComponent<ConsentScript>();
  // This scene has build index 0, so 1 is the scene that directly follows it in the build order.
  consent->nextSceneIndex = 1;
  consent->PrivacyPolicyLink = "https://urbanstrikeforce.example/privacy";
  consent->TermConditionsLink = "https://urbanstrikeforce.example/terms";
  // The dialog is the consent object's first child; it shows only until the player accepts.
  GameObject* dialog = Screen(world, canvas, "Dialog");
  Panel(world, dialog, "Shade", colors::kBackdrop);
  GameObject* box = Box(world, dialog, "Box", {{0.5f, 0.5f}, {0, 0}, {1300, 760}});
  Panel(world, box, "Background", colors::kPanel, "ui_panel");
  Text(world, box, "Title", "Before you play", {{0.5f, 1.f}, {0, -80}, {1100, 80}}, 56);
  Label* message =
      Text(world, box, "Message",
           "We show ads to keep the game free and count how far players get. Accept to keep this "
           "screen from coming back.",
           {{0.5f, 0.5f}, {0, 90}, {1100, 220}}, 36);
  message->richText = false;
  ButtonAt(world, box, "Privacy", "Privacy Policy", {{0.5f, 0.5f}, {-260, -90}, {440, 80}},
           {{canvas, "openPrivacyPolicy", ""}});
  ButtonAt(world, box, "Terms", "Terms & Conditions", {{0.5f, 0.5f}, {260, -90}, {440, 80}},
           {{canvas, "openTermPolicy", ""}});
  // Each binding names its target's method as text, so a method renamed in ConsentScript must be
  // renamed here too; the compiler does not notice a mismatch.
  ButtonAt(world, box, "No", "DECLINE", {{0.5f, 0.f}, {-260, 100}, {400, 110}}, {{canvas, "No", ""}},
           colors::kBad);
  ButtonAt(world, box, "Yes", "ACCEPT", {{0.5f, 0.f}, {260, 100}, {400, 110}}, {{canvas, "Yes", ""}},
           colors::kGood);
}

void BuildMainMenu(World& world) {
  // The sound manager comes first: the holder looks it up when it is created, and the hub the holder.
  BuildSoundManager(world);
  auto* holder = Object(world, "MMStatsHolder")->AddComponent<MMStatsHolder>();
  // The names run from Env1 to Env7 but sit at positions 0 to 6, so Env3 is found at index 2.
  for (int environment = 1; environment <= 7; ++environment)
    holder->envSceneName.push_back("Env" + std::to_string(environment));
  Object(world, "Main Camera")->AddComponent<AudioListener>();

  Object(world, "MMTutorial")->AddComponent<MMTutorial>();

  GameObject* canvas = CanvasObject(world, "MainMenu");
  auto* hub = canvas->AddComponent<MMHandler>();
  hub->rateUsLink = "https://play.google.com/store/apps/details?id=com.urbanstrikeforce.game";
  hub->moreGameLink = "https://play.google.com/store/apps/developer?id=Urban+Strike+Studio";
  // The zero is added below 10 only, which keeps every name at two digits: 9 gives avatar_09 and
  // 10 gives avatar_10.
  for (int i = 0; i < 12; ++i)
    hub->playerIcons.push_back({std::string(i < 10 ? "avatar_0" : "avatar_") + std::to_string(i)});
  // See-through, so the attract loop shows behind the menu; light enough to read the fight.
  Panel(world, canvas, "Background", Color{0.f, 0.f, 0.f, 0.2f});
  MenuContext menu{world, hub, canvas, Fill(world, canvas, "Screens")};

  BuildTopBar(menu);
  BuildHomeScreen(menu);                   // 0
  BuildModeScreen(menu);                   // 1
  BuildSoloLevelScreen(menu);              // 2
  BuildSettingsScreen(menu);               // 3
  BuildPlayerConfigurationScreen(menu);    // 4
  BuildProfileScreen(menu);                // 5
  BuildFreeCoinsScreen(menu);              // 6
  BuildMultiEnvironmentScreen(menu);       // 7
  BuildLobbyScreen(menu);                  // 8
  BuildRankScreen(menu);                   // 9
  // The empty screen holds number 10, so that the quit screen made next is number 11, the one
  // taken from hub->screen below. Dropping it would shift the quit screen.
  BuildPlainScreen(menu, "Reserved", "");  // 10
  BuildQuitScreen(menu);                   // 11
  BuildBottomBar(menu);
  BuildCountryList(menu);
  BuildLanguagePanel(menu);
  BuildDailyReward(menu);
  BuildMenuTutorial(menu);

  // The attract scene has to exist before the loadout stores are built, because its walker camera
  // gives way to the stand's camera.
  BuildAttractScene(world);
  BuildHomeStand(menu);
  BuildLoadoutStores(menu);
  BuildCharacterPortraits(world);
  WireLoadoutButtons(menu);
  WireLobbyBars(menu);
  // The quit question goes over everything else on the menu, the title and both bars included.
  hub->screen[11]->SetParent(canvas, false);
}

}  // namespace tps::build
