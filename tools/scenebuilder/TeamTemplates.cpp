#include "TeamTemplates.h"

#include "FoeMarker.h"
#include "HudFeedback.h"
#include "SceneBuilder.h"
#include "UiObjects.h"
#include "kit/AIShooter.h"
#include "kit/DeathRagdoll.h"
#include "kit/Health.h"
#include "kit/HeldWeaponLook.h"
#include "kit/ShooterWeapon.h"
#include "kit/WeaponEquip.h"
#include "mission/TPS_EnemyHandlerScript.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Humanoid.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "team/OverheadTag.h"
#include "team/PlayerCompanionHandlerScript.h"
#include "team/TDM_EnemyController.h"

namespace tps::build {
namespace {

constexpr float kHeight = 1.8f;
constexpr float kRadius = 0.4f;
constexpr int kFighterHealth = 150;
// Team B is tougher than team A's companions: it fights the player, who comes back with 500 health,
// as well as them.
constexpr int kTeamBHealth = 300;
// Bullet kinds the team credit reads: the player's and team B's, and team A's companions'.
constexpr int kKindPlayerOrBot = 1;
constexpr int kKindCompanion = 2;
// Catalogue weapons by row: pistol, assault, shotgun, rifle.
constexpr int kRowWeapon[] = {1, 0, 2, 4};

/// The name and flag over a companion's head, kept there by OverheadTag.
void NameTag(World& world, GameObject* fighter, PlayerCompanionHandlerScript* companion) {
  GameObject* canvas = CanvasObject(world, "TagCanvas", 1, fighter);
  GameObject* box = Box(world, canvas, "Tag", {{0.5f, 0.5f}, {0.f, 0.f}, {260.f, 44.f}});
  box->GetComponent<UiRect>()->pivot = {0.5f, 0.f};
  // A dark plate under a light name, so the tag reads on brick, sand and snow alike.
  Panel(world, box, "Back", {0.f, 0.f, 0.f, 0.6f}, "ui_rounded");
  companion->companionFlag = Picture(world, box, "Flag", "flag_00", {{0.f, 0.5f}, {30.f, 0.f}, {48.f, 32.f}});
  Label* name =
      Text(world, box, "Name", "", {{0.f, 0.5f}, {160.f, 0.f}, {196.f, 40.f}}, 26, TextAnchor::MiddleLeft);
  name->richText = false;
  name->color = {0.6f, 1.f, 0.6f, 1.f};
  name->shadowColor = {0.f, 0.f, 0.f, 0.9f};
  companion->companionName = name;
  fighter->AddComponent<OverheadTag>()->tag = box->GetComponent<UiRect>();
}

GameObject* BuildFighter(World& world, const std::string& name, int team, int row) {
  GameObject* fighter = world.CreateRootIn(world.TemplateScene(), name);
  fighter->tag = team == 0 ? "CompanionAI" : "Enemy";
  auto* health = fighter->AddComponent<Health>();
  const int fighterHealth = team == 0 ? kFighterHealth : kTeamBHealth;
  health->maxHealth = health->currentHealth = fighterHealth;
  health->deathType = DeathType::Ragdoll;
  auto* capsule = fighter->AddComponent<CapsuleCollider>();
  capsule->radius = kRadius;
  capsule->height = kHeight;
  capsule->center = {0.f, kHeight * 0.5f, 0.f};
  auto* legs = fighter->AddComponent<NavMeshAgent>();
  legs->radius = kRadius;
  legs->height = kHeight;
  legs->speed = 3.2f;
  legs->angularSpeed = 360.f;
  // Coarse avoidance, as the arena's bots: four a side steer round each other just as well, and the
  // finest quality's sampling was a sixth of the crowd's work.
  legs->avoidanceQuality = 1;
  auto* look = fighter->AddComponent<Humanoid>();
  look->shirt = team == 0 ? "Cloth_Blue" : "Cloth_Red";
  look->height = kHeight;
  look->themed = true;
  auto* animator = fighter->AddComponent<Animator>();
  animator->SetController("Humanoid");
  auto* bot = fighter->AddComponent<AIShooter>();
  bot->animator = animator;
  bot->targetTags =
      team == 0 ? std::vector<std::string>{"Enemy"} : std::vector<std::string>{"Player", "CompanionAI"};
  // Team B plays hard: it faces the player as well as the companions.
  bot->difficulty = team == 0 ? 1 : 2;
  bot->detectRange = 60.f;
  bot->attackRange = 25.f;
  fighter->AddComponent<DeathRagdoll>();
  fighter->AddComponent<HeldWeaponLook>();
  auto* handler = fighter->AddComponent<TPS_EnemyHandlerScript>();
  handler->health = fighterHealth;
  handler->enemyHandler = bot;

  GameObject* hands = Object(world, "Hands", fighter);
  hands->transform.localPosition = {0.25f, 1.35f, 0.4f};
  hands->AddComponent<WeaponEquip>()->startSlot = 0;
  auto* gun = Object(world, "Gun", hands)->AddComponent<ShooterWeapon>();
  gun->catalogId = kRowWeapon[row % 4];
  AddTracer(world, *gun);
  gun->shootByID = team == 0 ? kKindCompanion : kKindPlayerOrBot;
  gun->shooterID = row;
  bot->weapon = gun;
  const HeldWeaponLook::Shape shape = HeldWeaponLook::ShapeOf(HeldWeaponLook::ClassOf(*gun));
  auto* model = gun->gameObject().AddComponent<MeshRenderer>();
  model->mesh = shape.mesh;
  model->size = shape.size;
  model->material = "Metal_Dark";
  model->SetEnabled(false);

  if (team == 0) {
    auto* companion = fighter->AddComponent<PlayerCompanionHandlerScript>();
    companion->companionID = row;
    NameTag(world, fighter, companion);
  } else {
    fighter->AddComponent<TDM_EnemyController>()->companionID = row;
    AddFoeMarker(world, fighter, *health, kHeight + 0.5f);
  }
  return fighter;
}

}  // namespace

const std::vector<int>& CompanionRows() {
  static const std::vector<int> rows{0, 2, 3};
  return rows;
}

std::string CompanionTemplateName(int row) {
  return "TeamA" + std::to_string(row);
}
std::string BotTemplateName(int row) {
  return "TeamB" + std::to_string(row);
}

std::vector<TemplateRecipe> TeamTemplateRecipes() {
  std::vector<TemplateRecipe> recipes;
  for (int row : CompanionRows())
    recipes.push_back({CompanionTemplateName(row), [row](World& world) {
                         return BuildFighter(world, CompanionTemplateName(row), 0, row);
                       }});
  for (int row = 0; row < kTeamBBots; ++row)
    recipes.push_back({BotTemplateName(row),
                       [row](World& world) { return BuildFighter(world, BotTemplateName(row), 1, row); }});
  return recipes;
}

}  // namespace tps::build
