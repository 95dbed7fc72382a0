/*
 * Builds the profile screen with its avatar list, the free coins screen, the country list, the
 * language panel and the daily reward calendar. Each builder creates objects in the world, stores
 * references to them in the hub and in the handler component it adds, and ties the buttons to
 * operations by target and name. The profile and free coins screens go through AddScreen and so
 * take a number in the hub's list; the other three are laid on the canvas and take none. The order
 * of calls matters: the top bar must exist before the profile and the daily reward, which copy its
 * labels, and the profile and settings screens before the lists that their buttons open.
 */
#include "MainMenuScreens.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "SceneBuilder.h"
#include "UiObjects.h"
#include "core/CoinBalanceLabel.h"
#include "menu/CountrySelectionScreenHandler.h"
#include "menu/DailyRewardClaimHandler.h"
#include "menu/LanguageTranslatorScript.h"
#include "menu/MMHandler.h"
#include "menu/ProfileScreenHandler.h"
#include "menu/RewardedCashScreenScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace tps::build {
namespace {

constexpr int kAvatars = 12;
constexpr int kFlags = 40;

// Gives numbers below ten a leading zero: "avatar_" and 3 make "avatar_03". The padding is wrapped
// in a std::string because two plain character pointers can't be added.
std::string Numbered(const char* stem, int i) {
  std::string number = std::to_string(i);
  return stem + std::string(number.size() < 2 ? "0" : "") + number;
}

// The flag is the number in the picture's name, so 21 means "flag_21"; it is not the language's
// id.
struct Language {
  const char* name;
  int flag;
};
// A language's position here is the id its button sends and its index in the hub's lists, so
// reordering the table changes what each id means.
const Language kLanguages[] = {{"English", 0},    {"Español", 4}, {"Français", 7}, {"Deutsch", 9},
                               {"Português", 13}, {"Türkçe", 21}, {"Русский", 26}, {"Bahasa", 33}};

}  // namespace

// The screen holds two pages, ProfileMain and AvatarList, and the button bindings switch between
// them. The top bar must be built first, since its name label is handed to the profile handler
// here.
void BuildProfileScreen(MenuContext& menu) {
  World& w = menu.world;
  MMHandler* hub = menu.hub;
  GameObject* screen = AddScreen(menu, "Profile", "PROFILE");
  auto* profile = screen->AddComponent<ProfileScreenHandler>();

  GameObject* main = Fill(w, screen, "ProfileMain");
  profile->profileScreen = main;
  // Made without bindings because the avatar list it opens doesn't exist yet; they are added at
  // the end of the function.
  Button* avatar = ButtonAt(w, main, "Avatar", "", {{0.5f, 0.5f}, {-450, 60}, {260, 260}}, {});
  hub->playerProfileIcon =
      Picture(w, &avatar->gameObject(), "Icon", "avatar_03", {{0.5f, 0.5f}, {0, 0}, {230, 230}});
  Text(w, main, "AvatarHint", "Tap to change", {{0.5f, 0.5f}, {-450, -110}, {300, 50}}, 28);

  Text(w, main, "NameCaption", "Name", {{0.5f, 0.5f}, {150, 200}, {700, 50}}, 32, TextAnchor::MiddleLeft);
  // The first-run hint points at the name; writing one puts it away.
  GameObject* arrow = Box(w, main, "Arrow", {{0.5f, 0.5f}, {150, 290}, {700, 80}});
  // A quarter turn clockwise makes a right-pointing icon point down, towards the name field below
  // the hint.
  Picture(w, arrow, "Icon", "icon_next", {{0.f, 0.5f}, {40, 0}, {70, 70}}, colors::kGold)
      ->gameObject()
      .transform.localRotation = glm::quat(glm::radians(glm::vec3(0.f, 0.f, -90.f)));
  Text(w, arrow, "Text", "Make it yours: your name, avatar and country", {{0.5f, 0.5f}, {40, 0}, {620, 60}},
       30, TextAnchor::MiddleLeft)
      ->color = colors::kGold;
  arrow->SetActive(false);
  // The hub gets the hint while it is hidden. The name field's second binding hides it again.
  hub->arrow = arrow;
  // Twenty characters: what the counter and the rank boards allow for.
  InputField* field = FieldAt(w, main, "NameField", {{0.5f, 0.5f}, {150, 130}, {700, 80}}, 20,
                              {{screen, "UpdateTextLength", ""}, {arrow, "SetActive", "false"}});
  profile->playerNameIF = field;
  // This copies the reference the hub holds at this moment, so a name label set in the hub later
  // would not reach the handler.
  profile->PlayerNameTag = hub->playerNameTag;
  // The starting text repeats the field's limit of 20 by hand; change the two together.
  profile->IFLengthCounter = Text(w, main, "LengthCounter", "0/20", {{0.5f, 0.5f}, {560, 70}, {160, 40}}, 28,
                                  TextAnchor::MiddleRight);

  // Left without bindings here. BuildCountryList finds this button by the path
  // "Profile/ProfileMain/Flag", and it skips a path it can't find, so renaming the button would
  // quietly leave it without an action.
  Button* flag = ButtonAt(w, main, "Flag", "", {{0.5f, 0.5f}, {-50, -40}, {150, 100}}, {});
  hub->profileFlag = Picture(w, &flag->gameObject(), "Picture", "flag_11", {{0.5f, 0.5f}, {0, 0}, {135, 90}});
  Text(w, main, "FlagHint", "Country", {{0.5f, 0.5f}, {150, -40}, {200, 50}}, 32, TextAnchor::MiddleLeft);
  Picture(w, main, "CoinIcon", "icon_coin", {{0.5f, 0.5f}, {-90, -170}, {56, 56}}, colors::kGold);
  hub->coinTextProfile =
      Text(w, main, "Coins", "0", {{0.5f, 0.5f}, {60, -170}, {240, 60}}, 40, TextAnchor::MiddleLeft);
  hub->coinTextProfile->gameObject().AddComponent<CoinBalanceLabel>();

  GameObject* list = Fill(w, screen, "AvatarList");
  list->SetActive(false);
  for (int i = 0; i < kAvatars; ++i) {
    // Six avatars a row, 300 apart, and the integer division picks the row. Avatar 7 sits in
    // column 1 of row 1: x = -750 + 300 = -450, y = 140 - 300 = -160.
    const float x = -750.f + (i % 6) * 300.f;
    const float y = 140.f - (i / 6) * 300.f;
    Button* button = ButtonAt(w, list, Numbered("Avatar", i), "", {{0.5f, 0.5f}, {x, y}, {240, 240}},
                              {{screen, "OnBtnPlayerIconClick", std::to_string(i)}});
    Picture(w, &button->gameObject(), "Icon", Numbered("avatar_", i), {{0.5f, 0.5f}, {0, 0}, {210, 210}});
    GameObject* marker =
        &Picture(w, &button->gameObject(), "Selected", "icon_check", {{1.f, 1.f}, {-30, -30}, {50, 50}})
             ->gameObject();
    marker->SetActive(false);
    // The marker's index equals the avatar number that the button sends to OnBtnPlayerIconClick,
    // so the two must stay in the same order.
    profile->isSelectedPlayerIcon.push_back(marker);
  }
  // The choice is confirmed by the first binding, before the other two put the list away and bring
  // the main page back.
  ButtonAt(
      w, list, "Ok", "OK", {{0.5f, 0.f}, {0, 260}, {280, 100}},
      {{screen, "OnBtnPlayerIconSureClick", ""}, {list, "SetActive", "false"}, {main, "SetActive", "true"}},
      colors::kGood);
  Bind(avatar, {{screen, "OnBtnMainPlayerIconClick", ""}, {list, "SetActive", "true"}});
}

void BuildFreeCoinsScreen(MenuContext& menu) {
  World& w = menu.world;
  GameObject* screen = AddScreen(menu, "FreeCoins", "FREE COINS");
  auto* rewarded = screen->AddComponent<RewardedCashScreenScript>();
  rewarded->sceneID = 0;
  Picture(w, screen, "Gift", "icon_video", {{0.5f, 0.5f}, {0, 120}, {220, 220}});
  // The 2000 is fixed text, not read from the reward script, so a different reward needs this line
  // changed too.
  Text(w, screen, "Offer", "Watch a video for 2000 coins", {{0.5f, 0.5f}, {0, -40}, {1000, 70}}, 44);
  Picture(w, screen, "CoinIcon", "icon_coin", {{0.5f, 0.5f}, {-120, -130}, {60, 60}}, colors::kGold);
  menu.hub->coinText =
      Text(w, screen, "Coins", "0", {{0.5f, 0.5f}, {40, -130}, {260, 70}}, 48, TextAnchor::MiddleLeft);
  menu.hub->coinText->gameObject().AddComponent<CoinBalanceLabel>();
  // The hub and the reward script share one label for the balance on this screen.
  rewarded->coinCashTM = menu.hub->coinText;
  ButtonAt(w, screen, "Watch", "WATCH", {{0.5f, 0.5f}, {0, -260}, {340, 110}},
           {{menu.canvas, "BtnAdCoinSFX", ""}, {screen, "BtnOnShowVideoClick", ""}}, colors::kGood);
  GameObject* notAvailable = &Text(w, screen, "NotAvailable", "No video ready yet, try again soon",
                                   {{0.5f, 0.5f}, {0, -360}, {1000, 60}}, 32)
                                  ->gameObject();
  notAvailable->SetActive(false);
  // The message stays hidden, and the script gets the object itself so that it can show it.
  rewarded->btnNotAvailable = notAvailable;
}

// A country's number is used in four places that must agree: the button's name, the argument of
// OnFlagClick, the picture and the index in the hub's flagsSprites. Build the profile screen and
// the top bar first, or their flags won't be found and won't open the list.
void BuildCountryList(MenuContext& menu) {
  World& w = menu.world;
  GameObject* list = Screen(w, menu.canvas, "CountryList");
  list->AddComponent<CountrySelectionScreenHandler>();
  Panel(w, list, "Background", colors::kBackdrop);
  Text(w, list, "Title", "CHOOSE YOUR COUNTRY", {{0.5f, 1.f}, {0, -80}, {1200, 80}}, 56);
  GameObject* view = Box(w, list, "Flags", {{0.5f, 0.5f}, {0, -60}, {1700, 820}});
  auto* scroll = view->AddComponent<ScrollView>();
  scroll->stackChildren = false;  // a grid: the flags keep their places
  // The height of 10 doesn't bound the grid: the flags are placed from the top edge downwards and
  // run far past it.
  GameObject* content = Box(w, view, "Content", {{0.5f, 1.f}, {0, 0}, {1700, 10}});
  scroll->content = content;
  for (int i = 0; i < kFlags; ++i) {
    // Eight flags a row, 200 apart, with rows 170 apart. Flag 39, the last, is in column 7 of row
    // 4: x = -700 + 1400 = 700, y = -80 - 680 = -760.
    const float x = -700.f + (i % 8) * 200.f;
    const float y = -80.f - (i / 8) * 170.f;
    Button* button = ButtonAt(w, content, Numbered("Flag", i), "", {{0.5f, 1.f}, {x, y}, {180, 130}},
                              {{list, "OnFlagClick", std::to_string(i)}});
    Picture(w, &button->gameObject(), "Picture", Numbered("flag_", i), {{0.5f, 0.5f}, {0, 0}, {165, 110}});
    menu.hub->flagsSprites.push_back({Numbered("flag_", i)});
  }
  ButtonAt(w, list, "Close", "", {{1.f, 1.f}, {-80, -80}, {90, 90}},
           {{menu.canvas, "BtnBackSFX", ""}, {list, "SetActive", "false"}});
  Picture(w, list->Find("Close"), "Icon", "icon_close", {{0.5f, 0.5f}, {0, 0}, {60, 60}});
  // The profile's flag and the hub's flag open the list.
  for (GameObject* opener :
       {menu.screens->Find("Profile/ProfileMain/Flag"), menu.canvas->Find("TopBar/Flag")})
    if (opener) {
      auto* button = opener->GetComponent<Button>();
      // The top bar's flag is a bare picture, so it gets its Button here; the profile's flag
      // already has one.
      if (!button) button = opener->AddComponent<Button>();
      Bind(button, {{menu.canvas, "BtnNormalSFX", ""}, {list, "SetActive", "true"}});
    }
}

// Clicks on a language go to the canvas, not to the panel. Build the settings screen first: its
// Language button is looked up at the end, and if it isn't found, nothing there opens this panel.
void BuildLanguagePanel(MenuContext& menu) {
  World& w = menu.world;
  MMHandler* hub = menu.hub;
  GameObject* panel = Screen(w, menu.canvas, "LanguagePanel");
  panel->AddComponent<LanguageTranslatorScript>();
  hub->languageSelectionScreen = panel;
  Panel(w, panel, "Shade", colors::kShade);
  GameObject* box = Box(w, panel, "Box", {{0.5f, 0.5f}, {0, 0}, {1400, 760}});
  Panel(w, box, "Background", colors::kPanel, "ui_panel");
  Text(w, box, "Title", "LANGUAGE", {{0.5f, 1.f}, {0, -60}, {800, 70}}, 52);
  // The translator has no texts yet: the choice is kept, and the panel says the game stays in English.
  Text(w, box, "NotTranslated", "The game is in English for now; your choice is kept for later",
       {{0.5f, 1.f}, {0, -125}, {1300, 44}}, 30)
      ->color = colors::kGold;
  int id = 0;
  for (const Language& language : kLanguages) {
    // Four languages a row. Id 5 is in column 1 of row 1: x = -480 + 320 = -160, y = 120 - 220 =
    // -100.
    const float x = -480.f + (id % 4) * 320.f;
    const float y = 120.f - (id / 4) * 220.f;
    Button* button =
        ButtonAt(w, box, std::string("Language") + std::to_string(id), "", {{0.5f, 0.5f}, {x, y}, {186, 124}},
                 {{menu.canvas, "BtnOnLanguageFlagClick", std::to_string(id)}});
    Picture(w, &button->gameObject(), "Picture", Numbered("flag_", language.flag),
            {{0.5f, 0.5f}, {0, 0}, {170, 110}});
    Text(w, &button->gameObject(), "Name", language.name, {{0.5f, 0.f}, {0, -30}, {280, 44}}, 28);
    GameObject* marker =
        &Picture(w, &button->gameObject(), "Selected", "icon_check", {{1.f, 1.f}, {-10, -10}, {44, 44}})
             ->gameObject();
    marker->SetActive(false);
    // These four lists run in parallel by language id. flagsSprites_ is separate from
    // flagsSprites, which is indexed by country number: id 2 finds "flag_07" here, while entry 2
    // of the country list is "flag_02".
    hub->btnFlags.push_back(&button->gameObject());
    hub->selectedImage.push_back(marker);
    hub->flagsSprites_.push_back({Numbered("flag_", language.flag)});
    hub->flagsName.push_back(language.name);
    ++id;
  }
  // The picture and the name below start from the same table entry, so they agree before a
  // language is picked.
  hub->mmFlagImage =
      Picture(w, box, "Chosen", Numbered("flag_", kLanguages[0].flag), {{0.5f, 0.f}, {-120, 110}, {120, 80}});
  hub->flagNameT = Text(w, box, "ChosenName", kLanguages[0].name, {{0.5f, 0.f}, {80, 110}, {260, 60}}, 36,
                        TextAnchor::MiddleLeft);
  // On the first run the country list leads here; once the language is chosen, the profile hint
  // follows (only while "MMT" is 0), after which a country choice no longer opens this panel.
  ButtonAt(w, box, "Close", "DONE", {{1.f, 0.f}, {-170, 110}, {240, 90}},
           {{menu.canvas, "BtnNormalSFX", ""},
            {panel, "SetActive", "false"},
            {menu.canvas, "TriggerMMProfileT", ""}},
           colors::kGood);
  if (GameObject* opener = menu.screens->Find("Settings/Language"))
    Bind(opener->GetComponent<Button>(), {{menu.canvas, "BtnForwardSFX", ""}, {panel, "SetActive", "true"}});
}

// The outer panel carries the shade, and the calendar inside it has its own canvas, the claim
// handler and the coin sound. The top bar must be built first, because the handler copies the
// hub's coin counter.
void BuildDailyReward(MenuContext& menu) {
  World& w = menu.world;
  MMHandler* hub = menu.hub;
  GameObject* panel = Screen(w, menu.canvas, "DailyReward");
  hub->DailyReward_pnl = panel;
  Panel(w, panel, "Shade", colors::kShade);
  GameObject* calendar = Fill(w, panel, "Calendar");
  calendar->AddComponent<Canvas>()->sortingOrder = 5;
  hub->DailyReward_Canvas = calendar;
  auto* claims = calendar->AddComponent<DailyRewardClaimHandler>();
  // This is the outer panel, not the calendar object the handler sits on, so hiding it takes the
  // shade away as well.
  claims->calendarPanel = panel;
  claims->coinsCounter = hub->coinsCounter;
  auto* coinSound = calendar->AddComponent<AudioSource>();
  // Keeps the sound from playing by itself when the calendar wakes.
  coinSound->playOnAwake = false;
  coinSound->SetClip(AudioClipRef("ui_coin"));
  claims->coinsound = coinSound;
  // Coins on most days and a daily gun on days 2, 4 and 7; the amounts add up in the reward total.
  claims->rewardAmounts = {50, 1, 150, 2, 250, 300, 3, 400};
  // Captions for the eight tiles, kept in step with rewardAmounts by hand: the entries 1, 2 and 3
  // there stand under the tiles that read "Gun". The loop reads prizes[day - 1] up to day 8, so a
  // shorter list would be read past its end.
  const char* const prizes[] = {"50", "Gun", "150", "Gun", "250", "300", "Gun", "400"};

  GameObject* box = Box(w, calendar, "Box", {{0.5f, 0.5f}, {0, 0}, {1600, 800}});
  Panel(w, box, "Background", colors::kPanel, "ui_panel");
  Text(w, box, "Title", "DAILY REWARD", {{0.5f, 1.f}, {0, -60}, {900, 70}}, 52);
  for (int day = 1; day <= 8; ++day) {
    // Days count from 1 and columns from 0, hence day - 1. Day 6 lands in column 1 of row 1: x =
    // -540 + 360 = -180, y = 150 - 260 = -110.
    const float x = -540.f + ((day - 1) % 4) * 360.f;
    const float y = 150.f - ((day - 1) / 4) * 260.f;
    GameObject* tile = Box(w, box, "Day" + std::to_string(day), {{0.5f, 0.5f}, {x, y}, {320, 220}});
    Panel(w, tile, "Background", colors::kButton, "ui_rounded");
    Text(w, tile, "Day", "Day " + std::to_string(day), {{0.5f, 1.f}, {0, -35}, {300, 50}}, 32);
    Text(w, tile, "Prize", prizes[day - 1], {{0.5f, 0.5f}, {0, -20}, {300, 70}}, 48)->color = colors::kGold;
    // Covers the whole tile and is made after the day and the prize, so that it lies over them.
    GameObject* claimed = Fill(w, tile, "Claimed");
    Panel(w, claimed, "Shade", colors::kShade, "ui_rounded");
    Picture(w, claimed, "Check", "icon_check", {{0.5f, 0.5f}, {0, 10}, {90, 90}}, colors::kGood);
    Text(w, claimed, "Text", "CLAIMED", {{0.5f, 0.f}, {0, 35}, {300, 44}}, 30)->color = colors::kGood;
    claimed->SetActive(false);
    // The marks are stored from index 0, so day 1 is entry 0.
    claims->dayClaimedMarks.push_back(claimed);
  }
  ButtonAt(w, box, "Claim", "CLAIM", {{0.5f, 0.f}, {0, 90}, {320, 110}},
           {{calendar, "BtnOnClaimRewardClick", ""}}, colors::kGood);
  ButtonAt(w, box, "Close", "", {{1.f, 1.f}, {-60, -60}, {80, 80}},
           {{calendar, "BtnOnCloseCalendarClick", ""}});
  Picture(w, box->Find("Close"), "Icon", "icon_close", {{0.5f, 0.5f}, {0, 0}, {56, 56}});

  // A child of the calendar, so it is hidden along with it.
  GameObject* reward = Screen(w, calendar, "RewardPanel");
  claims->rewardPanel = reward;
  Panel(w, reward, "Shade", colors::kShade);
  GameObject* rewardBox = Box(w, reward, "Box", {{0.5f, 0.5f}, {0, 0}, {900, 420}});
  Panel(w, rewardBox, "Background", colors::kBackdrop, "ui_panel");
  Text(w, rewardBox, "Message", "Reward collected!", {{0.5f, 0.5f}, {0, 60}, {800, 90}}, 56);
  ButtonAt(w, rewardBox, "Ok", "OK", {{0.5f, 0.5f}, {0, -90}, {280, 100}},
           {{calendar, "BtnOnCloseRewardPanelClick", ""}}, colors::kGood);

  // The 3D view behind the calendar: its camera and a burst of particles, on while it shows.
  hub->DailyReward_Particals = Object(w, "DailyRewardParticles");
  hub->DailyReward_Camera = Object(w, "DailyRewardCamera");
  hub->DailyReward_Particals->SetActive(false);
  hub->DailyReward_Camera->SetActive(false);
}

}  // namespace tps::build
