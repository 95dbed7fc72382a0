// The seven environment scenes from their files: every level of the level table is there with its enemy
// total, its way of being won and its spawners wave by wave, and the navigation mesh takes a walker
// from each level's start to every one of its spawn points, pick-ups and barrel spots; a finger on the
// HUD's hold button holds the pick-up; the team-match spawn points of both teams reach each other and
// every raised floor of the map is reached on foot.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "mission/EnemySpawner.h"
#include "mission/Env_1Level10EndDetectorScript.h"
#include "mission/GameManagerScript.h"
#include "mission/LevelHandlerScript.h"
#include "mission/LevelPlacemenetManager.h"
#include "mission/LevelPlan.h"
#include "mission/LevelTable.h"
#include "mission/PlayerPickUpItemScript.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/NavMeshHit.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiRect.h"

namespace tps {
namespace {

namespace fs = std::filesystem;

// Runs the same checks on each of the seven scenes, with the zero-based environment number as the
// test parameter. SetUp generates the plan from the level table, loads that environment's scene
// into a new World and keeps the placement holder and its manager. The tests then hold the live
// objects against the plan, or look others up by path or tag. Those that ask for walking routes
// first call EnsureBuilt on the scene's surface, since CalculatePath needs a mesh to work on.
// Navigation and its cache folder are process-wide, so TearDown puts both back.
class EnvironmentScene : public ::testing::TestWithParam<int> {
 protected:
  // A failed ASSERT here skips the test body but not TearDown, so the tests may use holder_ and
  // manager_ without checking them again.
  void SetUp() override {
    Log::SetEcho(false);
    // The process id keeps test processes running side by side apart; with a shared name, one
    // process's TearDown would delete the folder another is still using.
    cache_ = fs::temp_directory_path() / ("tps-env-scenes-" + std::to_string(getpid()));
    NavMeshCache::SetFolder(cache_);
    Navigation::Start();
    LevelTable table = LevelTable::Read(LevelTable::DefaultFile(), "data/levels.json");
    ASSERT_TRUE(table.ok());
    // at() throws when the table plans fewer environments than the parameter asks for, so a short
    // table fails the test instead of reading past the end.
    plan_ = LevelPlan::Generate(table).at(static_cast<size_t>(GetParam()));
    ASSERT_TRUE(scenes_.ReadBuildList());
    ASSERT_TRUE(scenes_.LoadSceneNow(plan_.scene)) << plan_.scene;
    // Scene paths count from 1 and the parameter from 0: parameter 0 looks for /Env1Placement,
    // parameter 6 for /Env7Placement.
    holder_ = world_.FindByPath("/Env" + std::to_string(GetParam() + 1) + "Placement");
    ASSERT_NE(holder_, nullptr);
    manager_ = holder_->GetComponent<LevelPlacemenetManager>();
    ASSERT_NE(manager_, nullptr);
  }
  // Runs before the fixture's members are destroyed, so navigation stops while the world still
  // exists. The cache folder is removed last, once nothing is pointed at it; remove_all accepts a
  // folder that was never created.
  void TearDown() override {
    Navigation::Stop();
    NavMeshCache::SetFolder({});
    fs::remove_all(cache_);
  }

  fs::path cache_;
  World world_;
  // Must stay below world_: members are built in the order they are declared and destroyed in
  // reverse, so the manager is given a finished world and is gone before it.
  SceneManager scenes_{world_, TPS_ASSETS_DIR};
  LevelPlan::Environment plan_;
  // This pointer and manager_ refer to objects of world_; the fixture does not own them and must
  // not delete them.
  GameObject* holder_ = nullptr;
  LevelPlacemenetManager* manager_ = nullptr;
};

TEST_P(EnvironmentScene, EveryLevelHoldsWhatTheLevelTablePlans) {
  auto* controller = FindObjectOfType<GameManagerScript>();
  ASSERT_NE(controller, nullptr);
  // The next line indexes the controller's list with the parameter, so the list has to be longer
  // than it: parameter 6 needs at least seven entries.
  ASSERT_GT(controller->levelPlacementHolder.size(), static_cast<size_t>(GetParam()));
  EXPECT_EQ(controller->levelPlacementHolder[static_cast<size_t>(GetParam())].Get(), holder_);
  EXPECT_EQ(controller->Enemies.size(), 5u);

  // The loop below uses one index for the plan and all three of these lists. Asserting equal sizes
  // first keeps it in bounds and also catches surplus levels, which the loop would not visit.
  ASSERT_EQ(manager_->levels.size(), plan_.levels.size());
  ASSERT_EQ(manager_->EnemiesInLevel.size(), plan_.levels.size());
  ASSERT_EQ(manager_->isKillBAse.size(), plan_.levels.size());
  for (size_t l = 0; l < plan_.levels.size(); ++l) {
    SCOPED_TRACE(plan_.scene + " level " + std::to_string(l + 1));
    const LevelPlan::Level& planned = plan_.levels[l];
    EXPECT_EQ(manager_->EnemiesInLevel[l], planned.enemies);
    EXPECT_EQ(manager_->isKillBAse[l], planned.killBased ? 1 : 0);
    GameObject* level = manager_->levels[l].Get();
    ASSERT_NE(level, nullptr);
    // Only the level the controller chose is on (the first, with no selection holder loaded).
    EXPECT_EQ(level->activeSelf(), holder_->activeSelf() && static_cast<int>(l) == manager_->SelectedLevelID);
    auto* handler = level->GetComponent<LevelHandlerScript>();
    ASSERT_NE(handler, nullptr);
    // Start is looked up below this level, so a handler wired to another level's start fails.
    EXPECT_EQ(handler->fpsPlayerPos.Get(), level->Find("Start"));

    GameObject* container = level->Find("EnemyContainer");
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->tag, "EnemyContainer");
    ASSERT_FALSE(container->children().empty());
    EXPECT_FALSE(container->children().front()->activeSelf());  // released by the start sequence
    // The argument takes in inactive objects. It is needed because most levels are off here and
    // the container's first child stays off until the start sequence.
    std::vector<EnemySpawner*> spawners = container->GetComponentsInChildren<EnemySpawner>(true);
    ASSERT_EQ(spawners.size(), planned.spawners.size());
    // Spawners are paired with the plan by position, so their order in the scene matters: swapping
    // two different ones fails even though the set is the same.
    for (size_t i = 0; i < spawners.size(); ++i) {
      const LevelPlan::Spawner& s = planned.spawners[i];
      const EnemySpawner& spawner = *spawners[i];
      EXPECT_EQ(spawner.isRandom, s.random) << "spawner " << i;
      // A random spawner has no single planned type to compare with.
      if (!s.random) {
        EXPECT_EQ(spawner.FlaggedType(), s.type) << "spawner " << i;
      }
      // A negative afterKills means that kills do not trigger the spawner. Zero counts as a
      // trigger: 0 expects the flag on and a count of 0, while -1 expects the flag off and leaves
      // the count unchecked.
      EXPECT_EQ(spawner.isKillBaseEnabler, s.afterKills >= 0) << "spawner " << i;
      if (s.afterKills >= 0) {
        EXPECT_EQ(spawner.spawnAfterNoOfKills, s.afterKills) << "spawner " << i;
      }
      EXPECT_FLOAT_EQ(spawner.spawnTime, s.spawnTime) << "spawner " << i;
    }
    // Comparing presence with the plan works both ways: a missing pick-up fails, and so does one
    // in a level that should have none. The scripted ending below is checked alike.
    EXPECT_EQ(level->Find("PickUp") != nullptr, planned.pickUpMakesKillBased);
    EXPECT_EQ(level->GetComponentInChildren<Env_1Level10EndDetectorScript>(true) != nullptr,
              planned.scriptedEnding);
    EXPECT_EQ(level->Find("BarrelSpots")->children().size(), 2u);
  }
}

TEST_P(EnvironmentScene, DeadSurfacesAreTriggers) {
  std::vector<GameObject*> dead = world_.FindGameObjectsWithTag("Dead");
  // Without this, a scene that had lost its tags would pass by looping over nothing.
  ASSERT_FALSE(dead.empty());
  for (GameObject* zone : dead) {
    auto* trigger = zone->GetComponent<Collider>();
    ASSERT_NE(trigger, nullptr) << zone->Path();
    EXPECT_TRUE(trigger->isTrigger) << zone->Path();
  }
}

TEST_P(EnvironmentScene, AFingerOnTheShownHoldButtonHoldsThePickUp) {
  GameObject* button = world_.FindByPath("/HUD/HoldButton");
  ASSERT_NE(button, nullptr);
  // Inactive zones are wanted too, because the level holding the pick-up is normally not the one
  // switched on.
  std::vector<PlayerPickUpItemScript*> zones = FindObjectsOfType<PlayerPickUpItemScript>(true);
  ASSERT_FALSE(zones.empty()) << "level 7 has a pick-up";
  for (PlayerPickUpItemScript* zone : zones) {
    // Clears pointer state left by the previous zone's round, so each press starts afresh.
    UiEventSystem::Reset();
    button->SetActive(true);
    auto* rect = button->GetComponent<UiRect>();
    // Position plus half the size gives the middle: a button at (100, 40) measuring 60 by 20 is
    // touched at (130, 50).
    glm::vec2 centre = rect->screenPosition() + rect->screenSize() * 0.5f;
    ASSERT_EQ(UiEventSystem::HitTest(centre), button) << "nothing on top of the hold button";
    UiEventSystem::PointerDown(0, centre);
    EXPECT_TRUE(zone->isPress) << zone->gameObject().Path();
    UiEventSystem::PointerUp(0, centre);
    EXPECT_FALSE(zone->isPress) << zone->gameObject().Path();
    button->SetActive(false);
  }
  UiEventSystem::Reset();
}

TEST_P(EnvironmentScene, FromEveryStartAWalkerReachesEverySpawnPointOfItsLevel) {
  auto* surface = FindObjectOfType<NavMeshSurface>();
  ASSERT_NE(surface, nullptr);
  // Has to come before the first CalculatePath.
  ASSERT_TRUE(surface->EnsureBuilt());
  // The shipped bake is of this very geometry: a fresh install builds nothing.
  EXPECT_TRUE(surface->builtFromBake()) << plan_.scene << " was built, not read from its bake";
  EXPECT_EQ(surface->buildCount(), 0);
  for (size_t l = 0; l < manager_->levels.size(); ++l) {
    GameObject* level = manager_->levels[l].Get();
    glm::vec3 start = level->Find("Start")->transform.Position();
    std::vector<glm::vec3> goals;
    for (EnemySpawner* spawner : level->GetComponentsInChildren<EnemySpawner>(true))
      goals.push_back(spawner->gameObject().transform.Position());
    // Pick-ups, weapons and endings exist only in some levels, so they become goals where found.
    // Start and BarrelSpots are used unchecked, as every level must have them.
    if (GameObject* pickUp = level->Find("PickUp")) goals.push_back(pickUp->transform.Position());
    if (GameObject* weapon = level->Find("WeaponPickUp")) goals.push_back(weapon->transform.Position());
    for (const auto& spot : level->Find("BarrelSpots")->children())
      goals.push_back(spot->transform.Position());
    if (GameObject* ending = level->Find("Ending")) goals.push_back(ending->transform.Position());
    for (const glm::vec3& goal : goals) {
      NavMeshPath path;
      ASSERT_TRUE(NavMesh::CalculatePath(start, goal, path)) << plan_.scene << " level " << l + 1;
      // Finding a path is not enough: it must also be complete and end near the goal. With the
      // goal at z 4, a last corner at z 4.3 passes and one at z 4.6 fails.
      EXPECT_EQ(path.status, NavMeshPathStatus::Complete)
          << plan_.scene << " level " << l + 1 << " to " << goal.x << ", " << goal.z;
      // back() on an empty vector is undefined, so this must be an ASSERT that stops the test.
      ASSERT_FALSE(path.corners.empty());
      EXPECT_LT(glm::distance(path.corners.back(), goal), 0.5f)
          << plan_.scene << " level " << l + 1 << " to " << goal.x << ", " << goal.z;
    }
  }
}

// Every team-match spawn point of team A reaches every point of team B, so the two sides can meet.
TEST_P(EnvironmentScene, TheTeamsSpawnPointsReachEachOther) {
  auto* surface = FindObjectOfType<NavMeshSurface>();
  ASSERT_NE(surface, nullptr);
  ASSERT_TRUE(surface->EnsureBuilt());
  GameObject* teamA = world_.FindByPath("/TeamLayout/TeamAPos");
  GameObject* teamB = world_.FindByPath("/TeamLayout/TeamBPos");
  ASSERT_NE(teamA, nullptr);
  ASSERT_NE(teamB, nullptr);
  // Four points a side make 16 routes per map. The size checks also keep an empty side from
  // passing with no route tried.
  ASSERT_EQ(teamA->children().size(), 4u);
  ASSERT_EQ(teamB->children().size(), 4u);
  for (const auto& a : teamA->children())
    for (const auto& b : teamB->children()) {
      const glm::vec3 from = a->transform.Position(), to = b->transform.Position();
      NavMeshPath path;
      ASSERT_TRUE(NavMesh::CalculatePath(from, to, path)) << a->Path();
      EXPECT_EQ(path.status, NavMeshPathStatus::Complete) << a->Path() << " to " << b->Path();
      ASSERT_FALSE(path.corners.empty());
      EXPECT_LT(glm::distance(path.corners.back(), to), 0.5f) << a->Path() << " to " << b->Path();
    }
}

// The raised floors of a map (roofs, decks, catwalks: walkable tops above head height and at least two
// metres across) and its sunken ones (trench floors) are reached on foot from the first start, so their
// lines of sight and their cover are in play.
TEST_P(EnvironmentScene, EveryRaisedFloorIsReachedFromTheStart) {
  auto* surface = FindObjectOfType<NavMeshSurface>();
  ASSERT_NE(surface, nullptr);
  ASSERT_TRUE(surface->EnsureBuilt());
  GameObject* environment = world_.FindByPath("/Environment");
  ASSERT_NE(environment, nullptr);
  const glm::vec3 start = world_.FindByPath("/Environment/PlayerStarts/Start1")->transform.Position();
  int raised = 0;
  for (NavMeshSource* source : environment->GetComponentsInChildren<NavMeshSource>(true)) {
    // The top is worked out below from half the box height, so other shapes are left out.
    if (!source->walkable || source->shape != "box") continue;
    const glm::vec3 size = source->size;
    // The middle of the upper face: a box centred at height 3 and 0.4 thick has its top at 3.2.
    const glm::vec3 top =
        source->gameObject().transform.Position() + glm::vec3(0.f, source->size.y / 2.f, 0.f);
    // Skips tops between -0.5 and 1.8 and boxes whose shorter side is under 2. A 6 by 2.5 deck at
    // 3.2 and a wide trench floor at -1 are tried; a crate top at 1.2 and a 1.5 wide ledge at 4
    // are not.
    if ((top.y < 1.8f && top.y > -0.5f) || std::min(size.x, size.z) < 2.f) continue;
    ++raised;
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(start, top, path)) << source->gameObject().Path();
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete) << source->gameObject().Path();
    ASSERT_FALSE(path.corners.empty());
    EXPECT_LT(glm::distance(path.corners.back(), top), 0.6f) << source->gameObject().Path();
  }
  EXPECT_GT(raised, 0) << "a map with no height to fight from";
}

// Range leaves out its end, giving 0 to 6. The generated names must be unique and alphanumeric,
// and run from Env1 to Env7.
INSTANTIATE_TEST_SUITE_P(SevenEnvironments, EnvironmentScene, ::testing::Range(0, 7),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Env" + std::to_string(info.param + 1);
                         });

}  // namespace
}  // namespace tps
