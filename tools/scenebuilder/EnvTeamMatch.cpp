/*
 * Builds what a scene needs for team matches and joins it by direct references, so the scripts
 * find each other without searching. BuildTeamMatch picks the two bases, lays out spawn points,
 * then calls the HUD and result screen builders and hands their parts to the match manager, the
 * clock and the mission controller. The player, its weapons, the solo HUD, the "/Screens" object
 * and the mission controller must exist first, because they are looked up and extended here. The
 * layout, manager, team HUD and result screen are all left inactive, so a solo mission in the same
 * scene starts without them.
 */
#include "EnvTeamMatch.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "EnvGeometry.h"
#include "SceneBuilder.h"
#include "TeamTemplates.h"
#include "UiObjects.h"
#include "hud/UIManagerScript.h"
#include "kit/HealthDisplay.h"
#include "kit/ShooterWeapon.h"
#include "mission/GameManagerScript.h"
#include "mission/PetLookHandler.h"
#include "mission/TPS_PlayerHandlerScript.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "team/DTMManagerScript.h"
#include "team/GameRankingHandlerScript.h"
#include "team/KillGuiHandler.h"
#include "team/OverheadTagKeepOut.h"
#include "team/PetCompanionHandlerScript.h"
#include "team/TDMGamePlayHnadlerScript.h"
#include "team/TDMKillCalcScipt.h"
#include "team/TDMPlayerSpawnHandler.h"
#include "team/TDMTimeHandlerScript.h"
#include "team/TDMVictoryDefeatScript.h"
#include "team/TPS_InGameStatisticSetterScript.h"
#include "utilities/AutoDisabler.h"
#include "utilities/DisableObjOnDisableScript.h"
#include "utilities/ToEnableOrDisableInteractionScript.h"

namespace tps::build {
namespace {

// Rows on each team's result board. The row centres run -170, -250, -330 and -410 from the top of
// a board 470 high, so the fourth ends at -445; a fifth would fall outside the panel.
constexpr int kBoardRows = 4;
// Used in two ways: the distance of each SpawnRing point from its centre, and the gap between
// neighbours in a SpawnRow.
constexpr float kSpawnRing = 2.5f;
// Team colours light enough to read over the scene.
constexpr Color kFriendText{0.55f, 1.f, 0.55f, 1.f};
constexpr Color kFoeText{1.f, 0.55f, 0.5f, 1.f};

// Switches the object off and hands the same pointer back, so a creation call can be wrapped in
// place. Children and components can still be added afterwards.
GameObject* Hidden(GameObject* object) {
  object->SetActive(false);
  return object;
}

// Heading in degrees about the vertical axis, with 0 along +z and 90 along +x; the height
// difference is ignored. From the origin to (5, 0, 5) it gives 45.
float YawToward(glm::vec3 from, glm::vec3 to) {
  return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
}

/// Four points around `base`, each turned toward `facing`, under a new object `name`.
std::vector<GameObjectRef> SpawnRing(World& world, GameObject* parent, const std::string& name,
                                     glm::vec3 base, glm::vec3 facing) {
  GameObject* group = Object(world, name, parent);
  const glm::vec3 offsets[] = {
      {kSpawnRing, 0, 0}, {-kSpawnRing, 0, 0}, {0, 0, kSpawnRing}, {0, 0, -kSpawnRing}};
  std::vector<GameObjectRef> points;
  for (size_t i = 0; i < 4; ++i) {
    // The yaw is taken from each point's own place, not from the centre, so the four headings
    // converge on `facing`.
    const glm::vec3 at = base + offsets[i];
    points.emplace_back(Marker(world, group, "Point" + std::to_string(i + 1), at, YawToward(at, facing)));
  }
  return points;
}

/// Four points in a row abreast across the way from `base` to `facing`, all turned toward `facing`:
/// whichever the player starts on, the others are beside it, never between its camera and it.
std::vector<GameObjectRef> SpawnRow(World& world, GameObject* parent, const std::string& name, glm::vec3 base,
                                    glm::vec3 facing) {
  GameObject* group = Object(world, name, parent);
  // Height is dropped so that the row stays level. The two places must differ in x or z, since a
  // zero-length vector cannot be normalized.
  const glm::vec3 ahead = glm::normalize(glm::vec3(facing.x - base.x, 0.f, facing.z - base.z));
  // The heading turned a quarter in the ground plane: ahead (0, 0, 1) gives side (1, 0, 0).
  const glm::vec3 side(ahead.z, 0.f, -ahead.x);
  // One heading for the whole row, measured from its middle, so that the four stand parallel
  // instead of turning inward.
  const float yaw = YawToward(base, facing);
  std::vector<GameObjectRef> points;
  for (int i = 0; i < 4; ++i) {
    // Subtracting 1.5 centres the row on `base`: the offsets are -3.75, -1.25, 1.25 and 3.75, and
    // no point lies on `base` itself.
    const glm::vec3 at = base + side * ((static_cast<float>(i) - 1.5f) * kSpawnRing);
    points.emplace_back(Marker(world, group, "Point" + std::to_string(i + 1), at, yaw));
  }
  return points;
}

/// Team B starts at the spawn area farthest from team A's start.
glm::vec3 FarthestArea(const EnvSites& sites, glm::vec3 from) {
  // Needs at least one area, as front() on an empty list is undefined. The strict comparison below
  // keeps the earlier area when two are equally far.
  glm::vec3 best = sites.areas.front();
  for (const glm::vec3& area : sites.areas)
    if (glm::length(area - from) > glm::length(best - from)) best = area;
  return best;
}

// Carries the parts of the team HUD that BuildTeamMatch still has to connect, because the result
// screen and the match manager are made after the HUD.
struct TeamHud {
  GameObject* root;
  Label* teamA;
  Label* teamB;
  KillGuiHandler* feed;
  TDMKillCalcScipt* points;
  GameObject* countDown;
  TDMTimeHandlerScript* clock;
  Image* healthBar;
};

// Creates the HUD's team part under one hidden root, so that a single switch shows or hides the
// score, clock, kill feed, points, respawn countdown and health bar together. `hud` must already
// hold the solo controls, since the countdown takes references to some of them.
TeamHud BuildTeamHud(World& w, GameObject* hud) {
  TeamHud t{};
  t.root = Hidden(Fill(w, hud, "TeamHud"));
  // Right of the top centre, where the touch controls put their weapon switch.
  GameObject* score = Box(w, t.root, "Score", {{0.5f, 1.f}, {360.f, -60.f}, {560.f, 90.f}});
  Panel(w, score, "Back", colors::kShade, "ui_pill");
  t.teamA = Text(w, score, "TeamAKills", "0", {{0.f, 0.5f}, {70.f, 0.f}, {110.f, 70.f}}, 52);
  t.teamA->color = colors::kGood;
  t.teamB = Text(w, score, "TeamBKills", "0", {{1.f, 0.5f}, {-70.f, 0.f}, {110.f, 70.f}}, 52);
  t.teamB->color = colors::kBad;
  Label* clock = Text(w, score, "MatchClock", "", {{0.5f, 0.5f}, {0.f, 0.f}, {300.f, 60.f}}, 40);
  // The script sits on the label it writes to. Its result screen reference stays unset here and is
  // filled in by BuildTeamMatch once that screen exists.
  t.clock = clock->gameObject().AddComponent<TDMTimeHandlerScript>();
  t.clock->timerText = clock;

  // Under the health bar, clear of the shop and weapon buttons on the right.
  GameObject* feed = Box(w, t.root, "KillFeed", {{0.f, 1.f}, {330.f, -240.f}, {560.f, 170.f}});
  t.feed = feed->AddComponent<KillGuiHandler>();
  for (const char* kind : {"pistol", "rifle", "smg", "shotgun", "sniper"})
    t.feed->gunsVector.push_back({std::string("weapon_") + kind + "_01"});
  for (int slot = 0; slot < 3; ++slot) {
    GameObject* line =
        Box(w, feed, "Slot" + std::to_string(slot), {{0.5f, 1.f}, {0.f, -28.f - slot * 56.f}, {560.f, 50.f}});
    Panel(w, line, "Back", colors::kShade, "ui_rounded");
    Label* by =
        Text(w, line, "KillBy", "", {{0.f, 0.5f}, {115.f, 0.f}, {210.f, 44.f}}, 26, TextAnchor::MiddleRight);
    by->richText = false;
    by->color = kFriendText;
    Image* gun = Picture(w, line, "Gun", "weapon_rifle_01", {{0.5f, 0.5f}, {0.f, 0.f}, {90.f, 40.f}});
    Label* person = Text(w, line, "KillPerson", "", {{1.f, 0.5f}, {-115.f, 0.f}, {210.f, 44.f}}, 26,
                         TextAnchor::MiddleLeft);
    // Names are shown as plain text on both sides of the line, so characters that look like markup
    // in a name stay visible and cannot restyle the feed.
    person->richText = false;
    person->color = kFoeText;
    line->AddComponent<AutoDisabler>()->time = 4.f;
    // A line hidden with the HUD (a cut scene, a result) is old news when the HUD comes back.
    line->AddComponent<DisableObjOnDisableScript>();
    // The four lists run in parallel: the same index in each belongs to the same line, so they
    // must grow together, once per slot.
    t.feed->killHolder.emplace_back(Hidden(line));
    t.feed->killBy.emplace_back(by);
    t.feed->killPerson.emplace_back(person);
    t.feed->gunsVectorImage.emplace_back(gun);
  }

  Label* points = Text(w, t.root, "Points", "50+", {{0.5f, 0.5f}, {0.f, 120.f}, {300.f, 80.f}}, 56);
  points->color = colors::kGold;
  t.points = points->gameObject().AddComponent<TDMKillCalcScipt>();
  t.points->damagePointTM = points;
  Hidden(&points->gameObject());

  // Hidden until a respawn; the match manager gets this object as `respawnCountDown`. The scripts
  // added below live on it, so they go on and off with it.
  t.countDown = Hidden(Box(w, t.root, "RespawnCountDown", {{0.5f, 0.5f}, {0.f, 0.f}, {520.f, 260.f}}));
  Panel(w, t.countDown, "Back", colors::kPanel, "ui_panel");
  Text(w, t.countDown, "Caption", "Back in the fight in", {{0.5f, 1.f}, {0.f, -60.f}, {480.f, 60.f}}, 36);
  // While the player waits to come back there is nothing to aim, throw or dance with.
  auto* waiting = t.countDown->AddComponent<ToEnableOrDisableInteractionScript>();
  waiting->objToDisable = {hud->Find("Crosshair")};
  // Both buttons are used without a null check, so the solo HUD must have them under exactly these
  // names.
  for (const char* name : {"GrenadeButton", "Dance"})
    waiting->btnToDisable.emplace_back(hud->Find(name)->GetComponent<Button>());
  auto* spawn = t.countDown->AddComponent<TDMPlayerSpawnHandler>();
  spawn->timerText = Text(w, t.countDown, "Count", "5", {{0.5f, 0.5f}, {0.f, -30.f}, {200.f, 110.f}}, 96);

  GameObject* health = Box(w, t.root, "TeamHealth", {{0.5f, 0.f}, {0.f, 60.f}, {420.f, 26.f}});
  Panel(w, health, "Back", colors::kShade);
  t.healthBar = Panel(w, health, "Bar", colors::kGood);
  // A filled image shows the part of itself given by `fillAmount`, from 0 to 1, so the bar
  // shortens sideways without being resized. It starts full.
  t.healthBar->type = Image::ImageType::Filled;
  t.healthBar->fillMethod = Image::FillMethod::Horizontal;
  t.healthBar->fillAmount = 1.f;
  return t;
}

// Refers to the lists of one team inside the result script, so BuildBoard fills them in place.
// Names, kills and deaths have the same type: two of them swapped in the braces would still
// compile, so the order there must follow the members.
struct Board {
  std::vector<GameObjectRef>& rows;
  std::vector<Ref<Label>>& names;
  std::vector<Ref<Label>>& kills;
  std::vector<Ref<Label>>& deaths;
  std::vector<Ref<Image>>& flags;
};

// Builds one team's panel and appends one entry per row to every list in `board`, which keeps row
// i at index i in all five. The total's label is returned because each team stores it in a field
// of its own.
Label* BuildBoard(World& w, GameObject* parent, const char* name, const char* title, float x, Color tint,
                  Board board) {
  GameObject* box = Box(w, parent, name, {{0.5f, 0.5f}, {x, 10.f}, {780.f, 470.f}});
  Panel(w, box, "Background", colors::kPanel, "ui_panel");
  Text(w, box, "Title", title, {{0.f, 1.f}, {200.f, -45.f}, {360.f, 60.f}}, 40)->color = tint;
  Label* total = Text(w, box, "Total", "0", {{1.f, 1.f}, {-90.f, -45.f}, {140.f, 70.f}}, 56);
  total->color = tint;
  Text(w, box, "KillsCaption", "Kills", {{1.f, 1.f}, {-250.f, -105.f}, {120.f, 40.f}}, 26);
  Text(w, box, "DeathsCaption", "Deaths", {{1.f, 1.f}, {-100.f, -105.f}, {140.f, 40.f}}, 26);
  for (int row = 0; row < kBoardRows; ++row) {
    GameObject* line =
        Box(w, box, "Row" + std::to_string(row), {{0.5f, 1.f}, {0.f, -170.f - row * 80.f}, {740.f, 70.f}});
    Panel(w, line, "Background", colors::kShade, "ui_rounded");
    board.flags.emplace_back(Picture(w, line, "Flag", "flag_00", {{0.f, 0.5f}, {60.f, 0.f}, {78.f, 52.f}}));
    Label* who =
        Text(w, line, "Name", "", {{0.f, 0.5f}, {270.f, 0.f}, {300.f, 56.f}}, 30, TextAnchor::MiddleLeft);
    who->richText = false;
    board.names.emplace_back(who);
    board.kills.emplace_back(Text(w, line, "Kills", "0", {{1.f, 0.5f}, {-250.f, 0.f}, {120.f, 56.f}}, 30));
    board.deaths.emplace_back(Text(w, line, "Deaths", "0", {{1.f, 0.5f}, {-100.f, 0.f}, {140.f, 56.f}}, 30));
    // Each row starts hidden, and its object is kept in the list so that the result script can
    // switch on the rows it has a fighter for.
    board.rows.emplace_back(Hidden(line));
  }
  return total;
}

// The rank list over the result screen, opened by its RANKS button: numbered empty rows for now.
void BuildRankList(World& w, GameObject* canvas) {
  constexpr float kWidth = 700.f;
  GameObject* panel = Hidden(Box(w, canvas, "Ranks", {{0.5f, 0.5f}, {0.f, 40.f}, {kWidth + 60.f, 760.f}}));
  Panel(w, panel, "Back", colors::kPanel, "ui_rounded");
  Text(w, panel, "Title", "RANKS", {{0.5f, 1.f}, {0.f, -50.f}, {600.f, 70.f}}, 48)->color = colors::kAccent;
  // The list spans 110 to 630 from the top of a panel 760 high. That leaves 130 at the bottom,
  // where the Close button reaches up to 110.
  GameObject* list = Box(w, panel, "List", {{0.5f, 1.f}, {0.f, -370.f}, {kWidth, 520.f}});
  auto* view = list->AddComponent<ScrollView>();
  view->spacing = 8.f;
  view->padding = 6.f;
  GameObject* content = Box(w, list, "Content", {{0.5f, 1.f}, {0.f, 0.f}, {kWidth, 10.f}});
  view->content = content;
  // The row copied for each place; kept under a hidden holder so that it is never a row itself.
  GameObject* templates = Hidden(Object(w, "Templates", panel));
  GameObject* row = Box(w, templates, "RankRow", {{0.5f, 1.f}, {0.f, 0.f}, {kWidth - 20.f, 56.f}});
  Panel(w, row, "Back", colors::kButton, "ui_rounded");
  Text(w, row, "Name", "", {{0.5f, 0.5f}, {0.f, 0.f}, {kWidth - 60.f, 50.f}}, 30);
  auto* ranks = panel->AddComponent<GameRankingHandlerScript>();
  ranks->scrollView = view;
  ranks->scrollContent = content;
  ranks->scrollItemPrefab = row;
  ButtonAt(w, panel, "Close", "CLOSE", {{0.5f, 0.f}, {0.f, 65.f}, {300.f, 90.f}},
           {{panel, "SetActive", "false"}});
  // A child of the canvas and not of the panel: inside the hidden panel it could not be seen or
  // pressed to open it.
  ButtonAt(w, canvas, "RanksButton", "RANKS", {{0.5f, 0.f}, {-660.f, 100.f}, {300.f, 100.f}},
           {{panel, "SetActive", "true"}});
}

// Makes the result screen on a canvas of its own, outside `hud`, because the result script is
// given the whole HUD to switch off and would otherwise vanish with it. `screensManager` receives
// the Menu button's call.
TDMVictoryDefeatScript* BuildResultScreen(World& w, GameObject* hud, GameObject* screensManager) {
  GameObject* canvas = CanvasObject(w, "TDMResult", 6);
  canvas->SetActive(false);
  Panel(w, canvas, "Backdrop", colors::kBackdrop);
  auto* result = canvas->AddComponent<TDMVictoryDefeatScript>();
  Text(w, canvas, "Title", "MATCH RESULT", {{0.5f, 1.f}, {0.f, -70.f}, {900.f, 80.f}}, 60);
  result->taG = Picture(w, canvas, "Banner", "icon_trophy", {{0.5f, 1.f}, {0.f, -190.f}, {150.f, 150.f}},
                        colors::kGold);
  result->tagsSprites = {{"icon_trophy"}, {"icon_skull"}, {"icon_shield"}};
  // The banner swings in and slams down; its clips' events play the result's slide and slam sounds. It
  // runs on real time: the result has stopped the game.
  auto* bannerMotion = result->taG->gameObject().AddComponent<Animator>();
  bannerMotion->SetController("TDMResultBanner");
  bannerMotion->updateMode = AnimatorUpdateMode::UnscaledTime;
  // The animator sits on the banner, but the result script that handles the clips' events sits on
  // the canvas, so the events are sent there.
  bannerMotion->eventReceiver = canvas;
  // The boards are 780 wide with centres at -420 and 420, which leaves a gap of 60 between them.
  result->teamAtotalKills =
      BuildBoard(w, canvas, "TeamA", "YOUR TEAM", -420.f, colors::kGood,
                 {result->TeamAListHolder, result->teamAPlayersName, result->teamAPlayerskill,
                  result->teamAPlayersDeaths, result->TeamAPlayerFlags});
  result->teamBtotalKills =
      BuildBoard(w, canvas, "TeamB", "ENEMY TEAM", 420.f, colors::kBad,
                 {result->TeamBListHolder, result->teamBPlayersName, result->teamBPlayerskill,
                  result->teamBPlayersDeaths, result->TeamBPlayerFlags});
  Text(w, canvas, "NextCaption", "Next match in", {{0.5f, 0.f}, {-120.f, 210.f}, {300.f, 50.f}}, 32);
  result->timer = Text(w, canvas, "Timer", "10 Sec.", {{0.5f, 0.f}, {120.f, 210.f}, {200.f, 60.f}}, 40);
  result->objToDisable = {hud};

  GameObject* stats = Box(w, canvas, "Statistics", {{0.5f, 0.f}, {0.f, 290.f}, {1100.f, 60.f}});
  auto* statistics = stats->AddComponent<TPS_InGameStatisticSetterScript>();
  const char* captions[] = {"Coins", "Kills", "Headshots"};
  Label* values[3];
  // For a centre x the caption ends at x - 15 and the value begins at x + 5, so with their
  // opposite alignments each pair reads as one phrase.
  for (int i = 0; i < 3; ++i) {
    const float x = -370.f + i * 370.f;
    Text(w, stats, std::string(captions[i]) + "Caption", captions[i],
         {{0.5f, 0.5f}, {x - 115.f, 0.f}, {200.f, 50.f}}, 30, TextAnchor::MiddleRight);
    values[i] = Text(w, stats, captions[i], "0", {{0.5f, 0.5f}, {x + 85.f, 0.f}, {160.f, 50.f}}, 32,
                     TextAnchor::MiddleLeft);
  }
  statistics->haveCoinTM = values[0];
  statistics->doKillTM = values[1];
  statistics->doHeadshotsTM = values[2];
  // These are keys of stored values, so they must match the spelling, including case, under which
  // the game saves them.
  statistics->haveCoinPlayerPrefTag = "haveCoins";
  statistics->doKillsPlayerPrefTag = "PlayerKills";
  statistics->doHeadshotsPlayerPrefTag = "PlayerHeadshots";

  // Button actions name their method and argument as text, so the compiler does not notice a
  // renamed method. A string argument carries its own quotes, as "MM" does below, while numbers
  // and booleans stand bare.
  ButtonAt(w, canvas, "Next", "NEXT MATCH", {{0.5f, 0.f}, {230.f, 100.f}, {360.f, 100.f}},
           {{canvas, "TriggerAdsByID", "3"}, {canvas, "BtnNextTDMMatch", ""}}, colors::kGood);
  ButtonAt(w, canvas, "Menu", "MENU", {{0.5f, 0.f}, {-230.f, 100.f}, {300.f, 100.f}},
           {{screensManager, "BtnOnMainClick", "\"MM\""}});
  BuildRankList(w, canvas);
  return result;
}

}  // namespace

void BuildTeamMatch(World& world, int envIndex, const EnvSites& sites, GameObject* player, GameObject* hud,
                    GameObject* gameManager) {
  // Team A takes the first start, so `sites` must hold at least one start as well as one area.
  const glm::vec3 baseA = sites.starts.front();
  const glm::vec3 baseB = FarthestArea(sites, baseA);

  GameObject* layoutObject = Hidden(Object(world, "TeamLayout"));
  auto* layout = layoutObject->AddComponent<TDMGamePlayHnadlerScript>();
  layout->teamAPlayerPos = SpawnRow(world, layoutObject, "TeamAPos", baseA, baseB);
  layout->teamBPlayerPos = SpawnRing(world, layoutObject, "TeamBPos", baseB, baseA);
  for (int row : CompanionRows())
    layout->playerCompanion.emplace_back(TemplateReference(world, CompanionTemplateName(row)));
  for (int row = 0; row < kTeamBBots; ++row)
    layout->teamBCompanion.emplace_back(TemplateReference(world, BotTemplateName(row)));

  // The pet starts a little behind team A's points, and wears the chosen companion's look.
  if (GameObject* pet = player->GetComponent<TPS_PlayerHandlerScript>()->foxModel.Get()) {
    auto* petHandler = pet->AddComponent<PetCompanionHandlerScript>();
    if (auto* look = pet->GetComponent<PetLookHandler>()) {
      petHandler->foxMesh = look->body;
      // Copies the skins in order, up to and including index kLastPetLook; a shorter list is
      // copied whole.
      for (size_t i = 0; i < look->skins.size() && i <= PetCompanionHandlerScript::kLastPetLook; ++i)
        petHandler->foxMat.push_back(look->skins[i]);
    }
    GameObject* places = Object(world, "PetPos", layoutObject);
    // Points from team B's base to team A's, so the pet's places lie 1.5 behind, away from the
    // enemy. With A at (0, 0, -30) and B at (0, 0, 30) they are at z -31.5 and x -1, 0 and 1.
    const glm::vec3 back = glm::normalize(baseA - baseB) * 1.5f;
    for (int i = 0; i < 3; ++i)
      petHandler->petPos.emplace_back(
          Marker(world, places, "Place" + std::to_string(i + 1), baseA + back + glm::vec3(i - 1, 0.f, 0.f)));
    layout->objEnableOnStart.emplace_back(pet);
  }

  // The player's bullets are team A's kind 1 from row 1.
  for (const auto& child : player->children())
    for (const auto& weapon : child->children())
      if (auto* gun = weapon->GetComponent<ShooterWeapon>()) {
        // The loops look exactly two levels below the player, so the weapons must already hang
        // there, as they do under its hands object.
        gun->shootByID = 1;
        gun->shooterID = 1;
      }

  // Comes before the loop below, which finds the score, feed and health bar by their TeamHud
  // paths; a path that is not found is passed over silently.
  TeamHud team = BuildTeamHud(world, hud);
  // Companions' name tags keep clear of what the player reads on the HUD.
  for (const char* readout : {"Ammo", "ShopButton", "InventoryButton", "PauseButton", "GrenadeButton",
                              "GrenadeCount", "TeamHud/Score", "TeamHud/KillFeed/Slot0",
                              "TeamHud/KillFeed/Slot1", "TeamHud/KillFeed/Slot2", "TeamHud/TeamHealth"})
    if (GameObject* object = hud->Find(readout)) object->AddComponent<OverheadTagKeepOut>();
  if (auto* display = hud->Find("Health")->GetComponent<HealthDisplay>())
    display->customHealthBar = team.healthBar;
  GameObject* screens = world.FindByPath("/Screens");
  if (auto* ui = screens->GetComponent<UIManagerScript>()) ui->TDMPlayerUI = {team.root};
  TDMVictoryDefeatScript* result = BuildResultScreen(world, hud, screens);
  team.clock->TDMCompletaionScreen = &result->gameObject();

  GameObject* managerObject = Hidden(Object(world, "TDMManager"));
  auto* match = managerObject->AddComponent<DTMManagerScript>();
  match->OwnPlayer = player;
  for (int row = 0; row < kTeamBBots; ++row)
    match->TDMEnemies.emplace_back(TemplateReference(world, BotTemplateName(row)));
  // Indexed by template row, unlike the layout's packed `playerCompanion` list, so rows that are
  // no companion stay empty. Every companion row must be below kTeamBBots.
  match->companionMembers.resize(kTeamBBots);
  for (int row : CompanionRows())
    match->companionMembers[static_cast<size_t>(row)] = TemplateReference(world, CompanionTemplateName(row));
  match->teamAT = team.teamA;
  match->teamBT = team.teamB;
  match->TDMCompletaionScreen = &result->gameObject();
  match->home_btn = hud->Find("PauseButton");
  // The solo bar's pictures go: the team bar at the bottom shows the health. The readout itself stays
  // on, since it fills the team bar and runs the player's respawn check.
  match->objToDisable = {hud->Find("Counter"), hud->Find("Level"), hud->Find("Clock"),
                         hud->Find("Health/Back"), hud->Find("Health/Bar")};
  match->objToEnable = {team.root};
  match->killFeed = team.feed;
  match->pointsLabel = team.points;
  match->respawnCountDown = team.countDown;
  // The match and its result screen refer to each other, so this link waits until both exist.
  result->dtmManager = match;

  auto* gm = gameManager->GetComponent<GameManagerScript>();
  gm->TDMManager = managerObject;
  // The list is indexed by environment: for index 3 it gets four entries, and 0 to 2 stay empty.
  // `envIndex` must not be negative.
  gm->TDMEnvDataHolde.resize(static_cast<size_t>(envIndex) + 1);
  gm->TDMEnvDataHolde[static_cast<size_t>(envIndex)] = layoutObject;
}

}  // namespace tps::build
