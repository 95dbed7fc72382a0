/*
 * Turns an environment's level plan and the places of its map into a tree of level objects, built
 * switched off. Each level takes a start by its index, then an ordered list of spawn areas picked
 * for that start. The same list goes to the enemies, barrel spots, pick-up and scripted ending, so
 * they agree on which area comes first. The order of the planned spawners matters too, because
 * wave objects are opened as the wave number changes.
 */
#include "EnvLevels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "EnvGeometry.h"
#include "PlayerDance.h"
#include "SceneBuilder.h"
#include "mission/EnemySpawner.h"
#include "mission/Env_1Level10EndDetectorScript.h"
#include "mission/Env_1_CutSceneHandler.h"
#include "mission/LevelHandlerScript.h"
#include "mission/LevelPlacemenetManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Humanoid.h"
#include "utilities/MaterialBlinker.h"

namespace tps::build {
namespace {

// Yaw 0 looks along +z and 90 along +x, hence x before z in atan2: from the origin to (5, 0, 0)
// gives 90. Height is ignored.
float YawTowards(glm::vec3 from, glm::vec3 to) {
  return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
}

/// The spawn areas a level uses, farthest from its start first, so enemies never appear beside the player.
std::vector<glm::vec3> AreasFor(const EnvSites& sites, glm::vec3 start, int level) {
  // Works on a copy, as the sites are shared by the levels. The stable sort keeps equally distant
  // areas in map order, so the result is repeatable.
  std::vector<glm::vec3> byDistance = sites.areas;
  std::stable_sort(byDistance.begin(), byDistance.end(), [&](glm::vec3 a, glm::vec3 b) {
    return glm::distance(a, start) > glm::distance(b, start);
  });
  // The minimum keeps a shorter list from being padded with areas at the origin.
  byDistance.resize(std::min<size_t>(3, byDistance.size()));
  // Later levels of the same start open from the next area.
  size_t turn = static_cast<size_t>(level) / sites.starts.size() % byDistance.size();
  // With two starts and three areas, levels 0 and 1 turn by 0, levels 2 and 3 by 1, and level 6 is
  // back at 0. Rotation keeps the same areas and only changes which one leads.
  std::rotate(byDistance.begin(), byDistance.begin() + static_cast<long>(turn), byDistance.end());
  return byDistance;
}

// A random spawner ignores its planned type; a type outside 0 to 4 sets no flag.
void SetType(EnemySpawner& spawner, const LevelPlan::Spawner& plan) {
  if (plan.random) {
    spawner.isRandom = true;
    return;
  }
  switch (plan.type) {
    case 0:
      spawner.isPistol = true;
      break;
    case 1:
      spawner.isShotgun = true;
      break;
    case 2:
      spawner.isAssault = true;
      break;
    case 3:
      spawner.isBoss = true;
      spawner.health = 600.f;  // at 200 or more the spawner keeps it rather than rolling 250..399
      break;
    case 4:
      spawner.isRifle = true;
      break;
    default:
      break;
  }
}

GameObject* BuildEnemies(World& world, GameObject* level, const LevelPlan::Level& plan, int levelIndex,
                         const std::vector<glm::vec3>& areas, glm::vec3 start) {
  GameObject* container = Object(world, "EnemyContainer", level);
  container->tag = "EnemyContainer";
  GameObject* group = Object(world, "EnemyGroup", container);
  group->SetActive(false);  // released by the level's start sequence
  // Counts the slots handed out per area over the whole level, not per wave: with three areas,
  // waves 0 and 3 share area 0 and must not stand on the same spots.
  std::vector<int> used(areas.size(), 0);
  GameObject* wave = nullptr;
  int waveNumber = -1;
  for (size_t i = 0; i < plan.spawners.size(); ++i) {
    const LevelPlan::Spawner& s = plan.spawners[i];
    // A new wave object opens whenever the number differs from the previous spawner's, so the plan
    // has to list the spawners of a wave together. Starting from -1 makes wave 0 open one as well.
    if (s.wave != waveNumber) {
      waveNumber = s.wave;
      wave = Object(world, "Wave" + std::to_string(waveNumber + 1), group);
    }
    size_t area = static_cast<size_t>(s.wave) % areas.size();
    glm::vec3 at = SpawnSlot(areas[area], used[area]++, levelIndex);
    GameObject* point = Marker(world, wave, "Spawner" + std::to_string(i + 1), at, YawTowards(at, start));
    auto* spawner = point->AddComponent<EnemySpawner>();
    SetType(*spawner, s);
    // Comes after SetType so that a planned health replaces the boss's 600; zero or less leaves
    // the value as it is.
    if (s.health > 0.f) spawner->health = s.health;
    spawner->aiDifficulty = s.difficulty;
    spawner->spawnTime = s.spawnTime;
    // Zero still counts as kill-based; only a negative number leaves the spawner on its time
    // alone.
    if (s.afterKills >= 0) {
      spawner->isKillBaseEnabler = true;
      spawner->spawnAfterNoOfKills = s.afterKills;
    }
  }
  return container;
}

void BuildBarrelSpots(World& world, GameObject* level, const std::vector<glm::vec3>& areas, int levelIndex) {
  GameObject* barrels = Object(world, "BarrelSpots", level);
  for (int i = 0; i < 2; ++i) {
    glm::vec3 centre = areas[static_cast<size_t>(i) % areas.size()];
    // The two spots lie on opposite sides, swapped on every other level: level 0 uses -x then +x,
    // level 1 the reverse. At 6.4 m they are outside the 5 m kept clear round an area's centre.
    float side = (levelIndex + i) % 2 ? 1.f : -1.f;
    Marker(world, barrels, "BarrelSpot" + std::to_string(i + 1), centre + glm::vec3(side * 6.4f, 0.f, 0.f));
  }
}

/// A marker the player should notice pulses between two shades of its colour.
void Blink(GameObject* marker, Color from, Color to, float seconds) {
  auto* blinker = marker->AddComponent<MaterialBlinker>();
  blinker->colorStart = from;
  blinker->colorEnd = to;
  blinker->duration = seconds;
}

void BuildPickUp(World& world, GameObject* level, glm::vec3 at) {
  // The hold-to-collect zone; its behaviour and HUD button come with the pick-ups.
  GameObject* pickUp = Marker(world, level, "PickUp", at);
  auto* zone = pickUp->AddComponent<BoxCollider>();
  zone->isTrigger = true;
  zone->size = {3.f, 2.f, 3.f};
  // Half the height, so the zone stands on the ground instead of reaching below it.
  zone->center = {0.f, 1.f, 0.f};
  Decor(world, pickUp, "Item", MeshShape::Box, {0.f, 0.25f, 0.f}, {0.7f, 0.5f, 0.45f}, {"Metal_Dark", {}});
  GameObject* ring = Decor(world, pickUp, "Effect", MeshShape::Cylinder, {0.f, 0.03f, 0.f},
                           {2.4f, 0.05f, 2.4f}, {"Glow", {0.4f, 1.f, 0.5f, 1.f}}, false);
  Blink(ring, {0.25f, 0.75f, 0.3f, 1.f}, {0.7f, 1.f, 0.75f, 1.f}, 0.6f);
}

void BuildScriptedEnding(World& world, GameObject* level, glm::vec3 at, glm::vec3 start, GameObject* enemies,
                         const EnvLevelLinks& links) {
  // The ending itself is not turned, so the chief's yaw, worked out from level positions, needs no
  // correction for his parent.
  GameObject* ending = Marker(world, level, "Ending", at);
  GameObject* effect = Decor(world, ending, "Effect", MeshShape::Cylinder, {0.f, 3.f, 0.f}, {1.2f, 6.f, 1.2f},
                             {"Glow", {0.4f, 0.7f, 1.f, 1.f}}, false);
  Blink(effect, {0.3f, 0.55f, 1.f, 1.f}, {0.75f, 0.9f, 1.f, 1.f}, 0.8f);
  // The chief waits at the end of the road; the player's arrival starts his briefing, whose last
  // animation event opens the mission-complete screen through the detector on the same object.
  GameObject* chief = Marker(world, ending, "PoliceChief", {0.f, 0.f, 1.f}, YawTowards(at, start));
  auto* look = chief->AddComponent<Humanoid>();
  look->shirt = "Cloth_Blue";
  look->pants = "Cloth_Black";
  look->hair = "Hair_Black";
  look->holdsWeapon = false;
  auto* animator = chief->AddComponent<Animator>();
  animator->SetController("PoliceChief");
  auto* volume = chief->AddComponent<BoxCollider>();
  volume->isTrigger = true;
  // A 6 m square round the chief; the centre at half height puts its underside on the ground.
  volume->size = {6.f, 3.f, 6.f};
  volume->center = {0.f, 1.5f, 0.f};
  auto* detector = chief->AddComponent<Env_1Level10EndDetectorScript>();

  GameObject* cutScene = Object(world, "CutScene", ending);
  cutScene->SetActive(false);
  cutScene->AddComponent<Env_1_CutSceneHandler>()->player = links.player;
  // From (3, -3) a yaw of -45 looks along -x and +z, straight across the ending's origin.
  Marker(world, cutScene, "CameraPoint", {3.f, 2.f, -3.f}, -45.f);
  GameObject* escort = Object(world, "Escort", ending);
  escort->SetActive(false);
  Decor(world, escort, "PoliceCar", MeshShape::Box, {-4.f, 0.7f, 3.f}, {2.f, 1.4f, 4.2f}, {"Paint", {}});
  Decor(world, escort, "LightBar", MeshShape::Box, {-4.f, 1.5f, 3.f}, {1.4f, 0.2f, 0.4f}, {"Glow_Red", {}},
        false);

  // Wired last, because the detector refers to objects created above: the cut scene and escort
  // start hidden, while the enemies and HUD are what it switches off.
  detector->policeChiefAnimator = animator;
  detector->effect = effect;
  detector->cutSceneData = {cutScene};
  detector->objToEnable = {escort};
  detector->objToDisable = {enemies};
  // The HUD link is optional, and a null one is kept out of the list.
  if (links.hud) detector->objToDisable.emplace_back(links.hud);
}

}  // namespace

// Eight slots fill a ring 45 degrees apart, and each further ring is 1.2 m wider. The level adds
// 17 degrees, so levels sharing an area differ. Slot 9 on level 1 stands at 45 + 17 = 62 degrees
// and 4.2 m out.
glm::vec3 SpawnSlot(glm::vec3 areaCentre, int slot, int level) {
  float angle = glm::radians(45.f * static_cast<float>(slot % 8) + 17.f * static_cast<float>(level));
  float radius = 3.f + 1.2f * static_cast<float>(slot / 8);
  return areaCentre + glm::vec3(radius * std::sin(angle), 0.f, radius * std::cos(angle));
}

GameObject* BuildLevelPlacement(World& world, int envIndex, const LevelPlan::Environment& plan,
                                const EnvSites& sites, const EnvLevelLinks& links) {
  GameObject* holder = Object(world, "Env" + std::to_string(envIndex + 1) + "Placement");
  holder->SetActive(false);
  auto* manager = holder->AddComponent<LevelPlacemenetManager>();
  LevelPlan::ApplyTo(plan, *manager);

  for (size_t index = 0; index < plan.levels.size(); ++index) {
    const LevelPlan::Level& levelPlan = plan.levels[index];
    int levelIndex = static_cast<int>(index);
    GameObject* level = Object(world, "Level" + std::to_string(index + 1), holder);
    level->SetActive(false);
    // Appended in plan order, which keeps the manager's list in step with the level numbers.
    manager->levels.emplace_back(level);

    // Levels take the starts in turn: with two starts, level index 2 is back at the first. The
    // same index picks the yaw, so both site lists must run in parallel.
    const size_t startIndex = index % sites.starts.size();
    glm::vec3 start = sites.starts[startIndex];
    std::vector<glm::vec3> areas = AreasFor(sites, start, levelIndex);
    const float yaw = sites.startYaws[startIndex];
    GameObject* marker =
        Marker(world, level, "Start", start, std::isnan(yaw) ? YawTowards(start, areas.front()) : yaw);
    auto* handler = level->AddComponent<LevelHandlerScript>();
    handler->fpsPlayerPos = marker;
    handler->isControllerDisable = true;

    GameObject* enemies = BuildEnemies(world, level, levelPlan, levelIndex, areas, start);
    BuildBarrelSpots(world, level, areas, levelIndex);
    // The second area, or the first again when there is just one.
    if (levelPlan.pickUpMakesKillBased) BuildPickUp(world, level, areas[1 % areas.size()]);
    // The weapon lies ahead of the way the player starts looking.
    const glm::vec3 ahead = start + marker->transform.localRotation * glm::vec3(0.f, 0.f, 10.f);
    if (LevelHasWeaponPickUp(levelIndex)) BuildWeaponPickUp(world, level, levelIndex, start, ahead);
    // Uses the leading area, the same one a start without a yaw of its own faces.
    if (levelPlan.scriptedEnding) BuildScriptedEnding(world, level, areas.front(), start, enemies, links);
  }
  return holder;
}

}  // namespace tps::build
