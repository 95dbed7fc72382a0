#include "MissionCutScenes.h"

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "EnvGeometry.h"
#include "SceneBuilder.h"
#include "TrainingGround.h"
#include "UiObjects.h"
#include "mission/AutoTyper.h"
#include "mission/CutCameraAim.h"
#include "mission/CutSceneAnimatorHandlerScript.h"
#include "mission/Env_1Level10EndDetectorScript.h"
#include "mission/HeliCutSceneHandler.h"
#include "mission/LevelHandlerScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Humanoid.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

namespace tps::build {
namespace {

GameObject* CutCamera(World& world, GameObject* parent, const std::string& name, glm::vec3 at,
                      glm::vec3 lookAt, const std::string& controller) {
  GameObject* object = Object(world, name, parent);
  object->transform.localPosition = at;
  object->transform.localRotation = Facing(at, lookAt);
  auto* camera = object->AddComponent<Camera>();
  camera->farClip = 300.f;
  camera->fieldOfView = 50.f;
  // The environment's sky and fog, as the player's camera sees them (a night district stays at night).
  if (GameObject* main = world.FindByPath("/Main Camera"))
    if (const Camera* sky = main->GetComponent<Camera>()) {
      camera->skyTop = sky->skyTop;
      camera->skyHorizon = sky->skyHorizon;
      camera->clearColor = sky->clearColor;
      camera->fogDensity = sky->fogDensity;
      camera->cloudCover = sky->cloudCover;
      camera->drawSky = sky->drawSky;
    }
  object->AddComponent<AudioListener>();
  if (!controller.empty()) object->AddComponent<Animator>()->SetController(controller);
  return object;
}

/// A caption bar at the bottom of the screen, its label typed letter by letter.
Label* CaptionBar(World& world, GameObject* parent, int sortingOrder) {
  GameObject* canvas = CanvasObject(world, "Caption", sortingOrder, parent);
  GameObject* bar = Box(world, canvas, "Bar", {{0.5f, 0.f}, {0.f, 110.f}, {1500.f, 120.f}});
  Panel(world, bar, "Back", colors::kShade, "ui_rounded");
  Label* text = Text(world, bar, "Text", "", {{0.5f, 0.5f}, {}, {1440.f, 100.f}}, 40);
  text->richText = false;
  text->gameObject().AddComponent<AutoTyper>();
  return text;
}

GameObject* Helicopter(World& world, GameObject* parent, glm::vec3 at, float yaw) {
  GameObject* heli = Marker(world, parent, "Helicopter", at, yaw);
  const Paint body{"Paint", {0.18f, 0.24f, 0.2f, 1.f}};
  Decor(world, heli, "Cabin", MeshShape::Sphere, {0.f, 1.6f, 0.f}, {2.4f, 2.f, 4.f}, body);
  Decor(world, heli, "Window", MeshShape::Sphere, {0.f, 1.9f, 1.3f}, {1.8f, 1.1f, 1.6f}, {"Glass", {}});
  Decor(world, heli, "Tail", MeshShape::Box, {0.f, 1.9f, -3.6f}, {0.4f, 0.45f, 4.2f}, body);
  Decor(world, heli, "Fin", MeshShape::Box, {0.f, 2.5f, -5.5f}, {0.12f, 1.2f, 0.7f}, body);
  for (float side : {-1.f, 1.f}) {
    Decor(world, heli, side < 0 ? "SkidL" : "SkidR", MeshShape::Box, {side * 1.1f, 0.1f, 0.f},
          {0.12f, 0.12f, 3.6f}, {"Metal_Dark", {}});
    Decor(world, heli, side < 0 ? "StrutL" : "StrutR", MeshShape::Box, {side * 1.f, 0.45f, 0.f},
          {0.1f, 0.7f, 0.12f}, {"Metal_Dark", {}});
  }
  Decor(world, heli, "Mast", MeshShape::Cylinder, {0.f, 2.75f, 0.f}, {0.25f, 0.4f, 0.25f},
        {"Metal_Dark", {}});
  GameObject* rotor = Marker(world, heli, "Rotor", {0.f, 3.f, 0.f});
  for (int blade = 0; blade < 3; ++blade) {
    GameObject* arm =
        Marker(world, rotor, "Blade" + std::to_string(blade + 1), {}, 120.f * static_cast<float>(blade));
    Decor(world, arm, "Blade", MeshShape::Box, {0.f, 0.f, 3.f}, {0.35f, 0.05f, 6.f}, {"Metal_Dark", {}},
          false);
  }
  rotor->AddComponent<Animator>()->SetController("HeliRotor");
  heli->AddComponent<Animator>()->SetController("Helicopter");
  auto* rotorSound = heli->AddComponent<AudioSource>();
  rotorSound->playOnAwake = false;
  return heli;
}

// Whether the helicopter's footprint (skids and cabin, seen from above, with a margin) at `at`, turned
// with `facing`, meets a wall of the start cover (walls upright boxes along the map's axes).
bool MeetsStartCover(World& world, glm::vec3 at, glm::vec3 facing, glm::vec3 right) {
  constexpr float kHalfWidth = 1.4f + 0.2f;
  constexpr float kHalfLength = 2.1f + 0.2f;
  GameObject* cells = world.FindByPath("/Environment/Cells");
  if (!cells) return false;
  for (const auto& site : cells->children()) {
    if (site->name != "StartCover") continue;
    for (const auto& wall : site->children()) {
      const auto* box = wall->GetComponent<BoxCollider>();
      if (!box) continue;
      const glm::vec3 centre = site->transform.localPosition + wall->transform.localPosition;
      const glm::vec2 half{box->size.x * 0.5f, box->size.z * 0.5f};
      // Separating axes of two rectangles: the map's two and the helicopter's two.
      const glm::vec2 d{at.x - centre.x, at.z - centre.z};
      const glm::vec2 f{facing.x, facing.z};
      const glm::vec2 r{right.x, right.z};
      const auto apart = [&](glm::vec2 axis) {
        const float heli =
            kHalfWidth * std::abs(glm::dot(r, axis)) + kHalfLength * std::abs(glm::dot(f, axis));
        const float block = half.x * std::abs(axis.x) + half.y * std::abs(axis.y);
        return std::abs(glm::dot(d, axis)) > heli + block;
      };
      if (!apart({1.f, 0.f}) && !apart({0.f, 1.f}) && !apart(f) && !apart(r)) return true;
    }
  }
  return false;
}

// Beside the start and a little behind it; where that would set a skid in the start's low wall, the
// door's place is swung round the start (the trooper's walk keeps its length) until the ground is clear.
glm::vec3 ClearLanding(World& world, glm::vec3 start, glm::vec3 facing, glm::vec3 right) {
  const glm::vec3 door = right * 5.4f - facing * 2.f;
  for (int step = 0; step <= 6; ++step)
    for (float sign : {1.f, -1.f}) {
      const glm::quat swing = glm::angleAxis(glm::radians(sign * 15.f * step), glm::vec3(0.f, 1.f, 0.f));
      const glm::vec3 landing = start + swing * door + right * 1.6f;
      if (!MeetsStartCover(world, landing, facing, right)) return landing;
    }
  return start + door + right * 1.6f;
}

// The helicopter flies in over the level's start and lands beside it; a trooper steps out and walks to
// the start, where the player takes over. The level's start sequence waits for it (isHeliCutSceneBase).
void BuildHeliArrival(World& world, GameObject* level, GameObject* player, GameObject* mainCamera,
                      GameObject* hud, GameObject* touch) {
  level->GetComponent<LevelHandlerScript>()->isHeliCutSceneBase = true;
  GameObject* startMarker = level->Find("Start");
  const glm::vec3 start = startMarker->transform.localPosition;
  const glm::vec3 facing = startMarker->transform.localRotation * glm::vec3(0.f, 0.f, 1.f);
  const glm::vec3 right(facing.z, 0.f, -facing.x);
  const float yaw = glm::degrees(std::atan2(facing.x, facing.z));

  GameObject* arrival = Object(world, "HeliArrival", level);
  auto* heliScene = arrival->AddComponent<HeliCutSceneHandler>();
  heliScene->canvasToDisable = {hud->GetComponent<Canvas>(), touch->GetComponent<Canvas>()};
  heliScene->objToDisable = {player, mainCamera};

  const glm::vec3 landing = ClearLanding(world, start, facing, right);
  // From just behind the start, inside the ground every start keeps clear: from 9 m back the camera
  // stood behind a tower in the night district and saw the wall instead of the landing.
  const glm::vec3 eye = start - facing * 5.f + glm::vec3(0, 5.f, 0);
  // The flight is laid out along the camera's look at the landing: it comes in from beyond the landing
  // and leaves the same way, whichever way the start faces. Flown in the level's own axes it came from
  // behind the camera in some places, and only its shadow crossed the picture.
  const glm::vec3 ahead = landing - eye;
  const float approachYaw = glm::degrees(std::atan2(ahead.x, ahead.z));
  GameObject* approach = Marker(world, arrival, "Approach", landing, approachYaw);
  GameObject* heli = Helicopter(world, approach, glm::vec3(0.f), yaw - approachYaw);
  GameObject* aim = Marker(world, heli, "Aim", {0.f, 1.6f, 0.f});
  GameObject* camera = CutCamera(world, arrival, "HeliCamera", eye, aim->transform.Position(), "");
  // The camera keeps the helicopter in the picture from the sky down to the landing.
  camera->AddComponent<CutCameraAim>()->target = aim;

  // The trooper leaves by the door and walks the 5.76 m to the start along the path's forward axis.
  const glm::vec3 door = landing - right * 1.6f;
  GameObject* path = Marker(world, arrival, "TrooperPath", door,
                            glm::degrees(std::atan2(start.x - door.x, start.z - door.z)));
  path->SetActive(false);  // out of the door once the helicopter is down
  GameObject* walker = Object(world, "Walker", path);
  auto* walk = walker->AddComponent<Animator>();
  walk->SetController("HeliTrooperPath");
  walk->SetEnabled(false);
  GameObject* trooper = Object(world, "Trooper", walker);
  trooper->AddComponent<Humanoid>();
  trooper->AddComponent<Animator>()->SetController("HeliTrooper");

  auto* timeline = arrival->AddComponent<Animator>();
  timeline->SetController("HeliArrival");
  auto* voice = arrival->AddComponent<AudioSource>();
  voice->playOnAwake = false;
  auto* cut = arrival->AddComponent<CutSceneAnimatorHandlerScript>();
  cut->messageBox = CaptionBar(world, arrival, 4);
  cut->message = "Pilot: Touching down. Good luck down there.";
  cut->source = voice;
  cut->audioClip = "vo_heli_drop";
  cut->sfxSource = heli->GetComponent<AudioSource>();
  cut->sfx = "amb_machinery";
  cut->voloume = 0.7f;
  cut->objectToEnable = {path};
  cut->otherAnimators = {walk};
  cut->objToDisableOnController = {camera, path, arrival->Find("Caption")};
  cut->CutSceneHolder = arrival;
}

// Environment 1, level 10: the chief's briefing seen from a cut-scene camera that circles him three
// times, the caption typed with his voice, then the fade before the mission-complete screen.
void BuildEnv1Ending(World& world, GameObject* level, GameObject* mainCamera) {
  GameObject* ending = level->Find("Ending");
  GameObject* chief = ending->Find("PoliceChief");
  GameObject* cutScene = ending->Find("CutScene");
  chief->GetComponent<Env_1Level10EndDetectorScript>()->objToDisable.emplace_back(mainCamera);

  const glm::vec3 chiefAt = chief->transform.localPosition + glm::vec3(0.f, 1.5f, 0.f);
  GameObject* orbit = Marker(world, cutScene, "Orbit", chief->transform.localPosition);
  orbit->AddComponent<Animator>()->SetController("EndingOrbit");
  orbit->GetComponent<Animator>()->SetEnabled(false);
  // In front of the chief, on the side the player came from, a little to his left.
  const glm::vec3 facing = chief->transform.localRotation * glm::vec3(0.f, 0.f, 1.f);
  const glm::vec3 side(facing.z, 0.f, -facing.x);
  CutCamera(world, orbit, "EndingCamera", facing * 4.5f - side * 1.5f + glm::vec3(0.f, 2.2f, 0.f),
            chiefAt - chief->transform.localPosition, "");

  GameObject* faderCanvas = CanvasObject(world, "Fader", 4, cutScene);
  Panel(world, faderCanvas, "Shade", {0.f, 0.f, 0.f, 0.7f});
  faderCanvas->SetActive(false);

  cutScene->AddComponent<Animator>()->SetController("Env1Ending");
  auto* voice = cutScene->AddComponent<AudioSource>();
  voice->playOnAwake = false;
  auto* cut = cutScene->AddComponent<CutSceneAnimatorHandlerScript>();
  cut->messageBox = CaptionBar(world, cutScene, 3);
  cut->message = "Chief: Good work, rookie. This district is ours again.";
  cut->source = voice;
  cut->audioClip = "vo_chief_ending";
  cut->sfxSource = voice;
  cut->sfx = "ui_window_appear1";
  cut->voloume = 0.8f;
  cut->count = 3;
  cut->fader = faderCanvas;
  cut->otherAnimators = {orbit->GetComponent<Animator>()};
  cut->CutSceneHolder = cutScene;
}

}  // namespace

glm::quat Facing(glm::vec3 from, glm::vec3 to) {
  const glm::vec3 d = glm::normalize(to - from);
  const float yaw = std::atan2(d.x, d.z);
  const float pitch = -std::asin(glm::clamp(d.y, -1.f, 1.f));
  return glm::angleAxis(yaw, glm::vec3(0.f, 1.f, 0.f)) * glm::angleAxis(pitch, glm::vec3(1.f, 0.f, 0.f));
}

void BuildMissionCutScenes(World& world, int envIndex, GameObject* placement) {
  GameObject* player = world.FindByPath("/Player");
  GameObject* mainCamera = world.FindByPath("/Main Camera");
  GameObject* hud = world.FindByPath("/HUD");
  GameObject* touch = world.FindByPath("/Touch");
  BuildHeliArrival(world, placement->Find("Level" + std::to_string(kHeliArrivalLevel)), player, mainCamera,
                   hud, touch);
  if (envIndex != 0) return;
  BuildEnv1Ending(world, placement->Find("Level10"), mainCamera);
  BuildTrainingGround(world, {placement->Find("Level1"), touch});
}

}  // namespace tps::build
