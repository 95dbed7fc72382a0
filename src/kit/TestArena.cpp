/*
 * Sets up a walled square arena with random cover and two sides of armed fighters. Build seeds the
 * random source, lays out the level with its navigation mesh, then puts each fighter on a spawn
 * spot, adds the components that steer it and registers it with the referee as side 0 or 1. Level
 * blocks and fighters are root objects, while the referee and the mesh surface hang on the "Arena"
 * object.
 */
#include "kit/TestArena.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "kit/AIPlayerDriver.h"
#include "kit/AIShooter.h"
#include "kit/ArenaReferee.h"
#include "kit/CharacterMotor.h"
#include "kit/Health.h"
#include "kit/ShooterWeapon.h"
#include "kit/WeaponCatalog.h"
#include "platform/core/World.h"
#include "platform/device/Random.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Humanoid.h"
#include "platform/render/MeshRenderer.h"

namespace tps {
namespace {

// One body size for the collider, navigation mesh, agents and motor; a mover wider than the mesh
// allows for would get paths it can't fit through.
constexpr float kRadius = 0.4f;
constexpr float kHeight = 1.8f;
constexpr float kWallHeight = 3.f;
constexpr float kCoverGap = 2.5f;

// A block of level: collides, blocks the navigation mesh (or is walked on), and is drawn.
GameObject* Block(World& world, const std::string& name, const glm::vec3& base, const glm::vec3& size,
                  float yaw, const char* material, bool walkable = false) {
  // Roots, like the fighters: physics reads every collider's pose each step.
  GameObject* box = world.CreateGameObject(name);
  // The base is the middle of the underside: the floor, based at -1 and 1 high, is centred at -0.5
  // and has its top at 0.
  box->transform.localPosition = base + glm::vec3(0.f, size.y * 0.5f, 0.f);
  box->transform.SetEulerAngles(glm::vec3(0.f, yaw, 0.f));
  box->AddComponent<BoxCollider>()->size = size;
  auto* source = box->AddComponent<NavMeshSource>();
  source->shape = "box";
  source->size = size;
  source->walkable = walkable;
  auto* look = box->AddComponent<MeshRenderer>();
  look->size = size;
  look->material = material;
  return box;
}

void BuildLevel(World& world, GameObject& root, const ArenaOptions& o) {
  float half = o.size * 0.5f;
  Block(world, "Floor", glm::vec3(0.f, -1.f, 0.f), glm::vec3(o.size + 2.f, 1.f, o.size + 2.f), 0.f, "Ground",
        true);
  // Walls are 1 thick and centred half a unit outside, so at size 40 their inner faces lie at ±20;
  // the first pair is 2 longer to close the corners.
  const glm::vec3 walls[4][2] = {{{0.f, 0.f, half + 0.5f}, {o.size + 2.f, kWallHeight, 1.f}},
                                 {{0.f, 0.f, -half - 0.5f}, {o.size + 2.f, kWallHeight, 1.f}},
                                 {{half + 0.5f, 0.f, 0.f}, {1.f, kWallHeight, o.size}},
                                 {{-half - 0.5f, 0.f, 0.f}, {1.f, kWallHeight, o.size}}};
  for (int i = 0; i < 4; ++i)
    Block(world, "Wall" + std::to_string(i), walls[i][0], walls[i][1], 0.f, "Concrete");
  // Cover between the spawn areas: some tall enough to hide a standing fighter, some waist high. Boxes
  // keep a gap two fighters can pass each other in: a gap one wide makes two bots meeting in it wait.
  float spread = half - 2.f, band = half - 9.f;
  std::vector<glm::vec3> placed;  // x, z and the footprint's reach
  for (int i = 0; i < o.coverBoxes; ++i) {
    glm::vec3 base(0.f), size(0.f);
    // After 20 failed tries the last draw is kept, crowded or not, so the number of boxes stays as
    // asked.
    for (int attempt = 0; attempt < 20; ++attempt) {
      base = glm::vec3(Random::Range(-spread, spread), 0.f, Random::Range(-band, band));
      size = glm::vec3(Random::Range(1.f, 3.f), Random::Value() < 0.5f ? 1.f : 2.f, Random::Range(1.f, 3.f));
      // Half the footprint's diagonal bounds the box at any yaw, so the turn can be drawn later:
      // two 3 by 3 boxes reach 2.12 each and need centres 6.74 apart.
      float reach = 0.5f * std::hypot(size.x, size.z);
      bool clear = std::all_of(placed.begin(), placed.end(), [&](const glm::vec3& p) {
        return std::hypot(p.x - base.x, p.y - base.z) >= p.z + reach + kCoverGap;
      });
      if (clear) break;
    }
    placed.emplace_back(base.x, base.z, 0.5f * std::hypot(size.x, size.z));
    Block(world, "Cover" + std::to_string(i), base, size, Random::Range(0.f, 90.f), i % 2 ? "Crate" : "Wood");
  }
  auto* surface = world.CreateGameObject("NavMesh", &root)->AddComponent<NavMeshSurface>();
  surface->agentRadius = kRadius;
  surface->agentHeight = kHeight;
  // Comes after the floor, walls and cover, so their sources exist when the mesh is built.
  surface->EnsureBuilt();
}

GameObject* Fighter(World& world, const std::string& name, const char* tag, const glm::vec3& at, float yaw,
                    int health, const ArenaOptions& o, const char* shirt) {
  // At the root: every look at a fighter's position is one transform, not a chain.
  GameObject* f = world.CreateGameObject(name);
  f->tag = tag;
  f->transform.localPosition = at;
  f->transform.SetEulerAngles(glm::vec3(0.f, yaw, 0.f));
  auto* h = f->AddComponent<Health>();
  h->maxHealth = h->currentHealth = health;
  auto* capsule = f->AddComponent<CapsuleCollider>();
  capsule->radius = kRadius;
  capsule->height = kHeight;
  // Raised by half the height, so the fighter's own position is at its feet.
  capsule->center = glm::vec3(0.f, kHeight * 0.5f, 0.f);
  if (o.bodies) {
    HumanoidLook look;
    look.shirt = shirt;
    look.height = kHeight;
    BuildHumanoid(*f, look);
  }
  auto* gun = world.CreateGameObject("Gun", f)->AddComponent<ShooterWeapon>();
  gun->transform().localPosition = glm::vec3(0.25f, 1.35f, 0.4f);
  // An id the catalogue doesn't hold leaves the gun on ShooterWeapon's default numbers.
  if (const WeaponData* data = WeaponCatalog::Shared().FindById(o.weaponId)) gun->ApplyData(*data);
  gun->tracer = false;
  return f;
}

void AddBot(GameObject& f, const ArenaOptions& o, std::vector<std::string> foes) {
  auto* legs = f.AddComponent<NavMeshAgent>();
  legs->radius = kRadius;
  legs->height = kHeight;
  legs->speed = 3.5f;
  legs->angularSpeed = 360.f;
  legs->avoidanceQuality = 1;
  auto* bot = f.AddComponent<AIShooter>();
  bot->targetTags = std::move(foes);
  bot->difficulty = static_cast<int>(o.difficulty);
  // Longer than the arena's diagonal, about 1.41 times its size, so the range covers any two spots
  // inside the walls.
  bot->detectRange = o.size * 1.5f;
  bot->attackRange = 25.f;
}

}  // namespace

ArenaReferee& TestArena::Build(World& world, const ArenaOptions& o) {
  // Must precede BuildLevel, which draws the cover from this source.
  Random::Seed(o.seed);
  GameObject* root = world.CreateGameObject("Arena");
  BuildLevel(world, *root, o);
  auto& referee = *root->AddComponent<ArenaReferee>();
  referee.respawnDelay = o.respawnDelay;

  float half = o.size * 0.5f;
  // Spawn areas: rows across the far ends, each side facing the other.
  auto spot = [&](int index, int count, float z) {
    // At size 40 a row holds up to 16. Three fighters stand at x -3, 0 and 3; with 20, the spacing
    // shrinks to 36 / 16 = 2.25 and the last four start a second row, 2 nearer the middle.
    int perRow = std::max(1, std::min(count, static_cast<int>(o.size / 2.5f)));
    float spacing = std::min(3.f, (o.size - 4.f) / static_cast<float>(perRow));
    int row = index / perRow, column = index % perRow;
    float x = (static_cast<float>(column) - 0.5f * static_cast<float>(perRow - 1)) * spacing;
    return glm::vec3(x, 0.f, z + (z > 0.f ? -2.f : 2.f) * static_cast<float>(row));
  };
  float zA = -half + 3.f, zB = half - 3.f;
  // A player takes spot 0 of side A's rows, and the companions go on from spot 1.
  int sideA = o.teamA + (o.player ? 1 : 0);
  int index = 0;
  if (o.player) {
    GameObject* p =
        Fighter(world, "Player", "Player", spot(index++, sideA, zA), 0.f, o.playerHealth, o, "Cloth_Blue");
    auto* driver = p->AddComponent<AIPlayerDriver>();
    driver->skill = static_cast<int>(o.playerSkill);
    driver->detectRange = o.size * 1.5f;
    auto* motor = p->AddComponent<CharacterMotor>();
    motor->radius = kRadius;
    motor->height = kHeight;
    referee.Add(*p, 0);
  }
  for (int i = 0; i < o.teamA; ++i) {
    GameObject* f = Fighter(world, "A" + std::to_string(i + 1), "CompanionAI", spot(index++, sideA, zA), 0.f,
                            o.botHealth, o, "Cloth_Green");
    // These must match the tags given to Fighter, since foes are named by tag and not by referee
    // side.
    AddBot(*f, o, {"Enemy"});
    referee.Add(*f, 0);
  }
  for (int i = 0; i < o.teamB; ++i) {
    GameObject* f = Fighter(world, "B" + std::to_string(i + 1), "Enemy", spot(i, o.teamB, zB), 180.f,
                            o.botHealth, o, "Cloth_Red");
    AddBot(*f, o, {"Player", "CompanionAI"});
    referee.Add(*f, 1);
  }
  return referee;
}

}  // namespace tps
