#include "AttractScene.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "AttractSet.h"
#include "SceneBuilder.h"
#include "menu/Headbobber.h"
#include "menu/MMActionManagerScript.h"
#include "menu/MMEnemyHandlerScript.h"
#include "menu/MMPlayerActionTriggererScript.h"
#include "menu/MMPlayerWeaponHandler.h"
#include "menu/PlayerMOvementInMMScript.h"
#include "platform/animation/Animator.h"
#include "platform/animation/LegacyAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Humanoid.h"
#include "platform/render/MeshRenderer.h"
#include "utilities/WeaponAnimHandler.h"

namespace tps::build {
namespace {

// Taken from the director's script so that route, table and script agree on the length of a loop.
// Raising it without adding rows to kLoop would still compile and leave the new stops with all
// flags false.
constexpr int kStops = MMActionManagerScript::kStopsPerLoop;
constexpr float kRouteRadius = 9.f;

/// One stop of the loop: which weapon the walker holds there and what else happens.
struct Stop {
  // Each row of kLoop sets exactly one of the three; it also selects the muzzle that the stop's
  // enemy is given.
  bool pdr, smg, carbine;
  // Set at stops 0, 3 and 6, where the weapon in hand differs from the stop before. Such a stop
  // does not fire: isFire is set to the opposite.
  bool changeWeapon;
  bool headshot;
  // Set at stops 2 and 5; only these enemies get a Ragdoll child.
  bool ragdoll;
};
// The pistol for three stops, the SMG for three (drawn after stop 2, holstering the pistol at stop 3),
// then the carbine (drawn after stop 5, holstering the SMG at stop 6; put away at the loop's stop 0).
const Stop kLoop[kStops] = {
    {true, false, false, true, false, false}, {true, false, false, false, true, false},
    {true, false, false, false, false, true}, {false, true, false, true, false, false},
    {false, true, false, false, true, false}, {false, true, false, false, false, true},
    {false, false, true, true, true, false},  {false, false, true, false, false, false}};

// Spreads the stops evenly over a circle on the ground, starting at +z and turning towards +x.
// With eight stops the step is 45 degrees: stop 0 is at (0, 0, 9), stop 1 near (6.36, 0, 6.36) and
// stop 2 at (9, 0, 0).
glm::vec3 RoutePoint(int i) {
  const float angle = static_cast<float>(i) * 6.2831855f / kStops;
  return {kRouteRadius * std::sin(angle), 0.f, kRouteRadius * std::cos(angle)};
}

// Silent until something plays it. The source stays on the object, so callers may ignore the
// returned pointer.
AudioSource* Source(GameObject* object) {
  auto* source = object->AddComponent<AudioSource>();
  source->playOnAwake = false;
  return source;
}

// Where a drawn weapon sits from the walker's feet: low and to the right of the head (1.7 m), so the
// receiver stays below the view and only the fore end and the muzzle flash show.
constexpr glm::vec3 kWeaponHold{0.34f, 1.22f, 0.7f};

void Part(World& world, GameObject* weapon, const std::string& name, MeshShape shape, glm::vec3 at,
          glm::vec3 size, const std::string& material, float pitch) {
  GameObject* part = Object(world, name, weapon);
  part->transform.localPosition = at;
  part->transform.localRotation = glm::quat(glm::radians(glm::vec3(pitch, 0.f, 0.f)));
  auto* mesh = part->AddComponent<MeshRenderer>();
  mesh->mesh = shape;
  mesh->size = size;
  mesh->material = material;
}

// The flash is a small glowing-coloured sphere that starts inactive, so none is seen until
// something activates it. `at` is relative to the parent and moves with it.
GameObject* Muzzle(World& world, GameObject* parent, glm::vec3 at) {
  GameObject* muzzle = Object(world, "Muzzle", parent);
  muzzle->transform.localPosition = at;
  auto* flash = muzzle->AddComponent<MeshRenderer>();
  flash->mesh = MeshShape::Sphere;
  flash->size = glm::vec3(0.12f);
  flash->color = {1.f, 0.8f, 0.3f, 1.f};
  flash->castShadows = false;
  muzzle->SetActive(false);
  return muzzle;
}

/// A first-person weapon: a receiver of `size` with a round barrel out of its front, a grip under the
/// hand and a sight on top, low by the right of the view so only its fore end shows past the menu.
LegacyAnimation* Weapon(World& world, GameObject* walker, const std::string& name, glm::vec3 size,
                        std::vector<std::string> clips, bool shown, std::vector<GameObjectRef>& muzzles) {
  GameObject* weapon = Object(world, name, walker);
  weapon->transform.localPosition = kWeaponHold;
  // The end of its hide clip switches it off (`DisabledWeapon`); off, it waits at the hip, out of the
  // view, until the fire clip of its next turn brings it up.
  weapon->AddComponent<WeaponAnimHandler>()->DisabledPos = walker->Find("Holster");
  auto* body = weapon->AddComponent<MeshRenderer>();
  body->size = size;
  body->material = "Metal";
  const float barrel = 0.35f * size.z;
  Part(world, weapon, "Barrel", MeshShape::Cylinder, {0.f, 0.15f * size.y, 0.5f * size.z + 0.5f * barrel},
       {0.35f * size.y, barrel, 0.35f * size.y}, "Metal_Dark", 90.f);
  Part(world, weapon, "Grip", MeshShape::Box, {0.f, -0.8f * size.y, -0.25f * size.z},
       {0.8f * size.x, 0.9f * size.y, 0.3f * size.y}, "Metal_Dark", -15.f);
  Part(world, weapon, "Sight", MeshShape::Box, {0.f, 0.6f * size.y, 0.f},
       {0.4f * size.x, 0.25f * size.y, 0.3f * size.z}, "Metal_Dark", 0.f);
  auto* player = weapon->AddComponent<LegacyAnimation>();
  player->playAutomatically = false;
  player->clips = std::move(clips);
  muzzles.push_back(Muzzle(world, weapon, {0.f, 0.15f * size.y, 0.5f * size.z + barrel + 0.06f}));
  weapon->SetActive(shown);
  return player;
}

}  // namespace

void BuildAttractScene(World& world) {
  GameObject* root = Object(world, "Attract");
  root->AddComponent<NavMeshSurface>();
  GameObject* ground = Object(world, "Ground", root);
  auto* floor = ground->AddComponent<NavMeshSource>();
  floor->shape = "plane";
  floor->size = {30.f, 0.f, 30.f};
  auto* floorMesh = ground->AddComponent<MeshRenderer>();
  floorMesh->mesh = MeshShape::Plane;
  floorMesh->size = {30.f, 1.f, 30.f};
  floorMesh->material = "Concrete";
  auto* floorBody = ground->AddComponent<BoxCollider>();
  floorBody->size = {30.f, 0.2f, 30.f};
  floorBody->center = {0.f, -0.1f, 0.f};

  // The walker: a first-person head that bobs, and the five weapons it may hold.
  GameObject* walker = Object(world, "Walker", root);
  walker->tag = "Player";
  // Half-way between the last stop and the first, outside every trigger volume.
  walker->transform.localPosition = (RoutePoint(kStops - 1) + RoutePoint(0)) * 0.5f;
  auto* agent = walker->AddComponent<NavMeshAgent>();
  agent->speed = 2.5f;
  agent->angularSpeed = 240.f;
  auto* capsule = walker->AddComponent<CapsuleCollider>();
  capsule->center = {0.f, 1.f, 0.f};
  capsule->radius = 0.35f;
  auto* walkerBody = walker->AddComponent<Rigidbody>();
  walkerBody->useGravity = false;
  walkerBody->SetKinematic(true);
  auto* walk = walker->AddComponent<PlayerMOvementInMMScript>();
  auto* weapons = walker->AddComponent<MMPlayerWeaponHandler>();
  GameObject* head = Object(world, "Head", walker);
  head->transform.localPosition = {0.f, 1.7f, 0.f};
  auto* bob = head->AddComponent<Headbobber>();
  bob->midpoint = 1.7f;
  bob->bobbingAmount = 0.05f;
  bob->v = 1.f;
  for (int i = 1; i <= 6; ++i) bob->footsteps.emplace_back("step_concrete" + std::to_string(i));
  Source(head);
  head->AddComponent<Camera>();
  walk->headBobber = bob;
  BuildAttractSet(world, root, head);

  Object(world, "Holster", walker)->transform.localPosition = {0.25f, 0.8f, 0.15f};
  std::vector<GameObjectRef> muzzles;
  weapons->pdrAnimation =
      Weapon(world, walker, "PDR", {0.08f, 0.16f, 0.45f}, {"PDRfire", "PDRreload", "PDRhide"}, true, muzzles);
  weapons->pdrModel = &weapons->pdrAnimation->gameObject();
  weapons->smgAnimator = Weapon(world, walker, "SMG", {0.08f, 0.18f, 0.5f},
                                {"smgfire_1", "smgreload_1", "smghide_1"}, false, muzzles);
  weapons->carbineAnimator = Weapon(world, walker, "Carbine", {0.08f, 0.16f, 0.8f},
                                    {"carbineFire", "carbineReload", "carbineHide"}, false, muzzles);
  weapons->thumperAnim = Weapon(world, walker, "Thumper", {0.14f, 0.2f, 0.6f},
                                {"thumperfire_1", "thumperreload2", "thumperHide_1"}, false, muzzles);
  weapons->scrifleAniamtor = Weapon(world, walker, "Scrifle", {0.08f, 0.16f, 1.f},
                                    {"SCrifleFire_1", "SCrifleReload_1"}, false, muzzles);
  weapons->weaponsMuzzle = muzzles;

  GameObject* director = Object(world, "AttractDirector", root);
  auto* actions = director->AddComponent<MMActionManagerScript>();
  actions->weaponsMuzzles = muzzles;
  actions->headBob = bob;
  actions->agent = agent;
  actions->mmPlayerWeapon = weapons;

  for (int i = 0; i < kStops; ++i) {
    const Stop& stop = kLoop[i];
    const glm::vec3 at = RoutePoint(i);
    const glm::vec3 outward = glm::normalize(at) * 7.f;
    GameObject* point = Object(world, "Point" + std::to_string(i), root);
    point->transform.localPosition = at;
    walk->points.push_back(point);

    GameObject* enemyObject = Object(world, "Enemy" + std::to_string(i), root);
    enemyObject->transform.localPosition = at + outward;
    enemyObject->transform.LookAt(at);
    auto* look = enemyObject->AddComponent<Humanoid>();
    look->shirt = "Cloth_Red";
    look->outfit = Outfit::Vest;
    look->outfitMaterial = "Cloth_Black";
    look->headwear = i % 2 ? Headwear::Beanie : Headwear::Bandana;
    look->headwearMaterial = "Cloth_Black";
    enemyObject->AddComponent<Animator>()->SetController("MMEnemy");
    Source(enemyObject);
    auto* enemy = enemyObject->AddComponent<MMEnemyHandlerScript>();
    enemy->fireSFX = "wpn_rifle_fire1";
    for (int c = 1; c <= 4; ++c) enemy->deathSFX.emplace_back("death_cry" + std::to_string(c));
    enemy->enemyMuzzle = Muzzle(world, enemyObject, {0.3f, 1.4f, 0.7f});
    enemy->playerMuzzle = muzzles[stop.pdr ? 0 : stop.smg ? 1 : 2];
    enemy->player = walker;
    enemy->isHeadshot = stop.headshot;
    enemy->isRagdollDie = stop.ragdoll;
    // The last enemy of a weapon's run brings out the next weapon as it leaves.
    if (i == 2) enemy->enableObjOnDisable.push_back(&weapons->smgAnimator->gameObject());
    if (i == 5) enemy->enableObjOnDisable.push_back(&weapons->carbineAnimator->gameObject());
    if (stop.ragdoll) {
      // One body that falls when the enemy dies; kinematic and without collisions until then.
      GameObject* ragdoll = Object(world, "Ragdoll", enemyObject);
      auto* body = ragdoll->AddComponent<Rigidbody>();
      body->SetKinematic(true);
      auto* box = ragdoll->AddComponent<BoxCollider>();
      box->size = {0.5f, 1.8f, 0.3f};
      box->center = {0.f, 0.9f, 0.f};
      box->SetEnabled(false);
    }
    GameObject* lookAt = Object(world, "LookAt" + std::to_string(i), root);
    lookAt->transform.localPosition = enemyObject->transform.localPosition + glm::vec3(0.f, 1.5f, 0.f);
    actions->playerLookAtPoint.push_back(lookAt);

    // The stop's trigger volume sits a little before the route point, so the walker stops inside it.
    GameObject* trigger = Object(world, "Stop" + std::to_string(i), root);
    trigger->transform.localPosition = at;
    auto* volume = trigger->AddComponent<BoxCollider>();
    volume->isTrigger = true;
    volume->size = {2.f, 2.f, 2.f};
    volume->center = {0.f, 1.f, 0.f};
    auto* triggerer = trigger->AddComponent<MMPlayerActionTriggererScript>();
    triggerer->isPDR = stop.pdr;
    triggerer->isSMG = stop.smg;
    triggerer->isCarbine = stop.carbine;
    triggerer->isChangeWeapon = stop.changeWeapon;
    triggerer->isFire = !stop.changeWeapon;
    triggerer->playerWeaponHandler = weapons;
    triggerer->enemyHandler = enemy;
    triggerer->lookAtPoint = lookAt;
    enemy->actionTriggerer = triggerer;

    actions->allObj.push_back(enemyObject);
    actions->allObj.push_back(trigger);
  }
  // The pistol put away at stop 3 comes back with everything else when the loop starts over.
  actions->allObj.push_back(weapons->pdrModel);
}

}  // namespace tps::build
