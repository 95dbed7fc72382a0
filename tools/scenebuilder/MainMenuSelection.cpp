/*
 * Builds two menu screens for picking a map: a solo one with a column of environments and a
 * scrolling grid of levels, and a team one with an entry fee on each tile. Each builder adds a
 * screen, puts one handler component on it and fills that handler's lists while making the
 * buttons. A click goes back to the handler by operation name with a zero-based id as text, so
 * list order is what ties a button to its lock, highlight and saved tags. Both screens move on
 * through the same operation on the menu canvas.
 */
#include "MainMenuScreens.h"

#include <string>

#include "UiObjects.h"
#include "core/SaveKeys.h"
#include "menu/EnvSelectionScript.h"
#include "menu/LevelSelectionHandler.h"
#include "menu/MMHandler.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonShine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace tps::build {
namespace {

// Sizes the name and fee tables and drives both environment loops, so a new environment needs a
// name and a fee at the same index; a forgotten name would be a null pointer, a forgotten fee a
// zero.
constexpr int kEnvironments = 7;
constexpr int kLevels = 42;
// Named after what each map is (streets, harbour, desert village, snow base, jungle, refinery, night
// district).
const char* const kEnvironmentNames[kEnvironments] = {"Downtown",    "Docks",    "Old Town",  "Snow Base",
                                                      "Jungle Camp", "Refinery", "Night City"};

}  // namespace

void BuildSoloLevelScreen(MenuContext& menu) {
  World& w = menu.world;
  GameObject* screen = AddScreen(menu, "SoloLevels", "SOLO MISSIONS");
  auto* levels = screen->AddComponent<LevelSelectionHandler>();
  levels->checksSprites = {{"ui_circle"}, {"icon_check"}};
  levels->btnLevelSprites = {{"ui_panel"}, {"ui_rounded"}};

  GameObject* column = Box(w, screen, "Environments", {{0.f, 0.5f}, {280, -20}, {440, 760}});
  for (int e = 0; e < kEnvironments; ++e) {
    Button* button = ButtonAt(w, column, "Env" + std::to_string(e), kEnvironmentNames[e],
                              {{0.5f, 1.f}, {0, -50.f - e * 108.f}, {420, 96}},
                              {{screen, "OnEnvClickByID", std::to_string(e)}});
    button->interactable = false;  // unlocked by the saved flag when the screen opens
    if (e > 0)
      button->disabledMessage = std::string("Locked: win more missions to open ") + kEnvironmentNames[e];
    // Environment 0 is built as the chosen one: its shine, highlight and check mark are on, the
    // others' off. Its button still starts out not interactable, like the rest.
    button->gameObject().AddComponent<ButtonShine>()->SetEnabled(e == 0);
    GameObject* highlight = Box(w, &button->gameObject(), "Highlight", {{0.f, 0.5f}, {6, 0}, {12, 80}});
    highlight->AddComponent<Image>()->color = colors::kAccent;
    highlight->SetActive(e == 0);
    Image* check = Picture(w, &button->gameObject(), "Check", e == 0 ? "icon_check" : "ui_circle",
                           {{1.f, 0.5f}, {-40, 0}, {44, 44}});
    GameObject* lock =
        &Picture(w, &button->gameObject(), "Lock", "icon_lock", {{0.f, 0.5f}, {50, 0}, {50, 50}})
             ->gameObject();
    // Each pass adds one entry to each list, so index e means the same environment in all seven
    // and equals the id the button sends. Skipping an entry would shift those after it.
    levels->btnEnv.push_back(button);
    levels->envHighter.push_back(highlight);
    levels->EnvCheck.push_back(check);
    levels->envLocks.push_back(lock);
    levels->envName.push_back(kEnvironmentNames[e]);
    // The saved keys count from 1 while the ids count from 0: button Env0 goes with EnvUnlocked(1)
    // and EnvLevels(1).
    levels->soloEnvStatusTag.push_back(keys::EnvUnlocked(e + 1));
    levels->soloModeEnvTags.push_back(keys::EnvLevels(e + 1));
  }

  levels->levelDesText.push_back(
      Text(w, screen, "EnvironmentName", kEnvironmentNames[0], {{0.5f, 1.f}, {240, -250}, {900, 70}}, 44));
  // Two whole rows show; the rest scroll up into them, as the hint under the grid says.
  GameObject* view = Box(w, screen, "LevelList", {{0.5f, 0.5f}, {240, 0}, {1180, 370}});
  Text(w, screen, "ScrollHint", "Scroll for more levels", {{0.5f, 0.5f}, {240, -215}, {600, 40}}, 28)->color =
      colors::kGold;
  auto* scroll = view->AddComponent<ScrollView>();
  scroll->stackChildren = false;  // a grid: the buttons keep their places
  GameObject* content = Box(w, view, "Content", {{0.5f, 1.f}, {0, 0}, {1180, 10}});
  scroll->content = content;
  levels->levelHolderContent = content;
  for (int l = 0; l < kLevels; ++l) {
    // Six to a row, 200 apart, so 42 levels fill seven rows: l = 41 is column 5 of row 6, at x =
    // 500 and y = -1170.
    const float x = -500.f + (l % 6) * 200.f;
    const float y = -90.f - (l / 6) * 180.f;
    Button* button =
        ButtonAt(w, content, "Level" + std::to_string(l + 1), "", {{0.5f, 1.f}, {x, y}, {160, 160}},
                 {{screen, "BtnOnLevelClick", std::to_string(l)}});
    button->interactable = false;
    // The zero-based index of a level is also the number of the one before it: l = 7 is the button
    // showing 8, and its message asks for level 7.
    button->disabledMessage = l == 0 ? "Locked" : "Locked: win level " + std::to_string(l) + " first";
    button->gameObject().GetComponent<Image>()->sprite = {"ui_panel"};
    // A level has two numbers: this large one, hidden at first, and a small one under the padlock.
    // The handler gets this number and the lock holder in separate lists, so it can swap them.
    Label* number = Text(w, &button->gameObject(), "Number", std::to_string(l + 1),
                         {{0.5f, 0.5f}, {0, 0}, {140, 80}}, 56);
    number->gameObject().SetActive(false);
    GameObject* lock = Box(w, &button->gameObject(), "Locked", {{0.5f, 0.5f}, {0, 0}, {160, 160}});
    Picture(w, lock, "Icon", "icon_lock", {{0.5f, 0.5f}, {0, 18}, {64, 64}}, colors::kGold);
    Text(w, lock, "Number", std::to_string(l + 1), {{0.5f, 0.5f}, {0, -42}, {140, 44}}, 32);
    levels->levelLocks.push_back(lock);
    GameObject* marker = Box(w, &button->gameObject(), "Selected", {{0.5f, 0.f}, {0, 12}, {120, 14}});
    marker->AddComponent<Image>()->color = colors::kAccent;
    marker->SetActive(false);
    levels->btnLevels.push_back(button);
    levels->levelCount.push_back(&number->gameObject());
    levels->isSelectedLevels.push_back(marker);
  }
  ButtonAt(w, screen, "Next", "START", {{0.5f, 0.f}, {240, 230}, {300, 90}},
           {{menu.canvas, "OnTriggerModeSelectionNext", ""}}, colors::kGood);
}

void BuildMultiEnvironmentScreen(MenuContext& menu) {
  World& w = menu.world;
  GameObject* screen = AddScreen(menu, "MultiEnvironment", "TEAM DEATH MATCH");
  auto* environments = screen->AddComponent<EnvSelectionScript>();
  environments->isSelectedOrNot = {{"ui_circle"}, {"icon_check"}};
  environments->coinText = menu.hub->coinsCounter;
  const int fees[kEnvironments] = {500, 1000, 1500, 2500, 4000, 6000, 8000};
  // Environment 0 starts with its border and check mark on, so the amount to pay agrees with the
  // marked tile before the first click.
  environments->playAmount = fees[0];
  for (int e = 0; e < kEnvironments; ++e) {
    // Four to a row, the second row starting again at the left: e = 5 gives x = -690 + 460 = -230
    // and y = 170 - 300 = -130.
    const float x = -690.f + (e % 4) * 460.f;
    const float y = 170.f - (e / 4) * 300.f;
    Button* button = ButtonAt(w, screen, "Env" + std::to_string(e), "", {{0.5f, 0.5f}, {x, y}, {420, 260}},
                              {{screen, "BtnOnEnvClick", std::to_string(e)}});
    GameObject* border = Box(w, &button->gameObject(), "Border", {{0.5f, 0.5f}, {0, 0}, {440, 280}});
    auto* frame = border->AddComponent<Image>();
    frame->sprite = {"ui_rounded"};
    frame->type = Image::ImageType::Sliced;
    frame->color = {colors::kAccent.r, colors::kAccent.g, colors::kAccent.b, 0.35f};
    // The frame is 20 larger than the button each way and lies over it, so it must not catch the
    // pointer itself.
    frame->raycastTarget = false;
    border->SetActive(e == 0);
    Text(w, &button->gameObject(), "Name", kEnvironmentNames[e], {{0.5f, 0.5f}, {0, 50}, {400, 70}}, 40);
    Picture(w, &button->gameObject(), "CoinIcon", "icon_coin", {{0.5f, 0.5f}, {-80, -50}, {44, 44}},
            colors::kGold);
    Text(w, &button->gameObject(), "Fee", std::to_string(fees[e]), {{0.5f, 0.5f}, {30, -50}, {200, 60}}, 38);
    Image* chosen = Picture(w, &button->gameObject(), "Chosen", e == 0 ? "icon_check" : "ui_circle",
                            {{1.f, 1.f}, {-36, -36}, {48, 48}});
    environments->envAmount.push_back(fees[e]);
    environments->isSelectedImg.push_back(chosen);
    environments->btnBorder.push_back(border);
  }
  // Below the second row of tiles (it ends 280 above the bottom), not over it.
  environments->start_btn = &ButtonAt(w, screen, "Start", "NEXT", {{0.5f, 0.f}, {0, 215}, {300, 100}},
                                      {{menu.canvas, "OnTriggerModeSelectionNext", ""}}, colors::kGood)
                                 ->gameObject();

  GameObject* notEnough = Screen(w, screen, "NotEnoughCoins");
  Panel(w, notEnough, "Shade", colors::kShade);
  GameObject* box = Box(w, notEnough, "Box", {{0.5f, 0.5f}, {0, 0}, {900, 420}});
  Panel(w, box, "Background", colors::kPanel, "ui_panel");
  Text(w, box, "Message", "You Don't Have Enough Cash!", {{0.5f, 0.5f}, {0, 80}, {840, 100}}, 48);
  // OK needs no handler code: the binding calls SetActive with false on the dialog itself.
  ButtonAt(w, box, "Ok", "OK", {{0.5f, 0.5f}, {0, -100}, {280, 100}}, {{notEnough, "SetActive", "false"}});
  environments->notEnoughCoins = notEnough;
}

}  // namespace tps::build
