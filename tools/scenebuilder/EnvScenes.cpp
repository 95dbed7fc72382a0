#include "EnvScenes.h"

#include <cstdio>
#include <cstdlib>

#include <glm/gtc/quaternion.hpp>

#include "AudioObjects.h"
#include "CharacterParts.h"
#include "ContactShades.h"
#include "DebugTools.h"
#include "EffectObjects.h"
#include "EnvLayout.h"
#include "EnvLevels.h"
#include "EnvLooks.h"
#include "EnvMissionObjects.h"
#include "EnvTeamMatch.h"
#include "MissionCutScenes.h"
#include "MissionFeedback.h"
#include "MissionHud.h"
#include "PlayerDance.h"
#include "SceneBuilder.h"
#include "kit/ThirdPersonCamera.h"
#include "mission/LevelHandlerScript.h"
#include "mission/LevelPlan.h"
#include "mission/LevelTable.h"
#include "mission/TPS_PlayerHandlerScript.h"
#include "platform/audio/AudioListener.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/render/Camera.h"
#include "utilities/EventOnEnableScript.h"

namespace tps::build {
namespace {

// The plan is made on the first call and kept for the run, so the table is read once however many
// scenes are built. Errors in the table are printed but do not stop the build; only a wrong number
// of environments does.
const std::vector<LevelPlan::Environment>& Plan() {
  static const std::vector<LevelPlan::Environment> plan = [] {
    LevelTable table = LevelTable::Read(LevelTable::DefaultFile(), "data/levels.json");
    for (const std::string& error : table.errors())
      std::fprintf(stderr, "scene builder: %s\n", error.c_str());
    std::vector<LevelPlan::Environment> environments = LevelPlan::Generate(table);
    // `BuildEnvironmentScene` indexes the plan without a bounds check, so a short plan has to end
    // the program here.
    if (environments.size() != static_cast<size_t>(kEnvironments)) {
      std::fprintf(stderr, "scene builder: data/levels.json must plan %d environments, it plans %zu\n",
                   kEnvironments, environments.size());
      std::exit(1);
    }
    return environments;
  }();
  return plan;
}

GameObject* BuildSkyAndSun(World& world, const EnvLook& look, GameObject* player) {
  GameObject* cameraObject = Object(world, "Main Camera");
  cameraObject->tag = "MainCamera";
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->farClip = 300.f;
  camera->skyTop = look.skyTop;
  camera->skyHorizon = look.skyHorizon;
  camera->clearColor = look.skyHorizon;
  camera->fogDensity = look.fogDensity;
  camera->cloudCover = look.cloudCover;
  auto* view = cameraObject->AddComponent<ThirdPersonCamera>();
  view->target = player;
  // Far enough back that the player takes the lower third of the view, not half of it.
  view->offset = {0.7f, 0.3f, -4.f};
  cameraObject->AddComponent<AudioListener>();

  AddSun(world, look, look.sunAngles, 40.f);
  return cameraObject;
}

/// The ambience loops of a theme: the first plays from the start, the handler switches among them.
std::vector<std::string> AmbienceOf(EnvTheme theme) {
  switch (theme) {
    case EnvTheme::Streets:
      return {"amb_city", "amb_wind"};
    case EnvTheme::Port:
      return {"amb_wind", "amb_rain"};
    case EnvTheme::Desert:
      return {"amb_wind", "amb_night"};
    case EnvTheme::Snow:
      return {"amb_wind", "amb_night"};
    case EnvTheme::Jungle:
      return {"amb_jungle", "amb_rain"};
    case EnvTheme::Refinery:
      return {"amb_machinery", "amb_wind"};
    case EnvTheme::Night:
      return {"amb_night", "amb_city"};
  }
  return {"amb_wind"};
}

/// Each level's last kill drops the game into slow motion, which eases back by itself: the level's
/// all-kills list switches on a cue that calls the time controller.
void SlowMotionOnLastKill(World& world, GameObject* placement) {
  GameObject* time = world.FindByPath("/TimeManager");
  for (const auto& level : placement->children()) {
    auto* handler = level->GetComponent<LevelHandlerScript>();
    if (!handler || !time) continue;
    GameObject* cue = Object(world, "LastKillSlowMotion", level.get());
    cue->SetActive(false);
    auto* event = cue->AddComponent<EventOnEnableScript>();
    event->onEnableTargets = {time};
    event->onEnableOperations = {"DoSlowMotion"};
    event->onEnableArguments = {""};
    handler->objToEnableOnAllKills.emplace_back(cue);
  }
}

/// The HUD's guns panel and shop draw over (and take the clicks of) the HUD's buttons and readouts. The
/// ammo readout, the markers and the dance button are built after them, so the panels move to the end:
/// the shop's back arrow lay under the dance button and could not be clicked, and the ammo readout
/// covered the guns panel's third weapon.
void RaisePanels(GameObject* hud) {
  for (const char* name : {"InventoryPanel", "Shop"})
    if (GameObject* panel = hud->Find(name)) {
      panel->SetParent(nullptr, false);
      panel->SetParent(hud, false);
    }
}

}  // namespace

void BuildEnvironmentScene(World& world, int envIndex) {
  const EnvLook& look = LookOf(envIndex);
  const LevelPlan::Environment& plan = Plan()[static_cast<size_t>(envIndex)];

  BuildCharacterTheme(world, look.theme);
  GameObject* player = BuildMissionPlayer(world);
  AddFootDust(world, player, look.ground.material, look.ground.tint);
  GameObject* camera = BuildSkyAndSun(world, look, player);
  GameObject* environment = Object(world, "Environment");
  EnvSites sites = BuildEnvLayout(world, environment, look);
  auto* surface = Object(world, "Navigation")->AddComponent<NavMeshSurface>();
  surface->cellSize = 0.25f;
  // The player stands at the first level's start until a level places it.
  player->transform.localPosition = sites.starts.front();

  GameObject* hud = BuildMissionHud(world, player);
  BuildDamageIndicators(world, hud, player, camera);
  BuildCombatTextOverlay(world);
  BuildFloatingPopups(world, hud);
  player->GetComponent<TPS_PlayerHandlerScript>()->btnRun = hud->Find("Run");
  BuildPlayerDance(world, player, hud);
  RaisePanels(hud);
  GameObject* placement = BuildLevelPlacement(world, envIndex, plan, sites, {player, hud});
  FitLevelPieces(world, placement, hud);
  GameObject* gm = BuildMissionController(world, envIndex, player, hud, placement, environment);
  BuildMissionScreens(world, hud, player, camera, gm);
  BuildAmbience(world, AmbienceOf(look.theme));
  SlowMotionOnLastKill(world, placement);
  ShadeWhereItStands(environment);
  ShadeWhereItStands(placement);
  BuildMissionCutScenes(world, envIndex, placement);
  BuildTeamMatch(world, envIndex, sites, player, hud, gm);
  BuildDebugTools(world, player);
}

// The numbered builders take only a world, the form in which the program calls a scene recipe. The
// scene number is one more than the index, so Env1 passes 0 and Env7 passes 6.
void BuildEnv1(World& world) {
  BuildEnvironmentScene(world, 0);
}
void BuildEnv2(World& world) {
  BuildEnvironmentScene(world, 1);
}
void BuildEnv3(World& world) {
  BuildEnvironmentScene(world, 2);
}
void BuildEnv4(World& world) {
  BuildEnvironmentScene(world, 3);
}
void BuildEnv5(World& world) {
  BuildEnvironmentScene(world, 4);
}
void BuildEnv6(World& world) {
  BuildEnvironmentScene(world, 5);
}
void BuildEnv7(World& world) {
  BuildEnvironmentScene(world, 6);
}

}  // namespace tps::build
