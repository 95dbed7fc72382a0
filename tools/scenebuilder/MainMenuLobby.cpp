// The team-match lobby (menu screen 8): both teams' rows, the start button, the countdown, and the pool
// of made-up online players the lobby draws its bots from.
#include <array>
#include <string>

#include "MainMenuScreens.h"
#include "UiObjects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "team/TDMPlayersHandlerScript.h"
#include "utilities/ToEnableOrDisableInteractionScript.h"

namespace tps::build {
namespace {

constexpr int kRows = 4;
constexpr int kBotPool = 48;
constexpr int kFlagCount = 40;

// Pads one-digit numbers to two digits: 7 gives "flag_07" and 12 gives "flag_12".
std::string FlagName(int i) {
  return std::string(i < 10 ? "flag_0" : "flag_") + std::to_string(i);
}

/// Gamer tags put together from two word lists, with a number now and then: nobody's real name.
std::string BotName(int i) {
  static constexpr std::array<const char*, 16> kFirst{"Iron",    "Night", "Rust",  "Silent", "Frost", "Ember",
                                                      "Grim",    "Neon",  "Storm", "Hollow", "Lucky", "Razor",
                                                      "Crimson", "Dusty", "Turbo", "Quiet"};
  static constexpr std::array<const char*, 12> kSecond{"Viper", "Owl",    "Fang",  "Comet", "Badger", "Wolf",
                                                       "Pixel", "Anchor", "Raven", "Mango", "Spark",  "Moth"};
  // The two indexes step at different rates, so no two of the 48 bots in the pool share both
  // words. Bot 7 takes "Neon" (7 % 16 = 7) and "Owl" (49 % 12 = 1); 7 % 3 is 1, so it gets the
  // number 10 + 259 % 90 = 89, and 7 % 5 is 2, so an "x" goes in front: "xNeonOwl89".
  std::string name = std::string(kFirst[static_cast<size_t>(i) % kFirst.size()]) +
                     kSecond[static_cast<size_t>(i * 7 + i / 12) % kSecond.size()];
  if (i % 3 == 1) name += std::to_string(10 + (i * 37) % 90);
  if (i % 5 == 2) name = "x" + name;
  return name;
}

/// A record that looks played: more kills than deaths for the better ones, always some of both.
PlayerInfo Bot(int i) {
  PlayerInfo bot;
  // Kills land in 40 to 899 and deaths in 30 to 669, so neither is ever zero. Bot 1 gets 40 + 131
  // = 171 kills and 30 + 89 + 57 = 176 deaths.
  const int kills = 40 + (i * 131) % 860;
  const int deaths = 30 + (i * 89 + kills / 3) % 640;
  // 17 and 40 share no factor, so the first 40 bots get 40 different flags before one repeats.
  bot.FillInfo(i, BotName(i), {FlagName((i * 17 + 5) % kFlagCount)}, kills, deaths);
  return bot;
}

// References to the lobby script's own lists, so filling a column fills the script directly. Entry
// r of each list belongs to row r.
struct Column {
  std::vector<GameObjectRef>& holders;
  std::vector<Ref<Image>>& flags;
  std::vector<Ref<Label>>& names;
  std::vector<Ref<Label>>& kills;
  std::vector<Ref<Label>>& deaths;
};

void BuildColumn(World& w, GameObject* screen, const char* name, const char* title, float x, Color tint,
                 Column column) {
  GameObject* box = Box(w, screen, name, {{0.5f, 0.5f}, {x, 20}, {820, 560}});
  Panel(w, box, "Background", colors::kPanel, "ui_panel");
  Text(w, box, "Title", title, {{0.5f, 1.f}, {0, -45}, {760, 60}}, 44)->color = tint;
  Text(w, box, "NameCaption", "Player", {{0.f, 1.f}, {260, -110}, {300, 40}}, 26, TextAnchor::MiddleLeft);
  Text(w, box, "KillsCaption", "Kills", {{1.f, 1.f}, {-230, -110}, {120, 40}}, 26);
  Text(w, box, "DeathsCaption", "Deaths", {{1.f, 1.f}, {-90, -110}, {140, 40}}, 26);
  for (int row = 0; row < kRows; ++row) {
    GameObject* line =
        Box(w, box, "Row" + std::to_string(row), {{0.5f, 1.f}, {0, -190.f - row * 95.f}, {780, 84}});
    Panel(w, line, "Background", colors::kShade, "ui_rounded");
    column.flags.emplace_back(Picture(w, line, "Flag", FlagName(0), {{0.f, 0.5f}, {70, 0}, {90, 60}}));
    Label* nameLabel =
        Text(w, line, "Name", "", {{0.f, 0.5f}, {300, 0}, {330, 60}}, 32, TextAnchor::MiddleLeft);
    nameLabel->richText = false;
    column.names.emplace_back(nameLabel);
    column.kills.emplace_back(Text(w, line, "Kills", "0", {{1.f, 0.5f}, {-230, 0}, {120, 60}}, 32));
    column.deaths.emplace_back(Text(w, line, "Deaths", "0", {{1.f, 0.5f}, {-90, 0}, {140, 60}}, 32));
    // Rows start hidden, so the stand-by flag and the zeros don't show until a holder is switched
    // on.
    line->SetActive(false);
    column.holders.emplace_back(line);
  }
}

}  // namespace

// AddScreen appends to the hub's screen list, so the place of this call among the other screen
// builders decides the lobby's number.
void BuildLobbyScreen(MenuContext& menu) {
  World& w = menu.world;
  GameObject* screen = AddScreen(menu, "Lobby", "FINDING PLAYERS");
  auto* lobby = screen->AddComponent<TDMPlayersHandlerScript>();
  for (int i = 0; i < kFlagCount; ++i) lobby->flages.push_back({FlagName(i)});
  for (int i = 0; i < kBotPool; ++i) lobby->BOTS.push_back(Bot(i));
  // The lists bind by position: holders, flags, names, kills, deaths. The last three have the same
  // type, so swapping two of them would still compile and put the values in the wrong columns.
  BuildColumn(w, screen, "TeamA", "YOUR TEAM", -440, colors::kGood,
              {lobby->teamAPlayerDataHolder, lobby->teamAPlayerFlags, lobby->teamAPlayersName,
               lobby->teamAPlayersKills, lobby->teamAPlayersDeaths});
  BuildColumn(w, screen, "TeamB", "ENEMY TEAM", 440, colors::kBad,
              {lobby->teamBPlayerDataHolder, lobby->teamBPlayerFlags, lobby->teamBPlayersName,
               lobby->teamBPlayersKills, lobby->teamBPlayersDeaths});
  // The boxes are 820 wide and centred at -440 and 440, which leaves a gap from -30 to 30: exactly
  // the 60 this label takes.
  Text(w, screen, "Versus", "VS", {{0.5f, 0.5f}, {0, 20}, {60, 60}}, 44)->color = colors::kAccent;
  // Under the two team boxes (they end 280 above the bottom), so START never covers team B's box.
  lobby->countDown = Text(w, screen, "CountDown", "", {{0.5f, 0.f}, {-260, 215}, {360, 80}}, 44);
  Button* start = ButtonAt(w, screen, "Start", "START", {{0.5f, 0.f}, {200, 215}, {320, 100}},
                           {{screen, "BtnStartOnClick", ""}}, colors::kGood);
  start->gameObject().SetActive(false);
  lobby->btnStart = &start->gameObject();
}

// Call it after the lobby and both bars are built: the objects are looked up by name and used
// without a null check, so renaming one of these buttons in its own builder breaks this function.
void WireLobbyBars(MenuContext& menu) {
  GameObject* lobby = menu.screens->Find("Lobby");
  GameObject* bottom = menu.canvas->Find("BottomBar");
  GameObject* top = menu.canvas->Find("TopBar");
  auto* bars = lobby->AddComponent<ToEnableOrDisableInteractionScript>();
  for (const char* name : {"Back", "Play"}) bars->objToDisable.emplace_back(bottom->Find(name));
  for (const char* path : {"Avatar", "Coins/FreeCoins", "Settings", "Home"})
    bars->btnToDisable.emplace_back(top->Find(path)->GetComponent<Button>());
}

}  // namespace tps::build
