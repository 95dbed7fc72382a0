/*
 * Fills the story scene in an order set by what each step needs. The environment comes first,
 * because its spawn areas and starts decide where the cast and most cameras stand. The characters
 * follow, then the handler with its voice source and the caption panel. The shots come last, since
 * each one's script is given that shared voice source and caption label. A final pass links every
 * shot but the last to its successor.
 */
#include "StoryScene.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "EnvGeometry.h"
#include "EnvLayout.h"
#include "EnvLooks.h"
#include "MissionCutScenes.h"
#include "SceneBuilder.h"
#include "UiObjects.h"
#include "mission/AutoTyper.h"
#include "mission/CutSceneAnimatorHandlerScript.h"
#include "mission/InitialStoryHandlerScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Humanoid.h"
#include "platform/ui/Label.h"

namespace tps::build {
namespace {

constexpr int kStoryLook = 6;  // the night district

struct Shot {
  const char* caption;
  const char* voice;
};

// Each shot's camera move is its clip (StoryShotN); the caption and voice line start with the shot.
const Shot kShots[] = {
    {"Midnight. The city went quiet the night the Crimson Syndicate moved in.", "vo_story_1"},
    {"They took the streets, the harbour and the bridges, one block at a time.", "vo_story_2"},
    {"Command raised one unit to take it back. The Urban Strike Force.", "vo_story_3"},
    {"Recruit, your training starts now. Make it count.", "vo_story_4"},
};

// Yaw in degrees about the vertical axis, measured from +z towards +x: a target straight along +z
// gives 0, one along +x gives 90. Height differences are ignored.
float YawTowards(glm::vec3 from, glm::vec3 to) {
  return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
}

// Everyone in the cast wears the same black trousers, so the shirt tells the groups apart. The
// controller name picks the animation, while armed only sets the weapon flag.
GameObject* Character(World& world, GameObject* parent, const std::string& name, glm::vec3 at, float yaw,
                      const char* shirt, const char* controller, bool armed) {
  GameObject* character = Marker(world, parent, name, at, yaw);
  auto* look = character->AddComponent<Humanoid>();
  look->shirt = shirt;
  look->pants = "Cloth_Black";
  look->holdsWeapon = armed;
  character->AddComponent<Animator>()->SetController(controller);
  return character;
}

}  // namespace

void BuildStoryScene(World& world) {
  const EnvLook& look = LookOf(kStoryLook);
  AddSun(world, look, look.sunAngles, 60.f);
  GameObject* set = Object(world, "Set");
  const EnvSites sites = BuildEnvLayout(world, set, look);

  // The syndicate holds a spawn area, the squad gathers at a start with the chief in front of them.
  const glm::vec3 hold = sites.areas.front();
  // Both front() calls need the layout to have returned at least one spawn area and one start.
  const glm::vec3 base = sites.starts.front();
  GameObject* cast = Object(world, "Cast");
  for (int i = 0; i < 4; ++i) {
    // The four stand 2.5 m from the centre at 20, 110, 200 and 290 degrees. Sine goes to x and
    // cosine to z, as in YawTowards, so the yaw from hold to at points straight outwards.
    const float a = glm::radians(90.f * static_cast<float>(i) + 20.f);
    const glm::vec3 at = hold + 2.5f * glm::vec3(std::sin(a), 0.f, std::cos(a));
    Character(world, cast, "Syndicate" + std::to_string(i + 1), at, YawTowards(hold, at), "Cloth_Red",
              "StoryGuard", true);
  }
  const glm::vec3 chiefAt = base + glm::vec3(0.f, 0.f, 3.f);
  for (int i = 0; i < 3; ++i) {
    // The x offsets are -1.6, 0 and 1.6, a row centred on the start. Each yaw aims at the chief 3
    // m ahead, so the outer two turn inwards by about 28 degrees.
    const glm::vec3 at = base + glm::vec3(-1.6f + 1.6f * static_cast<float>(i), 0.f, 0.f);
    Character(world, cast, "Trooper" + std::to_string(i + 1), at, YawTowards(at, chiefAt), "Cloth_Blue",
              "StorySquad", true);
  }
  // Seen from the chief the start lies along -z, so the yaw comes out as 180 and he faces the row.
  Character(world, cast, "Chief", chiefAt, YawTowards(chiefAt, base), "Cloth_Khaki", "StoryChief", false);

  GameObject* handlerObject = Object(world, "StoryHandler");
  auto* story = handlerObject->AddComponent<InitialStoryHandlerScript>();
  story->isMMScene = true;
  story->sceneName = "MM";
  auto* voice = handlerObject->AddComponent<AudioSource>();
  // The shots share this source and each brings its own clip, so it must not start by itself.
  voice->playOnAwake = false;

  GameObject* canvas = CanvasObject(world, "StoryUI", 1);
  GameObject* bar = Box(world, canvas, "Caption", {{0.5f, 0.f}, {0.f, 120.f}, {1500.f, 140.f}});
  Panel(world, bar, "Back", colors::kShade, "ui_rounded");
  // Starts empty because each shot's script receives this label together with its own caption.
  Label* caption = Text(world, bar, "Text", "", {{0.5f, 0.5f}, {}, {1440.f, 120.f}}, 42);
  caption->richText = false;
  caption->gameObject().AddComponent<AutoTyper>();
  ButtonAt(world, canvas, "Skip", "SKIP", {{1.f, 1.f}, {-150.f, -80.f}, {220.f, 90.f}},
           {{handlerObject, "skip_fn", ""}}, colors::kButton);
  GameObject* loading = Fill(world, canvas, "Loading");
  Panel(world, loading, "Back", colors::kBackdrop);
  Text(world, loading, "Text", "Loading...", {{0.5f, 0.5f}, {}, {800.f, 100.f}}, 56);
  // Left inactive so that it does not cover the story; the handler keeps the reference to it.
  loading->SetActive(false);
  story->loadingScreen = loading;

  // The shots: one camera each, its clip moving it and calling the caption, the next shot and, at the
  // end of the last, the menu. Only the first is active when the story starts.
  const glm::vec3 squadEye = base + glm::vec3(0.f, 1.5f, 0.f);
  // Cameras, targets and kShots are paired by index and the loop below runs over kShots, so an
  // added shot needs a row in all three.
  const glm::vec3 cameras[] = {{-40.f, 34.f, -44.f},
                               hold + glm::vec3(9.f, 2.2f, -7.f),
                               base + glm::vec3(-6.f, 2.f, -6.f),
                               chiefAt + glm::vec3(1.4f, 1.6f, 2.4f)};
  const glm::vec3 targets[] = {
      {0.f, 0.f, 0.f}, hold + glm::vec3(0.f, 1.f, 0.f), squadEye, chiefAt + glm::vec3(0.f, 1.55f, 0.f)};
  GameObject* shots = Object(world, "Shots");
  // The root starts inactive and is handed to the handler. Shot 1 keeps its own flag on, so
  // activating the root brings up that shot alone.
  shots->SetActive(false);
  story->initialStoryData = {shots};
  std::vector<GameObject*> shotObjects;
  for (size_t i = 0; i < std::size(kShots); ++i) {
    GameObject* shot = Object(world, "Shot" + std::to_string(i + 1), shots);
    // Each shot has its own camera and listener, so two active shots would mean two of both.
    shot->SetActive(i == 0);
    shotObjects.push_back(shot);
    GameObject* cameraObject = Object(world, "Camera", shot);
    cameraObject->transform.localPosition = cameras[i];
    cameraObject->transform.localRotation = Facing(cameras[i], targets[i]);
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->farClip = 300.f;
    camera->fieldOfView = 50.f;
    camera->skyTop = look.skyTop;
    camera->skyHorizon = look.skyHorizon;
    camera->clearColor = look.skyHorizon;
    camera->fogDensity = look.fogDensity;
    cameraObject->AddComponent<AudioListener>();
    // Controller names count from one: i = 0 gives StoryShot1.
    cameraObject->AddComponent<Animator>()->SetController("StoryShot" + std::to_string(i + 1));
    auto* cut = cameraObject->AddComponent<CutSceneAnimatorHandlerScript>();
    cut->isTriggerGenerically = true;
    cut->isPauseVO = true;
    cut->message = kShots[i].caption;
    cut->messageBox = caption;
    cut->source = voice;
    cut->audioClip = kShots[i].voice;
    cut->nextSceneName = "MM";
  }
  // A second pass is needed because each link points at a shot created later. Four shots give
  // three links, 1 to 2, 2 to 3 and 3 to 4; the last gets none.
  for (size_t i = 0; i + 1 < shotObjects.size(); ++i) {
    // The name must match the child created in the loop above, as the result is used at once.
    auto* cut = shotObjects[i]->Find("Camera")->GetComponent<CutSceneAnimatorHandlerScript>();
    cut->objToDisable = {shotObjects[i]};
    cut->objectToEnable = {shotObjects[i + 1]};
  }
}

}  // namespace tps::build
