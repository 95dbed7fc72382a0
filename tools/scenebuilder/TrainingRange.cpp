#include "TrainingRange.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "EnvGeometry.h"
#include "SceneBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "utilities/DisableObjOnTriggerScript.h"
#include "utilities/EventOnEnableScript.h"
#include "utilities/ObjectEnableOnTriggerScript.h"
#include "utilities/ShootScript.h"
#include "utilities/ShootingBillBoardScript.h"
#include "utilities/TracerScript.h"

namespace tps::build {
namespace {

constexpr float kRoundSpeed = 24.f;
constexpr float kRoundLife = 1.5f;
const char* const kRangeOpen = "RANGE OPEN: aim at the marker launcher and fire, or tap it";

glm::vec3 Along(float yaw, float forward, float right) {
  const float a = glm::radians(yaw);
  return forward * glm::vec3(std::sin(a), 0.f, std::cos(a)) +
         right * glm::vec3(std::cos(a), 0.f, -std::sin(a));
}

GameObject* TriggerBox(GameObject* object, glm::vec3 size) {
  auto* volume = object->AddComponent<BoxCollider>();
  volume->isTrigger = true;
  volume->size = size;
  volume->center = {0.f, size.y * 0.5f, 0.f};
  return object;
}

/// The hidden round the launcher copies: a glowing ball that flies straight and is gone after a moment.
GameObject* BuildRound(World& world, GameObject* range) {
  GameObject* round = Object(world, "Round", range);
  auto* look = round->AddComponent<MeshRenderer>();
  look->mesh = MeshShape::Sphere;
  look->size = glm::vec3(0.16f);
  look->material = "Glow";
  look->color = {1.f, 0.45f, 0.2f, 1.f};
  look->castShadows = false;
  round->AddComponent<SphereCollider>()->radius = 0.08f;
  auto* body = round->AddComponent<Rigidbody>();
  body->useGravity = false;
  body->continuousCollision = true;  // fast and small: it must not pass through the thin board
  round->AddComponent<TracerScript>()->despawnTime = kRoundLife;
  round->SetActive(false);
  return round;
}

/// On its stand left of the firing line, its right axis (the way its rounds fly) at the board's face.
GameObject* BuildLauncher(World& world, GameObject* range, const RangeSpots& spots, GameObject* round) {
  const glm::vec3 at = spots.firingLine + Along(spots.yaw, 1.f, -3.f) + glm::vec3(0.f, 1.2f, 0.f);
  const glm::vec3 way = glm::normalize(spots.boardFace - at);
  GameObject* launcher = Marker(world, range, "Launcher", at);
  // Right = way: a turn about y to the way's heading, then a tilt about the forward axis to its climb.
  const float heading = std::atan2(-way.z, way.x);
  const float climb = std::asin(way.y);
  launcher->transform.localRotation =
      glm::angleAxis(heading, glm::vec3(0.f, 1.f, 0.f)) * glm::angleAxis(climb, glm::vec3(0.f, 0.f, 1.f));
  Decor(world, launcher, "Barrel", MeshShape::Cylinder, {0.15f, 0.f, 0.f}, {0.16f, 0.7f, 0.16f},
        {"Metal_Dark", {}})
      ->transform.localRotation = glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 0.f, 1.f));
  Decor(world, launcher, "Body", MeshShape::Box, {-0.2f, 0.f, 0.f}, {0.4f, 0.26f, 0.3f},
        {"Paint", {0.95f, 0.55f, 0.1f, 1.f}});
  Decor(world, launcher, "Light", MeshShape::Sphere, {-0.2f, 0.17f, 0.f}, glm::vec3(0.1f),
        {"Glow", {1.f, 0.45f, 0.2f, 1.f}}, false);
  // What a press must strike: the launcher fires only for a press on it.
  auto* body = launcher->AddComponent<BoxCollider>();
  body->size = {1.f, 0.45f, 0.45f};
  GameObject* muzzle = Object(world, "Muzzle", launcher);
  muzzle->transform.localPosition = {0.6f, 0.f, 0.f};
  auto* gun = launcher->AddComponent<ShootScript>();
  gun->tracer = round;
  gun->tracerSpawnPoint = muzzle;
  gun->tracerSpeed = kRoundSpeed;
  GameObject* stand = Marker(world, range, "Stand", at - glm::vec3(0.f, 1.2f, 0.f));
  Decor(world, stand, "Post", MeshShape::Box, {0.f, 0.53f, 0.f}, {0.1f, 1.06f, 0.1f}, {"Metal_Dark", {}});
  return launcher;
}

GameObject* BuildLamps(World& world, GameObject* range, const RangeSpots& spots) {
  GameObject* lamps = Object(world, "Lamps", range);
  for (float side : {-1.f, 1.f}) {
    const glm::vec3 at = spots.boardFace + Along(spots.yaw, -0.3f, side * 1.4f);
    GameObject* lamp = Marker(world, lamps, side < 0 ? "LampL" : "LampR", {at.x, 0.f, at.z});
    Decor(world, lamp, "Post", MeshShape::Box, {0.f, 1.1f, 0.f}, {0.08f, 2.2f, 0.08f}, {"Metal_Dark", {}});
    Decor(world, lamp, "Bulb", MeshShape::Sphere, {0.f, 2.3f, 0.f}, glm::vec3(0.24f),
          {"Glow", {0.3f, 1.f, 0.4f, 1.f}}, false);
  }
  return lamps;
}

}  // namespace

void BuildTrainingRange(World& world, GameObject* training, GameObject* board, GameObject* popups,
                        const RangeSpots& spots) {
  GameObject* range = Object(world, "Range", training);
  GameObject* round = BuildRound(world, range);
  GameObject* launcher = BuildLauncher(world, range, spots, round);
  GameObject* lamps = BuildLamps(world, range, spots);
  // Both wait for the player at the firing line; the lamps coming on announce the range.
  launcher->SetActive(false);
  lamps->SetActive(false);
  auto* announce = lamps->AddComponent<EventOnEnableScript>();
  announce->onEnableTargets = {popups};
  announce->onEnableOperations = {"CreateFloatingText"};
  announce->onEnableArguments = {std::string("\"") + kRangeOpen + "\""};

  GameObject* gate = TriggerBox(Marker(world, range, "Gate", spots.firingLine, spots.yaw), {6.f, 2.f, 3.f});
  auto* opens = gate->AddComponent<ObjectEnableOnTriggerScript>();
  opens->objectToEnable = {launcher, lamps};

  // A waypoint over the firing line, gone once the player has walked under it.
  GameObject* waypoint =
      TriggerBox(Marker(world, range, "Waypoint", spots.firingLine, spots.yaw), {2.f, 2.f, 2.f});
  Decor(world, waypoint, "Arrow", MeshShape::Box, {0.f, 2.6f, 0.f}, {0.35f, 0.35f, 0.35f},
        {"Glow", {0.35f, 0.9f, 1.f, 1.f}}, false)
      ->transform.localRotation = glm::quat(glm::radians(glm::vec3(45.f, 0.f, 45.f)));
  waypoint->AddComponent<DisableObjOnTriggerScript>();

  // The board answers what strikes it (the launcher's rounds, a grenade) with a line in the log.
  auto* face = board->AddComponent<BoxCollider>();
  face->size = {1.8f, 1.2f, 0.1f};
  face->center = {0.f, 1.5f, 0.f};
  board->AddComponent<ShootingBillBoardScript>();
}

}  // namespace tps::build
