// The rank screen (menu screen 9): the kills and headshots boards, the player's lines under them, the
// refresh button, the error panel and the list of made-up players the boards start from.
#include <cmath>
#include <cstdint>
#include <string>

#include "MainMenuScreens.h"
#include "UiObjects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "team/PlayerStatsSetterScript.h"
#include "team/RankSystemHandler.h"

namespace tps::build {
namespace {

// Must stay at 78 or more, since MadeUpPlayers writes to entry 77 by its fixed index.
constexpr int kEntries = 160;
constexpr int kFlagCount = 40;
constexpr float kBoardWidth = 820.f;
constexpr float kRowHeight = 64.f;
// Indexed by place, with first place at 0. The medals use these colours as they are; the row
// highlights use them with a lower alpha.
const Color kMedalColors[3] = {{1.f, 0.84f, 0.3f, 1.f}, {0.8f, 0.82f, 0.86f, 1.f}, {0.8f, 0.5f, 0.25f, 1.f}};
// The player's own line uses the whole colour, while the row highlights take just its alpha of
// 0.22, which lets the row show through.
const Color kFlairColor{1.f, 0.84f, 0.3f, 0.22f};

/// A small fixed generator (not the standard distributions, whose output differs between libraries), so
/// the scene file is the same on every machine.
class Draw {
 public:
  explicit Draw(uint32_t seed) : state_(seed) {}
  // A linear congruential step. Unsigned arithmetic wraps at 2^32, which serves as the modulus.
  // The lowest bits of such a generator repeat after short cycles, so the low 8 are dropped and 24
  // remain, which is why Unit divides by 2^24.
  uint32_t Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return state_ >> 8;
  }
  /// 0 <= result < 1.
  double Unit() { return static_cast<double>(Next()) / static_cast<double>(1u << 24); }
  // Gives 0 to n - 1. n must be above zero, or the remainder divides by zero.
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

 private:
  uint32_t state_;
};

// Returns the same list on every call, because the generator starts from a fixed seed. Adding,
// removing or moving a draw shifts the sequence and changes the players that follow it.
std::vector<PlayerRankInfo> MadeUpPlayers() {
  static const char* const kFirst[] = {"Nova", "Rex",   "Kade",  "Vex",   "Mira", "Jax",  "Orin", "Zara",
                                       "Bolt", "Echo",  "Rook",  "Sable", "Tank", "Lyra", "Dash", "Knox",
                                       "Ivy",  "Blaze", "Cobra", "Fang",  "Gale", "Hawk", "Juno", "Onyx"};
  static const char* const kSecond[] = {"Striker", "Ghost", "Viper", "Hunter", "Storm", "Blade", "Wolf",
                                        "Shadow",  "Fury",  "Raven", "Titan",  "Spark", "Frost", "Reaper"};
  Draw draw(20270101u);
  std::vector<PlayerRankInfo> players;
  for (int i = 0; i < kEntries; ++i) {
    // One draw a statement: the order of the operands of + is the compiler's choice, and the names must
    // come out the same from every compiler (these are the draws in the order the shipped list took them).
    const char* second = kSecond[draw.Below(14)];
    const char* first = kFirst[draw.Below(24)];
    std::string name = std::string(first) + second;
    // About one name in three gets a number from 1 to 99. The second draw happens just in that
    // case, so players use up different numbers of draws. Nothing here prevents two equal names.
    if (draw.Below(3) == 0) name += std::to_string(draw.Below(99) + 1);
    // Most players have a few hundred kills, a handful some thousands.
    const int kills = 15 + static_cast<int>(std::floor(5200.0 * std::pow(draw.Unit(), 2.8)));
    // Headshots are drawn as 10 to 40 percent of the kills, rounded down. If both draws give 0.5,
    // kills are 15 + floor(5200 * 0.1436) = 761 and headshots 761 * 0.25 = 190.
    const int headshots = static_cast<int>(kills * (0.1 + 0.3 * draw.Unit()));
    // The call holds a single draw, so the order in which a compiler evaluates the arguments can't
    // change the list. Ids start at 1.
    players.emplace_back(i + 1, name, draw.Below(kFlagCount), kills, headshots);
  }
  // Equal counts happen on real boards; the list order decides between them.
  players[41].playerKills = players[40].playerKills;
  players[77].playerHeadshots = players[76].playerHeadshots;
  return players;
}

// Puts three hidden medals on the same spot, so one at most should be on at a time. They are
// appended in order of place; pass an empty list if index 0 is to mean first place.
GameObject* Medals(World& w, GameObject* parent, float x, std::vector<GameObjectRef>& out) {
  for (int m = 0; m < 3; ++m) {
    Image* medal = Picture(w, parent, "Medal" + std::to_string(m + 1), "icon_medal",
                           {{0.f, 0.5f}, {x, 0}, {48, 48}}, kMedalColors[m]);
    medal->gameObject().SetActive(false);
    out.emplace_back(&medal->gameObject());
  }
  return parent;
}

/// The row a board copies for each place: highlight, place, medal, flag, name and count.
GameObject* RowTemplate(World& w, GameObject* screen, const std::string& name) {
  // Two of these are made, one for each board. The template is a child of the screen and not of
  // the scroll content, so it doesn't count as a row of the list.
  GameObject* row = Box(w, screen, name, {{0.5f, 1.f}, {0, 0}, {kBoardWidth - 40.f, kRowHeight}});
  row->SetActive(false);
  auto* setter = row->AddComponent<PlayerStatsSetterScript>();
  Panel(w, row, "Back", colors::kShade, "ui_rounded");
  for (int f = 0; f < 3; ++f) {
    Image* flair = Panel(w, row, "Flair" + std::to_string(f + 1), kMedalColors[f], "ui_rounded");
    // The medal colour stays and its alpha drops from 1 to 0.22. The highlights are made before
    // the texts so that they lie behind them.
    flair->color.a = kFlairColor.a;
    flair->gameObject().SetActive(false);
    setter->flairs.emplace_back(&flair->gameObject());
  }
  setter->playerIDText = Text(w, row, "Place", "", {{0.f, 0.5f}, {50, 0}, {80, 56}}, 32);
  Medals(w, row, 120.f, setter->icons);
  setter->playerFlagImage = Picture(w, row, "Flag", "flag_00", {{0.f, 0.5f}, {190, 0}, {60, 40}});
  setter->playerNameText =
      Text(w, row, "Name", "", {{0.f, 0.5f}, {400, 0}, {320, 56}}, 30, TextAnchor::MiddleLeft);
  // The name is shown literally, so characters that look like markup have no effect.
  setter->playerNameText->richText = false;
  setter->playerKillText =
      Text(w, row, "Count", "", {{1.f, 0.5f}, {-90, 0}, {150, 56}}, 32, TextAnchor::MiddleRight);
  return row;
}

// Carries what BuildBoard made to BuildRankScreen, which copies it into the handler's separate
// kills and headshots fields. The pointers own nothing.
struct Board {
  ScrollView* view;
  GameObject* content;
  GameObject* holder;
  GameObject* loading;
  GameObject* playerLine;
  Label *name, *count, *rank;
  Image* flag;
  GameObject* flair;
  std::vector<GameObjectRef> medals;
};

// Builds one board centred at x. The two calls use -430 and 430 with a width of 820, which leaves
// a gap of 40 between the panels.
Board BuildBoard(World& w, GameObject* screen, const std::string& name, const char* title,
                 const char* counted, float x) {
  Board b;
  GameObject* panel = Box(w, screen, name, {{0.5f, 0.5f}, {x, -30}, {kBoardWidth, 700}});
  Panel(w, panel, "Back", colors::kPanel, "ui_rounded");
  Text(w, panel, "Title", title, {{0.5f, 1.f}, {0, -40}, {700, 60}}, 44)->color = colors::kAccent;
  Text(w, panel, "PlaceCaption", "#", {{0.f, 1.f}, {70, -95}, {80, 40}}, 26);
  Text(w, panel, "NameCaption", "PLAYER", {{0.f, 1.f}, {420, -95}, {320, 40}}, 26, TextAnchor::MiddleLeft);
  Text(w, panel, "CountCaption", counted, {{1.f, 1.f}, {-110, -95}, {200, 40}}, 26, TextAnchor::MiddleRight);

  // The list spans 115 to 595 below the panel's top, so it starts where the captions end and stops
  // 10 above the player's line.
  b.holder = Box(w, panel, "Holder", {{0.5f, 1.f}, {0, -355}, {kBoardWidth - 20.f, 480}});
  // The list starts hidden while the "Loading..." label is on, so an unfilled board reads as
  // loading.
  b.holder->SetActive(false);
  b.view = b.holder->AddComponent<ScrollView>();
  // Rows are 64 high, so one starts every 72 and about six and a half fit into the 480 of the
  // list.
  b.view->spacing = 8.f;
  b.view->padding = 6.f;
  b.content = Box(w, b.holder, "Content", {{0.5f, 1.f}, {0, 0}, {kBoardWidth - 20.f, 10}});
  b.view->content = b.content;
  b.loading = &Text(w, panel, "Loading", "Loading...", {{0.5f, 0.5f}, {0, 20}, {500, 60}}, 36)->gameObject();

  // The player's own line under the board.
  b.playerLine = Box(w, panel, "PlayerLine", {{0.5f, 0.f}, {0, 55}, {kBoardWidth - 40.f, 80}});
  b.playerLine->SetActive(false);
  Panel(w, b.playerLine, "Back", colors::kButton, "ui_rounded");
  // The player's line has a single highlight in one colour, unlike the rows, which have one for
  // each medal.
  Image* flair = Panel(w, b.playerLine, "Flair", kFlairColor, "ui_rounded");
  flair->gameObject().SetActive(false);
  b.flair = &flair->gameObject();
  b.rank = Text(w, b.playerLine, "Rank", "0", {{0.f, 0.5f}, {50, 0}, {80, 60}}, 34);
  Medals(w, b.playerLine, 120.f, b.medals);
  b.flag = Picture(w, b.playerLine, "Flag", "flag_00", {{0.f, 0.5f}, {190, 0}, {60, 40}});
  b.name = Text(w, b.playerLine, "Name", "", {{0.f, 0.5f}, {400, 0}, {320, 60}}, 32, TextAnchor::MiddleLeft);
  b.name->richText = false;
  b.count =
      Text(w, b.playerLine, "Count", "0", {{1.f, 0.5f}, {-90, 0}, {150, 60}}, 34, TextAnchor::MiddleRight);
  return b;
}

}  // namespace

// Joins both boards to one handler. The home screen must be built first, because its Ranks button
// is looked up at the end and gets a further binding.
void BuildRankScreen(MenuContext& menu) {
  World& w = menu.world;
  GameObject* screen = AddScreen(menu, "RankBoards", "RANKS");
  auto* ranks = screen->AddComponent<RankSystemHandler>();
  // One list serves both boards, as each entry holds kills and headshots.
  ranks->PlayerKillsRank = MadeUpPlayers();
  ranks->errorMessages = {"No connection to the rank service. Try again later.",
                          "Not enough players on the boards yet. Refresh in a moment."};

  Board kills = BuildBoard(w, screen, "KillsBoard", "TOP KILLERS", "KILLS", -430.f);
  Board headshots = BuildBoard(w, screen, "HeadshotsBoard", "TOP MARKSMEN", "HEADSHOTS", 430.f);
  ranks->scrollViewKillsRank = kills.view;
  ranks->scrollContentKillsRank = kills.content;
  // Each board gets its own template, so the handler can fill the count differently for kills and
  // headshots.
  ranks->scrollItemPrefabKillsRank = RowTemplate(w, screen, "KillsRow");
  ranks->killsRankHolder = kills.holder;
  ranks->loadingKill = kills.loading;
  ranks->scrollViewHeadshotRank = headshots.view;
  ranks->scrollContentHeadshotRank = headshots.content;
  ranks->scrollItemPrefabHeadshotRank = RowTemplate(w, screen, "HeadshotsRow");
  ranks->HeadshotRankHolder = headshots.holder;
  ranks->loadingHeadshot = headshots.loading;
  ranks->killsName = kills.name;
  ranks->killsCount = kills.count;
  ranks->killsFlag = kills.flag;
  ranks->killRankID = kills.rank;
  ranks->killPlayerDataHolder = kills.playerLine;
  ranks->killRanks = kills.medals;
  ranks->killFlair = kills.flair;
  ranks->headshotName = headshots.name;
  ranks->headshotCount = headshots.count;
  ranks->headshotFlag = headshots.flag;
  // rankID belongs to the headshots board; the kills board's label is killRankID.
  ranks->rankID = headshots.rank;
  ranks->headshotPlayerDataHolder = headshots.playerLine;
  ranks->headshotRanks = headshots.medals;
  ranks->headshotFlair = headshots.flair;

  ranks->btnRefresh = ButtonAt(w, screen, "Refresh", "REFRESH", {{1.f, 1.f}, {-200, -170}, {260, 80}},
                               {{screen, "BtnRefreshUserRanks", ""}}, colors::kGood);

  // Made after the boards so that it lies over them. It starts hidden, and its OK button hides it
  // again.
  GameObject* error = Box(w, screen, "ErrorPanel", {{0.5f, 0.5f}, {0, 0}, {1000, 360}});
  error->SetActive(false);
  Panel(w, error, "Back", colors::kPanel, "ui_rounded");
  Text(w, error, "Title", "RANKS", {{0.5f, 1.f}, {0, -50}, {900, 60}}, 44)->color = colors::kAccent;
  ranks->errorPanelText = Text(w, error, "Message", "", {{0.5f, 0.5f}, {0, 10}, {900, 120}}, 34);
  ButtonAt(w, error, "Close", "OK", {{0.5f, 0.f}, {0, 70}, {240, 90}}, {{error, "SetActive", "false"}});
  ranks->networkUnAvailablePanel = error;

  // Opening the screen from the home screen builds the boards once.
  if (auto* open = menu.screens->Find("Home/Ranks")->GetComponent<Button>())
    Bind(open, {{screen, "SetUserFetchedDataInScroll", ""}});
}

}  // namespace tps::build
