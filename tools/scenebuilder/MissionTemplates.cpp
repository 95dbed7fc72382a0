#include "MissionTemplates.h"

#include "EffectObjects.h"
#include "FoeMarker.h"
#include "HudFeedback.h"
#include "SceneBuilder.h"
#include "TeamTemplates.h"
#include "UiObjects.h"
#include "kit/AIShooter.h"
#include "kit/DeathRagdoll.h"
#include "kit/Explosion.h"
#include "kit/GrenadeThrower.h"
#include "kit/HeadHitZone.h"
#include "kit/Health.h"
#include "kit/HeldWeaponLook.h"
#include "kit/ShooterWeapon.h"
#include "kit/WeaponEquip.h"
#include "mission/EnemyHeadshot.h"
#include "mission/EnemyWrapperScript.h"
#include "mission/TPS_EnemyHandlerScript.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Humanoid.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "utilities/TrafficVehicleRotatorScript.h"

namespace tps::build {
namespace {

/// What sets one enemy kind apart: its shirt, its catalogue weapon, the health it wakes with and the
/// grenades it carries (the boss lobs them at a player who stays in cover).
struct EnemyKind {
  const char* name;
  const char* shirt;
  int weaponId;
  int health;
  int difficulty;
  int grenades;
};
const EnemyKind kKinds[] = {
    {"Pistol", "Cloth_Red", 0, 120, 0, 0},    {"Shotgun", "Cloth_Black", 2, 120, 1, 0},
    {"Assault", "Cloth_Green", 1, 120, 1, 0}, {"Boss", "Cloth_Red", 3, 600, 2, 2},
    {"Rifle", "Cloth_Blue", 4, 120, 1, 0},
};
constexpr float kHeight = 1.8f;
constexpr float kRadius = 0.4f;
constexpr float kShoulders = 1.5f;

/// The bar shown while the enemy is being hit: at the top of the screen, below the touch controls' weapon
/// button, not over the body, so several bars never cover the view.
void HealthCanvas(World& world, GameObject* enemy, TPS_EnemyHandlerScript* handler) {
  GameObject* canvas = CanvasObject(world, "HealthCanvas", 2, enemy);
  canvas->SetActive(false);
  GameObject* frame = Box(world, canvas, "Frame", {{0.5f, 1.f}, {0.f, -200.f}, {320.f, 26.f}});
  Panel(world, frame, "Back", colors::kShade);
  Image* bar =
      Picture(world, frame, "Bar", "ui_white", {{0.5f, 0.5f}, {0.f, 0.f}, {316.f, 22.f}}, colors::kBad);
  bar->type = Image::ImageType::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  Label* percent = Text(world, frame, "Percent", "", {{1.f, 0.5f}, {60.f, 0.f}, {110.f, 30.f}}, 26);
  handler->hCanvas = canvas;
  handler->enemyHealthBar = bar;
  handler->healthPercentage = percent;
  // Shown for 2 s from each hit: the damage event calls the wrapper.
  auto* wrapper = enemy->AddComponent<EnemyWrapperScript>();
  wrapper->HBCanvas = canvas;
  wrapper->hBar = bar;
  wrapper->Enemy = enemy;
  // The gun falls at death; the model it shows then is its own, hidden while the arm holds its copy.
  wrapper->enemyWeapon = enemy->Find("Hands/Gun");
  wrapper->EnemyWeaponHighlighter = enemy->Find("Hands/Gun/Highlight");
  wrapper->weaponSpinner = enemy->Find("Hands/Gun")->GetComponent<TrafficVehicleRotatorScript>();
  auto* health = enemy->GetComponent<Health>();
  health->onDamagedTargets.emplace_back(enemy);
  health->onDamagedOperations.emplace_back("EnablingPlayerHBCanvas");
  health->onDamagedArguments.emplace_back("");
  health->onDeadTargets.emplace_back(enemy);
  health->onDeadOperations.emplace_back("DropEnemyGun");
  health->onDeadArguments.emplace_back("");
}

GameObject* BuildEnemy(World& world, const EnemyKind& kind) {
  GameObject* enemy = world.CreateRootIn(world.TemplateScene(), kind.name);
  enemy->tag = "Enemy";
  auto* health = enemy->AddComponent<Health>();
  health->maxHealth = health->currentHealth = kind.health;
  health->deathType = DeathType::Ragdoll;
  // The capsule stops at the shoulders, so a shot at the head meets the head marker, not the body.
  auto* capsule = enemy->AddComponent<CapsuleCollider>();
  capsule->radius = kRadius;
  capsule->height = kShoulders;
  capsule->center = {0.f, kShoulders * 0.5f, 0.f};
  auto* legs = enemy->AddComponent<NavMeshAgent>();
  legs->radius = kRadius;
  legs->height = kHeight;
  legs->speed = 3.f;
  legs->angularSpeed = 360.f;
  auto* look = enemy->AddComponent<Humanoid>();
  look->shirt = kind.shirt;
  look->height = kHeight;
  look->hairStyle = HairStyle::Buzz;
  if (kind.health > 120) {
    // The boss is armoured whatever the place.
    look->head = MeshShape::Box;
    look->outfit = Outfit::Armour;
    look->outfitMaterial = "Metal_Dark";
    look->headwear = Headwear::Helmet;
    look->headwearMaterial = "Metal_Dark";
  } else {
    look->themed = true;
  }
  // Idle, run, aim and fire poses on the built body; the bot sets "isRun", "isAim" and "isFire".
  auto* animator = enemy->AddComponent<Animator>();
  animator->SetController("Humanoid");
  auto* bot = enemy->AddComponent<AIShooter>();
  bot->animator = animator;
  bot->targetTags = {"Player", "CompanionAI"};
  bot->difficulty = kind.difficulty;
  bot->detectRange = 45.f;
  bot->attackRange = 25.f;
  enemy->AddComponent<DeathRagdoll>();
  enemy->AddComponent<HeldWeaponLook>();
  if (kind.grenades > 0) {
    auto* thrower = enemy->AddComponent<GrenadeThrower>();
    thrower->count = thrower->maxCount = kind.grenades;
    thrower->grenadeTemplate = TemplateReference(world, "Grenade");
    thrower->explosionEffect = TemplateReference(world, "GrenadeBlast");
    thrower->damage = 120;
    thrower->radius = 5.f;
    thrower->force = 6.f;
  }
  auto* handler = enemy->AddComponent<TPS_EnemyHandlerScript>();
  handler->health = kind.health;
  handler->enemyHandler = bot;
  handler->isSolo = true;

  GameObject* hands = Object(world, "Hands", enemy);
  hands->transform.localPosition = {0.25f, 1.35f, 0.4f};
  auto* equip = hands->AddComponent<WeaponEquip>();
  equip->startSlot = 0;
  auto* gun = Object(world, "Gun", hands)->AddComponent<ShooterWeapon>();
  gun->catalogId = kind.weaponId;
  AddTracer(world, *gun);
  bot->weapon = gun;
  const HeldWeaponLook::Shape shape = HeldWeaponLook::ShapeOf(HeldWeaponLook::ClassOf(*gun));
  auto* model = gun->gameObject().AddComponent<MeshRenderer>();
  model->mesh = shape.mesh;
  model->size = shape.size;
  model->material = "Metal_Dark";
  model->SetEnabled(false);
  auto* pickBox = gun->gameObject().AddComponent<BoxCollider>();
  pickBox->size = shape.size;
  pickBox->isTrigger = true;
  pickBox->SetEnabled(false);
  GameObject* glow = Object(world, "Highlight", &gun->gameObject());
  auto* halo = glow->AddComponent<MeshRenderer>();
  halo->mesh = MeshShape::Sphere;
  halo->size = glm::vec3(shape.size.z * 1.2f);
  halo->material = "Glow";
  halo->color = {1.f, 0.85f, 0.3f, 0.35f};
  halo->castShadows = false;
  glow->SetActive(false);
  // A fallen gun turns on the spot until it is gone; held, it keeps still.
  auto* spinner = gun->gameObject().AddComponent<TrafficVehicleRotatorScript>();
  spinner->rotations = {0.f, 2.f, 0.f};
  spinner->SetEnabled(false);

  // The head marker: tagged "Enemy" with no health of its own, so the enemy hit rule scores the shot
  // as a headshot ("Headshot" itself is a tag the rules only log).
  GameObject* head = Object(world, "HeadMarker", enemy);
  head->tag = "Enemy";
  head->transform.localPosition = {0.f, kHeight - 0.18f, 0.f};
  head->AddComponent<SphereCollider>()->radius = 0.22f;
  head->AddComponent<EnemyHeadshot>();
  head->AddComponent<HeadHitZone>();

  for (int i = 0; i < 2; ++i) {
    GameObject* smoke = Object(world, "Smoke" + std::to_string(i + 1), enemy);
    smoke->transform.localPosition = {0.f, 0.4f + 0.3f * static_cast<float>(i), 0.f};
    auto* puff = smoke->AddComponent<MeshRenderer>();
    puff->mesh = MeshShape::Sphere;
    puff->size = glm::vec3(0.9f + 0.3f * static_cast<float>(i));
    puff->color = {0.35f, 0.35f, 0.35f, 0.6f};
    puff->castShadows = false;
    smoke->SetActive(false);
    handler->smokes.emplace_back(smoke);
  }
  HealthCanvas(world, enemy, handler);
  if (kind.health > 120) AddFoeMarker(world, enemy, *health, kHeight + 0.5f);
  return enemy;
}

GameObject* BuildExplosion(World& world) {
  GameObject* blast = world.CreateRootIn(world.TemplateScene(), "BarrelExplosion");
  auto* explosion = blast->AddComponent<Explosion>();
  explosion->radius = 6.f;
  explosion->damage = 200;
  explosion->force = 8.f;
  explosion->lifetime = 1.5f;
  auto* fire = blast->AddComponent<MeshRenderer>();
  fire->mesh = MeshShape::Sphere;
  fire->size = glm::vec3(3.f);
  fire->material = "Glow";
  fire->color = {1.f, 0.55f, 0.15f, 1.f};
  fire->castShadows = false;
  AddBlastParticles(world, blast, 2.f);
  return blast;
}

/// The player's thrown grenade, and the flash it leaves (the grenade itself does the damage).
GameObject* BuildGrenade(World& world) {
  GameObject* grenade = world.CreateRootIn(world.TemplateScene(), "Grenade");
  auto* look = grenade->AddComponent<MeshRenderer>();
  look->mesh = MeshShape::Sphere;
  look->size = glm::vec3(0.22f);
  look->material = "Metal_Dark";
  look->color = {0.25f, 0.35f, 0.2f, 1.f};
  return grenade;
}

GameObject* BuildGrenadeBlast(World& world) {
  GameObject* blast = world.CreateRootIn(world.TemplateScene(), "GrenadeBlast");
  auto* flash = blast->AddComponent<Explosion>();
  flash->radius = 0.1f;
  flash->damage = 0;
  flash->lifetime = 1.2f;
  auto* fire = blast->AddComponent<MeshRenderer>();
  fire->mesh = MeshShape::Sphere;
  fire->size = glm::vec3(4.f);
  fire->material = "Glow";
  fire->color = {1.f, 0.6f, 0.2f, 1.f};
  fire->castShadows = false;
  AddBlastParticles(world, blast, 2.f);
  return blast;
}

/// What every mission scene adds when it starts: its gameplay camera points and extra lights hang here.
GameObject* BuildGamePlayData(World& world) {
  GameObject* data = world.CreateRootIn(world.TemplateScene(), "GamePlayData");
  Object(world, "Cameras", data);
  Object(world, "Lights", data);
  AddImpactEffects(world, data);
  return data;
}

}  // namespace

const std::vector<TemplateRecipe>& TemplateRecipes() {
  static const std::vector<TemplateRecipe> recipes = [] {
    std::vector<TemplateRecipe> list;
    for (const EnemyKind& kind : kKinds)
      list.push_back({kind.name, [&kind](World& world) { return BuildEnemy(world, kind); }});
    list.push_back({"BarrelExplosion", BuildExplosion});
    list.push_back({"GamePlayData", BuildGamePlayData});
    for (TemplateRecipe& fighter : TeamTemplateRecipes()) list.push_back(std::move(fighter));
    list.push_back({"Grenade", BuildGrenade});
    list.push_back({"GrenadeBlast", BuildGrenadeBlast});
    return list;
  }();
  return recipes;
}

const std::vector<std::string>& EnemyTemplateNames() {
  static const std::vector<std::string> names = {"Pistol", "Shotgun", "Assault", "Boss", "Rifle"};
  return names;
}

GameObject* TemplateReference(World& world, const std::string& name) {
  for (const auto& root : world.TemplateScene().roots())
    if (root->name == name) return root.get();
  return world.CreateRootIn(world.TemplateScene(), name);
}

std::string TemplateNameIn(const World& world, const GameObject& root) {
  return root.scene() == &const_cast<World&>(world).TemplateScene() ? root.name : std::string();
}

}  // namespace tps::build
