/*
 * Builds the HUD seen during play and the pause and result screens over it, then fits barrels and
 * pick-up logic into the levels. The HUD has to be built first, because the later functions find
 * its pieces by name, such as "Crosshair", "Claim" and "HoldBar/Fill"; renaming an object here
 * therefore means changing each lookup. Buttons reach their components the same way, through a
 * target object and a method name given as text. The canvases are layered by sorting order: the
 * HUD at 1, the touch controls at 2 and the screens at 5, so an open screen covers both others.
 */
#include "MissionHud.h"

#include <string>

#include "HudFeedback.h"
#include "MissionShop.h"
#include "MissionTemplates.h"
#include "SceneBuilder.h"
#include "UiObjects.h"
#include "hud/CrossHairHandler.h"
#include "hud/GraphicsQuality.h"
#include "hud/HeathBarControler.h"
#include "hud/TimeCalculatorScript.h"
#include "hud/UIManagerScript.h"
#include "kit/GrenadeCountDisplay.h"
#include "kit/GrenadeThrower.h"
#include "kit/Health.h"
#include "kit/HealthDisplay.h"
#include "kit/ShooterPlayerController.h"
#include "kit/ThirdPersonCamera.h"
#include "mission/BarrelExplotionHandlerScript.h"
#include "mission/GameManagerScript.h"
#include "mission/GrenadeHandlerScript.h"
#include "mission/MissionCompleteHandlerScript.h"
#include "mission/MissionFailedHandlerScript.h"
#include "mission/PlayerPickUpItemScript.h"
#include "mission/TimeManagerScript.h"
#include "platform/animation/Animator.h"
#include "platform/input/PointerLock.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ScreenFilter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiInputDelay.h"
#include "utilities/AutoDisabler.h"
#include "utilities/DisableObjOnDisableScript.h"

namespace tps::build {
namespace {

// The dark edge round HUD readouts that float over the world.
constexpr Color kReadoutRim{0.f, 0.f, 0.f, 0.85f};

// Hands back the object it was given, so a piece can be made and switched off in one expression.
// Later code still looks up such pieces, "Claim" for example, and so relies on Find reaching
// inactive objects.
GameObject* Hidden(GameObject* object) {
  object->SetActive(false);
  return object;
}

// The fill is left at the image's default amount; a caller that needs an empty bar sets fillAmount
// to 0 itself, as the hold bar does.
Image* FilledBar(World& world, GameObject* parent, const std::string& name, Color color) {
  Image* bar = Panel(world, parent, name, color);
  bar->type = Image::ImageType::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  return bar;
}

/// Kills, headshots, coins and time of a result screen, one row each under its title.
struct ResultLabels {
  Label* headshots;
  Label* kills;
  Label* coins;
  Label* time;
};
// Gives back only the value labels, since the captions never change afterwards. A caption's object
// is named after its value, so "Kills" stands beside "KillsCaption".
ResultLabels ResultRows(World& world, GameObject* box) {
  auto row = [&](const char* name, const char* caption, float y) {
    Text(world, box, name + std::string("Caption"), caption, {{0.5f, 0.5f}, {-170.f, y}, {320.f, 60.f}}, 40,
         TextAnchor::MiddleLeft);
    return Text(world, box, name, "0", {{0.5f, 0.5f}, {190.f, y}, {300.f, 60.f}}, 44,
                TextAnchor::MiddleRight);
  };
  // The braces fill ResultLabels in the order its fields are declared: headshots, kills, coins,
  // time. All four are of the same type, so a swapped pair would still compile and show the wrong
  // number in a row. The rows lie 70 units apart, from 110 down to -100; a fifth would go at -170.
  return {row("Headshots", "Headshots", 110.f), row("Kills", "Kills", 40.f), row("Coins", "Coins", -30.f),
          row("Time", "Time", -100.f)};
}

// The shade belongs to the whole screen, while the title and the panel belong to the box. The box
// is what comes back, so the callers place their rows and buttons relative to it.
GameObject* ResultBox(World& world, GameObject* screen, const std::string& title, Color titleColor) {
  Panel(world, screen, "Shade", colors::kShade);
  GameObject* box = Box(world, screen, "Box", {{0.5f, 0.5f}, {0.f, 0.f}, {900.f, 720.f}});
  Panel(world, box, "Back", colors::kPanel, "ui_rounded");
  Text(world, box, "Title", title, {{0.5f, 1.f}, {0.f, -70.f}, {800.f, 90.f}}, 64)->color = titleColor;
  return box;
}

// Each control is tied up twice: its binding tells a component that it was used, and a field gives
// that component the slider or icon. Sound, auto fire and sensitivity go to the UI manager, aim
// assist to the crosshair, and both volumes to the game manager. The crosshair must already carry
// its CrossHairHandler.
void Settings(World& world, GameObject* pause, UIManagerScript* ui, GameObject* crosshair,
              GameManagerScript* gm) {
  GameObject* settings = Box(world, pause, "Settings", {{0.5f, 0.5f}, {0.f, -250.f}, {1100.f, 260.f}});
  Panel(world, settings, "Back", colors::kPanel, "ui_rounded");
  Button* sound = ButtonAt(world, settings, "Sound", "", {{0.f, 1.f}, {90.f, -70.f}, {100.f, 100.f}},
                           {{&ui->gameObject(), "OnSoundClick", "true"}});
  Image* soundIcon =
      Picture(world, &sound->gameObject(), "Icon", "icon_sound_on", {{0.5f, 0.5f}, {}, {70.f, 70.f}});
  Button* autoFire = ButtonAt(world, settings, "AutoFire", "", {{0.f, 1.f}, {210.f, -70.f}, {100.f, 100.f}},
                              {{&ui->gameObject(), "OnAutoFireClick", ""}});
  Image* fireIcon =
      Picture(world, &autoFire->gameObject(), "Icon", "icon_target", {{0.5f, 0.5f}, {}, {70.f, 70.f}});
  Button* assist = ButtonAt(world, settings, "Assist", "", {{0.f, 1.f}, {330.f, -70.f}, {100.f, 100.f}},
                            {{crosshair, "OnAssistedTargetingClick", ""}});
  Image* assistIcon =
      Picture(world, &assist->gameObject(), "Icon", "icon_crosshair", {{0.5f, 0.5f}, {}, {70.f, 70.f}});
  // Graphics quality: a caption that names the level, stepping low, medium, high.
  auto* quality = ui->gameObject().AddComponent<GraphicsQuality>();
  Button* qualityButton =
      ButtonAt(world, settings, "Quality", "QUALITY: MEDIUM", {{0.f, 1.f}, {210.f, -190.f}, {340.f, 80.f}},
               {{&ui->gameObject(), "NextQuality", ""}});
  // The button's text lives on a child named "Caption". The quality component gets that label so
  // that the text can follow the level; the wording given above is only what the button starts
  // with.
  quality->label = qualityButton->gameObject().Find("Caption")->GetComponent<Label>();
  // Puts a caption and a slider on one line, both measured from the panel's top left corner, so a
  // caller chooses only the height. Every slider made here runs from 0 to 1.
  auto slider = [&](const char* name, const char* caption, float y, float value,
                    std::vector<Binding> bindings) {
    Text(world, settings, name + std::string("Caption"), caption, {{0.f, 1.f}, {560.f, y}, {220.f, 50.f}}, 32,
         TextAnchor::MiddleLeft);
    return SliderAt(world, settings, name, {{0.f, 1.f}, {860.f, y}, {380.f, 40.f}}, 0.f, 1.f, value,
                    std::move(bindings));
  };
  Slider* sensitivity =
      slider("Sensitivity", "Sensitivity", -50.f, 1.f, {{&ui->gameObject(), "ToSetTouchSensitivity", ""}});
  // Widens the range from 0..1 to 0..3 after the slider is made. The starting value of 1 then sits
  // a third of the way along, leaving more room to raise the sensitivity than to lower it.
  sensitivity->maxValue = 3.f;
  Slider* music = slider("Music", "Music", -130.f, 1.f, {{&gm->gameObject(), "SetMusic", ""}});
  Slider* effects = slider("Effects", "Effects", -210.f, 1.f, {{&gm->gameObject(), "SetSound", ""}});
  ui->sensitivityHandler = sensitivity;
  ui->btnIsMusic = soundIcon;
  // Entry 0 is the picture for off and entry 1 the one for on. In all three sprite pairs set here,
  // entry 1 is also the icon its button was made with, so swapping a pair would turn the display
  // round.
  ui->onOffSprites = {{"icon_sound_off"}, {"icon_sound_on"}};
  ui->btnAutoFireImage = fireIcon;
  ui->autoFireSprites = {{"icon_crosshair"}, {"icon_target"}};
  auto* handler = crosshair->GetComponent<CrossHairHandler>();
  handler->btnAssistImage = assistIcon;
  handler->assistSprites = {{"icon_lock"}, {"icon_crosshair"}};
  gm->musicSlider = music;
  gm->sfxSlider = effects;
}

/// The grenade button (three throws a mission, a cooldown after each), the kit's count of the grenades
/// carried, and the hint shown the first time that count reads 2.
void GrenadeControls(World& world, GameObject* hud, GameObject* player) {
  // Made without bindings, because its own object is one of the targets they need; they are
  // attached at the end of the function, once the handler is in place.
  Button* button =
      ButtonAt(world, hud, "GrenadeButton", "", {{1.f, 0.f}, {-740.f, 420.f}, {130.f, 130.f}}, {});
  GameObject* object = &button->gameObject();
  Picture(world, object, "Icon", "icon_grenade", {{0.5f, 0.5f}, {}, {90.f, 90.f}});
  Image* fill = Panel(world, object, "Fill", {1.f, 1.f, 1.f, 0.25f});
  fill->type = Image::ImageType::Filled;
  fill->fillMethod = Image::FillMethod::Vertical;
  // The overlay starts full and the blocker below starts hidden, so the button looks ready from
  // the first moment of the mission.
  fill->fillAmount = 1.f;
  GameObject* blocker = Hidden(&Panel(world, object, "Blocker", colors::kShade)->gameObject());
  Label* count = Text(world, object, "Count", "3", {{1.f, 0.f}, {-14.f, 20.f}, {50.f, 40.f}}, 32);
  auto* handler = object->AddComponent<GrenadeHandlerScript>();
  handler->btnGrenade = button;
  handler->filler = fill;
  handler->grenadeCounterTM = count;
  handler->grenadeBlocker = blocker;

  GameObject* carried = Box(world, hud, "GrenadeCount", {{1.f, 0.f}, {-740.f, 330.f}, {130.f, 40.f}});
  auto* display = carried->AddComponent<GrenadeCountDisplay>();
  display->currentLabel =
      Text(world, carried, "Current", "3", {{0.5f, 0.5f}, {-30.f, 0.f}, {50.f, 40.f}}, 30);
  Text(world, carried, "Slash", "/", {{0.5f, 0.5f}, {0.f, 0.f}, {20.f, 40.f}}, 30);
  display->maxLabel = Text(world, carried, "Max", "3", {{0.5f, 0.5f}, {30.f, 0.f}, {50.f, 40.f}}, 30);
  // A dark shadow under the count, for bright ground.
  for (const auto& label : carried->children())
    if (auto* text = label->GetComponent<Label>()) {
      // The labels are reached through the row's children, so this loop has to come after all
      // three Text calls. A label added to the row further down would get no shadow.
      text->shadowColor = kReadoutRim;
      text->shadowOffset = {2.f, -2.f};
    }
  player->GetComponent<GrenadeThrower>()->display = display;

  // The hint comes after the first throw (the count reads 2); a tap on it puts it away.
  Button* hint = ButtonAt(world, hud, "GrenadeHint", "", {{1.f, 0.f}, {-740.f, 560.f}, {620.f, 100.f}}, {},
                          colors::kPanel);
  GameObject* hintObject = Hidden(&hint->gameObject());
  Text(world, hintObject, "Text", "Two grenades left: each throw goes where you aim. Tap to close.",
       {{0.5f, 0.5f}, {}, {590.f, 90.f}}, 28);
  // The hint is itself the button, and its one binding switches off its own object.
  Bind(hint, {{hintObject, "SetActive", "false"}});
  display->grenadeT = hintObject;
  // One press makes two calls: the button's handler keeps the count and the cooldown, and the
  // player throws. With either one missing, the number on the button and the grenades thrown would
  // no longer agree.
  Bind(button, {{object, "OnGrenadeClick", ""}, {player, "ThrowGrenade", ""}});
  // G, the pad's right shoulder and the touch Grenade go through the button, its count and cooldown.
  player->GetComponent<ShooterPlayerController>()->grenadeButton = button;
}

}  // namespace

// The player must already carry its Health, GrenadeThrower and ShooterPlayerController, since the
// readouts and buttons are linked to them here. The root that comes back is what the other
// functions search for the pieces made here.
GameObject* BuildMissionHud(World& world, GameObject* player) {
  GameObject* hud = CanvasObject(world, "HUD", 1);

  Label* counter = Text(world, hud, "Counter", "", {{0.5f, 1.f}, {-260.f, -55.f}, {300.f, 80.f}}, 56);
  counter->gameObject().AddComponent<Animator>()->SetController("KillCounter");
  Text(world, hud, "Level", "", {{0.f, 1.f}, {230.f, -45.f}, {380.f, 56.f}}, 40, TextAnchor::MiddleLeft);
  Label* clock = Text(world, hud, "Clock", "00:00", {{1.f, 1.f}, {-290.f, -55.f}, {180.f, 56.f}}, 40);
  clock->gameObject().AddComponent<TimeCalculatorScript>()->timerText = clock;

  GameObject* health = Box(world, hud, "Health", {{0.f, 1.f}, {230.f, -105.f}, {380.f, 30.f}});
  Panel(world, health, "Back", colors::kShade);
  Image* bar = FilledBar(world, health, "Bar", colors::kGood);
  // Two components share this one bar image: HeathBarControler here and HealthDisplay below.
  // Replacing the image means handing the new one to both.
  auto* barControl = health->AddComponent<HeathBarControler>();
  barControl->healthCanvas = hud;
  barControl->healthBar = bar;
  auto* display = health->AddComponent<HealthDisplay>();
  display->health = player->GetComponent<Health>();
  display->bar = bar;
  // This scale is a number of its own and is not taken from the player's Health here, so a change
  // to the player's maximum health calls for a look at this value too.
  display->barMaximum = 500.f;

  // The white sight sits on a dark rim (the same picture, darker, nudged four ways) so it reads on
  // sand and snow as well as on asphalt.
  GameObject* crosshair =
      &Picture(world, hud, "Crosshair", "icon_crosshair", {{0.5f, 0.5f}, {}, {64.f, 64.f}}, kReadoutRim)
           ->gameObject();
  const glm::vec2 rimOffsets[] = {{2.5f, 0.f}, {-2.5f, 0.f}, {0.f, 2.5f}, {0.f, -2.5f}};
  for (size_t i = 0; i < std::size(rimOffsets); ++i)
    Picture(world, crosshair, "Rim" + std::to_string(i), "icon_crosshair",
            {{0.5f, 0.5f}, rimOffsets[i], {64.f, 64.f}}, kReadoutRim);
  // Made after the rims so that it is drawn over them. All five pictures are children of the
  // crosshair, so moving or hiding that one object takes the whole sight along.
  Picture(world, crosshair, "Sight", "icon_crosshair", {{0.5f, 0.5f}, {}, {64.f, 64.f}});
  crosshair->AddComponent<CrossHairHandler>()->player = player->GetComponent<ShooterPlayerController>();

  GameObject* badge =
      Hidden(&Text(world, hud, "Headshot", "HEADSHOT!", {{0.5f, 0.5f}, {0.f, 200.f}, {600.f, 90.f}}, 64)
                  ->gameObject());
  badge->GetComponent<Label>()->color = colors::kGold;
  // Up for a second, then shrunk away and switched off 2 s later.
  auto* badgeTimer = badge->AddComponent<AutoDisabler>();
  badgeTimer->time = 1.f;
  badgeTimer->isHeadshotAnim = true;

  GameObject* popup = Hidden(Box(world, hud, "Popup", {{0.5f, 0.5f}, {0.f, 330.f}, {900.f, 90.f}}));
  // A message hidden with the HUD (a cut scene takes the screen) does not come back stale after it.
  popup->AddComponent<DisableObjOnDisableScript>();
  Panel(world, popup, "Back", colors::kPanel, "ui_rounded");
  Text(world, popup, "Text", "", {{0.5f, 0.5f}, {}, {860.f, 80.f}}, 40);
  Box(world, hud, "Popups", {{0.5f, 0.5f}, {0.f, 250.f}, {600.f, 300.f}});

  GameObject* claim = Hidden(Box(world, hud, "Claim", {{0.5f, 0.5f}, {}, {900.f, 600.f}}));
  Panel(world, claim, "Back", colors::kPanel, "ui_rounded");
  Text(world, claim, "Title", "New Gun Unlocked!", {{0.5f, 1.f}, {0.f, -70.f}, {800.f, 80.f}}, 56);
  // The five pictures, Gun0 to Gun4, lie on the same spot and all start hidden, so the right one
  // can be switched on without moving anything. Two shown together would overlap.
  for (int gun = 0; gun < 5; ++gun)
    Hidden(
        &Picture(world, claim, "Gun" + std::to_string(gun), "icon_ammo", {{0.5f, 0.5f}, {}, {320.f, 220.f}})
             ->gameObject());

  GameObject* pickHolder = Box(world, hud, "PickHolder", {{0.5f, 0.f}, {-260.f, 380.f}, {160.f, 160.f}});
  Hidden(&Picture(world, pickHolder, "WeaponPickUp", "icon_plus", {{0.5f, 0.5f}, {}, {140.f, 140.f}})
              ->gameObject());
  // The pick-up's hold button and its bar; the zone shows them while the player stands in it.
  Hidden(&Picture(world, hud, "HoldButton", "icon_gift", {{0.5f, 0.f}, {0.f, 380.f}, {150.f, 150.f}})
              ->gameObject())
      ->AddComponent<Button>();
  // The bar's back comes and goes with the button; the fill is what the zone shows and hides.
  Panel(world, Box(world, hud->Find("HoldButton"), "BarBack", {{0.5f, 0.f}, {0.f, -35.f}, {420.f, 28.f}}),
        "Back", colors::kShade);
  // Must lie exactly over BarBack, which hangs from the button instead. The button's centre is 380
  // above the screen's edge and it is 150 high, so its lower edge is at 305; 35 below that is 270,
  // the height used here. Moving or resizing the button means working this number out again.
  GameObject* holdBar = Box(world, hud, "HoldBar", {{0.5f, 0.f}, {0.f, 270.f}, {420.f, 28.f}});
  Image* holdFill = FilledBar(world, holdBar, "Fill", colors::kAccent);
  holdFill->fillAmount = 0.f;
  // Only the fill is hidden, and its parent stays active. Switching on the fill alone is then
  // enough to make it appear.
  Hidden(&holdFill->gameObject());
  Hidden(&Picture(world, hud, "BombIcon", "icon_grenade", {{0.f, 1.f}, {80.f, -180.f}, {80.f, 80.f}})
              ->gameObject());
  Hidden(
      &Picture(world, hud, "Run", "icon_next", {{0.f, 0.f}, {260.f, 480.f}, {110.f, 110.f}})->gameObject());
  // GrenadeControls and the calls after it add further pieces to the same HUD. They belong before
  // BuildMissionScreens, which looks up GrenadeButton, GrenadeCount and GrenadeHint by name for
  // the UI manager's lists.
  GrenadeControls(world, hud, player);
  BuildMissionShop(world, hud, player);
  BuildShootingFeedback(world, hud, player);
  AddMuzzleFlashes(world, player);
  return hud;
}

// Makes the touch canvas and the three screens first and fills the UI manager's fields at the end,
// when everything they point to exists. The game manager must already carry its GameManagerScript,
// and the camera and player the components fetched from them. A scene without a /TimeManager is
// accepted, and that link is then left out.
void BuildMissionScreens(World& world, GameObject* hud, GameObject* player, GameObject* camera,
                         GameObject* gameManager) {
  auto* gm = gameManager->GetComponent<GameManagerScript>();
  GameObject* touch = CanvasObject(world, "Touch", 2);
  touch->AddComponent<TouchControls>();
  // The HUD's grenade button (its count and cooldown) serves touch players too: no second one.
  TouchControls::BuildControls(*touch);
  touch->Find("Pad")->Find("Grenade")->SetActive(false);

  GameObject* screens = CanvasObject(world, "Screens", 5);
  auto* ui = screens->AddComponent<UIManagerScript>();
  GameObject* managerObject = screens;

  Button* pauseButton = ButtonAt(world, hud, "PauseButton", "", {{1.f, 1.f}, {-90.f, -65.f}, {100.f, 100.f}},
                                 {{managerObject, "TriggerScreenWithoutDelay", "0"}});
  Picture(world, &pauseButton->gameObject(), "Icon", "icon_pause", {{0.5f, 0.5f}, {}, {64.f, 64.f}});

  // Pause.
  GameObject* pause = Screen(world, screens, "Pause");
  Panel(world, pause, "Shade", colors::kShade);
  Text(world, pause, "Title", "Paused", {{0.5f, 0.5f}, {0.f, 330.f}, {800.f, 100.f}}, 72);
  ButtonAt(world, pause, "Resume", "Resume", {{0.5f, 0.5f}, {0.f, 170.f}, {420.f, 100.f}},
           {{managerObject, "BtnOnResumeClick", ""}}, colors::kGood);
  ButtonAt(world, pause, "Restart", "Restart", {{0.5f, 0.5f}, {-230.f, 40.f}, {420.f, 100.f}},
           {{managerObject, "BtnOnRestartClick", ""}});
  // The escaped quotes are part of the argument and mark MM as a string, while numbers and
  // booleans such as "0" and "false" are written bare.
  ButtonAt(world, pause, "Main", "Main Menu", {{0.5f, 0.5f}, {230.f, 40.f}, {420.f, 100.f}},
           {{managerObject, "BtnOnMainClick", "\"MM\""}});
  Settings(world, pause, ui, hud->Find("Crosshair"), gm);

  // Mission complete.
  GameObject* complete = Screen(world, screens, "Complete");
  GameObject* completeBox = ResultBox(world, complete, "Mission Complete", colors::kGold);
  ResultLabels won = ResultRows(world, completeBox);
  auto* completed = complete->AddComponent<MissionCompleteHandlerScript>();
  completed->headshotTM = won.headshots;
  completed->totalKillTM = won.kills;
  completed->achievedCoinsTM = won.coins;
  completed->TimeTag = won.time;
  completed->crosshair = hud->Find("Crosshair");
  for (int star = 0; star < 3; ++star) {
    GameObject* shown =
        &Picture(world, completeBox, "Star" + std::to_string(star + 1), "icon_star",
                 {{0.5f, 1.f}, {static_cast<float>(star - 1) * 130.f, -165.f}, {110.f, 110.f}}, colors::kGold)
             ->gameObject();
    // The stars are added from left to right at x = -130, 0 and 130, so stars[0] is the left one.
    // Each is 110 wide, which leaves 20 units between neighbours.
    completed->stars.emplace_back(Hidden(shown));
  }
  Button* next = ButtonAt(
      world, completeBox, "Next", "Next Level", {{0.5f, 0.f}, {290.f, 90.f}, {280.f, 100.f}},
      {{managerObject, "TriggerNextOnClick", ""}, {managerObject, "BtnOnNextClick", ""}}, colors::kGood);
  completed->btnNext = &next->gameObject();
  ButtonAt(world, completeBox, "Restart", "Restart", {{0.5f, 0.f}, {-290.f, 90.f}, {240.f, 100.f}},
           {{managerObject, "BtnOnRestartClick", ""}});
  ButtonAt(world, completeBox, "Main", "Menu", {{0.5f, 0.f}, {0.f, 90.f}, {240.f, 100.f}},
           {{managerObject, "BtnOnMainClick", "\"MM\""}});

  // Mission failed.
  GameObject* failed = Screen(world, screens, "Failed");
  GameObject* failedBox = ResultBox(world, failed, "Mission Failed", colors::kBad);
  ResultLabels lost = ResultRows(world, failedBox);
  auto* failure = failed->AddComponent<MissionFailedHandlerScript>();
  failure->headshotTM = lost.headshots;
  failure->totalKillTM = lost.kills;
  failure->achievedCoinsTM = lost.coins;
  // The same time label goes into a field called timerTag here but TimeTag on the complete screen,
  // so the two handlers are filled in separately.
  failure->timerTag = lost.time;
  ButtonAt(world, failedBox, "Restart", "Restart", {{0.5f, 0.f}, {-150.f, 90.f}, {280.f, 100.f}},
           {{managerObject, "BtnOnRestartClick", ""}}, colors::kGood);
  ButtonAt(world, failedBox, "Main", "Menu", {{0.5f, 0.f}, {150.f, 90.f}, {280.f, 100.f}},
           {{managerObject, "BtnOnMainClick", "\"MM\""}});

  // The gun-reward panel's claim goes to the mission controller, which opens the complete screen it held.
  ButtonAt(world, hud->Find("Claim"), "ClaimButton", "Claim", {{0.5f, 0.f}, {0.f, 90.f}, {320.f, 100.f}},
           {{gameManager, "gunclaim_fn", ""}}, colors::kGood);
  // The order is the screens' numbering: pause is 0, complete 1 and failed 2. The pause button
  // passes "0" as text, so pause has to stay first.
  ui->Screens = {pause, complete, failed};
  ui->pauseButton = &pauseButton->gameObject();
  // Play looks with a locked mouse; every screen and panel that wants the cursor hands it back, and a
  // result screen holds its buttons back for half a second after it appears.
  hud->AddComponent<PointerLockRequest>();
  for (GameObject* panel :
       {pause, complete, failed, hud->Find("Claim"), hud->Find("Shop"), hud->Find("InventoryPanel")})
    if (panel) panel->AddComponent<PointerFreePanel>();
  // The pause screen is left out, so its buttons answer at once; the delay is for the screens that
  // can appear while the player is still tapping or firing.
  for (GameObject* result : {complete, failed}) result->AddComponent<UiInputDelay>();
  // From here on, HUD pieces are sorted into groups that the manager handles together. A piece may
  // stand in more than one: ShopButton is in both hiddenUnderScreens and soloModeUI. A new HUD
  // piece needs adding to each group whose treatment it should share.
  ui->otherUI = {hud->Find("Counter"), hud->Find("Level"), hud->Find("Clock")};
  ui->playerUI = {hud->Find("PauseButton"), hud->Find("Health")};
  // The shop, guns and dance buttons, the ammo readout and the guns panel go under every screen and the death
  // fade; on resume the buttons come back as they were, the panel stays shut.
  ui->hiddenUnderScreens = {hud->Find("ShopButton"), hud->Find("InventoryButton"), hud->Find("Ammo"),
                            hud->Find("Dance")};
  ui->closedByScreens = {hud->Find("InventoryPanel")};
  // What the death sequence puts away with the solo HUD: the shop, the inventory and the grenades.
  ui->soloModeUI = {hud->Find("ShopButton"), hud->Find("InventoryButton"), hud->Find("GrenadeButton"),
                    hud->Find("GrenadeCount"), hud->Find("GrenadeHint")};
  ui->controllerUI = {touch};
  ui->popupDialog = hud->Find("Popup");
  ui->popupText = hud->Find("Popup/Text")->GetComponent<Label>();
  ui->thirdPersonCamera = camera->GetComponent<ThirdPersonCamera>();
  ui->playerController = player->GetComponent<ShooterPlayerController>();
  ui->touchControlsCanvas = touch->GetComponent<Canvas>();
  ui->headshot = hud->Find("Headshot");
  ui->btnDance = hud->Find("Dance");
  ui->crosshair = hud->Find("Crosshair");
  auto* filter = camera->AddComponent<ScreenFilter>();
  filter->color = {0.45f, 0.f, 0.f, 1.f};
  // The dark red filter sits on the camera from the start but is switched off, so normal play
  // keeps its colours until the manager uses it as the death effect.
  filter->SetEnabled(false);
  ui->dieEffect = filter;
  ui->rateUsLink = "https://example.org/urban-strike-force/rate";
  // Slow motion eases back only while no screen holds the game.
  if (GameObject* time = world.FindByPath("/TimeManager")) time->GetComponent<TimeManagerScript>()->UIM = ui;
}

// Goes through every level under the placement and fits two optional things: a barrel on each
// child of "BarrelSpots" and the collecting logic on "PickUp". A level with neither is passed
// over. The HUD must be built before this, because each pick-up is linked to its hold button, bar
// and bomb icon.
void FitLevelPieces(World& world, GameObject* placement, GameObject* hud) {
  GameObject* explosion = TemplateReference(world, "BarrelExplosion");
  for (const auto& level : placement->children()) {
    if (GameObject* spots = level->Find("BarrelSpots")) {
      for (const auto& spot : spots->children()) {
        GameObject* barrel = Object(world, "Barrel", spot.get());
        auto* body = barrel->AddComponent<BoxCollider>();
        body->size = {0.7f, 1.1f, 0.7f};
        // Half the height of 1.1, so the collider stands on the spot; centred at 0 it would reach
        // 0.55 below the ground.
        body->center = {0.f, 0.55f, 0.f};
        auto* look = barrel->AddComponent<MeshRenderer>();
        look->mesh = MeshShape::Cylinder;
        look->size = {0.7f, 1.1f, 0.7f};
        look->material = "Metal_Dark";
        look->color = {0.8f, 0.15f, 0.1f, 1.f};
        auto* health = barrel->AddComponent<Health>();
        // The chained assignment sets both values, so the barrel starts at full health. Setting
        // the maximum alone would leave the current health at its default.
        health->maxHealth = health->currentHealth = 1000;
        // The barrel is its own target: entry 0 of the three lists together makes one call,
        // DoDamageExplodeBarrel with an empty argument, whenever it is damaged.
        health->onDamagedTargets = {barrel};
        health->onDamagedOperations = {"DoDamageExplodeBarrel"};
        health->onDamagedArguments = {""};
        barrel->AddComponent<BarrelExplotionHandlerScript>()->explosion = explosion;
      }
    }
    if (GameObject* zone = level->Find("PickUp")) {
      // The level's number is read from its name: "Level10" without its first five letters gives
      // 10, and so index 9. std::stoi throws when no number follows, so a level with a pick-up
      // must keep this form of name.
      auto* pickUp = zone->AddComponent<PlayerPickUpItemScript>();
      // "LevelK" holds level index K - 1: collecting makes that level kill-based.
      pickUp->killBasedLevel = std::stoi(level->name.substr(std::string("Level").size())) - 1;
      pickUp->objToPick = zone->Find("Item");
      pickUp->effect = zone->Find("Effect");
      pickUp->filler = hud->Find("HoldBar/Fill")->GetComponent<Image>();
      pickUp->btnPressButton = hud->Find("HoldButton");
      // Held, not tapped: the finger going down and letting go (or sliding off) drive the bar.
      auto* hold = hud->Find("HoldButton")->GetComponent<Button>();
      // Entries are appended rather than assigned because all levels share this one button. With
      // pick-ups in two levels each list holds two entries; assigning would leave only the last
      // zone connected. Target, operation and argument must be added together, so that the same
      // position in each list belongs to one call.
      hold->onPointerDownTargets.emplace_back(zone);
      hold->onPointerDownOperations.emplace_back("OnButtonDown");
      hold->onPointerDownArguments.emplace_back("");
      hold->onPointerUpTargets.emplace_back(zone);
      hold->onPointerUpOperations.emplace_back("OnButtonUp");
      hold->onPointerUpArguments.emplace_back("");
      pickUp->bombIcon = hud->Find("BombIcon");
      pickUp->messageOnPickup = "Bomb collected! Now clear the area.";
    }
  }
}

}  // namespace tps::build
