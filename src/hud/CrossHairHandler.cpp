/*
 * Bends the player's look toward a nearby living enemy, once a frame, by rewriting the camera's
 * yaw and pitch after the controller has turned it. A routine started on enabling drives the work:
 * it picks a target, scales down this frame's look and adds a turn that follows the target's
 * movement. The target and its direction are kept from frame to frame, because following needs two
 * sightings of the same enemy. The settings button shares the enabling rule but saves its choice
 * in the preferences, which are read again each time the rule is asked.
 */
#include "hud/CrossHairHandler.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/SaveKeys.h"
#include "kit/Health.h"
#include "kit/ShooterPlayerController.h"
#include "kit/ShotResolver.h"
#include "kit/ThirdPersonCamera.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEventSystem.h"

namespace tps {
namespace {

// A missing or non-integer setting means the player never chose, which must stay distinct from a
// saved 0 (off) so that the device's default can apply.
AimAssist::Choice StoredChoice() {
  if (Prefs().TypeOf(keys::kAssistedTargeting) != SettingType::Int) return AimAssist::Choice::Default;
  return Prefs().GetInt(keys::kAssistedTargeting) != 0 ? AimAssist::Choice::On : AimAssist::Choice::Off;
}

bool TouchOrPad() {
  return TouchControls::Wanted() || Input::GamepadCount() > 0;
}

// Mouse movement while the mouse pointer holds a touch control is a drag on that control, so it
// does not count as mouse look.
bool MouseLooked() {
  glm::vec2 delta = Input::MouseDelta();
  return (delta.x != 0.f || delta.y != 0.f) && !TouchControls::AnyHolds(UiEventSystem::kMousePointer);
}

}  // namespace

TPS_REFLECT(CrossHairHandler, Behaviour) {
  using C = CrossHairHandler;
  type.Field("AssistedTargeting", &C::AssistedTargeting)
      .Field("AssistedTargetingSpeed", &C::AssistedTargetingSpeed)
      .Field("AssistedTargetingRadius", &C::AssistedTargetingRadius)
      .Field("AssistedTargetingTrackingRadius", &C::AssistedTargetingTrackingRadius)
      .Field("player", &C::player)
      .Field("targetHeight", &C::targetHeight)
      .Field("btnAssistImage", &C::btnAssistImage)
      .Field("assistSprites", &C::assistSprites);
  type.Property("currentTarget", &C::currentTarget);
  type.Property("lookScale", &C::lookScale);
  type.Operation("OnAssistedTargetingClick", &C::OnAssistedTargetingClick);
}

void CrossHairHandler::Start() {
  ShowChoice();
}

void CrossHairHandler::OnEnable() {
  StartRoutine(AssistEveryFrame());
}

void CrossHairHandler::OnDisable() {
  target_ = nullptr;
  previous_ = nullptr;
  lookScale_ = 1.f;
}

Routine CrossHairHandler::AssistEveryFrame() {
  // Routines run after every Update and before LateUpdate, where the camera places itself: the player's
  // look of this frame has been applied and can be reshaped before anything is drawn.
  for (;;) {
    co_await NextFrame();
    Assist();
  }
}

// The assigned controller wins over a found one. The scene is searched only while neither
// reference resolves, so a controller that appears late is still picked up.
ShooterPlayerController* CrossHairHandler::Player() {
  if (ShooterPlayerController* set = player.Get()) return set;
  if (ShooterPlayerController* found = found_.Get()) return found;
  found_ = FindObjectOfType<ShooterPlayerController>();
  return found_.Get();
}

// `slowestLook` has no field here and keeps its default of 0.35.
AimAssistSettings CrossHairHandler::Settings() const {
  AimAssistSettings settings;
  settings.speed = AssistedTargetingSpeed;
  settings.radius = AssistedTargetingRadius;
  settings.trackingRadius = AssistedTargetingTrackingRadius;
  return settings;
}

bool CrossHairHandler::IsAssistEnabled() const {
  return AimAssist::Enabled(AssistedTargeting, StoredChoice(), TouchOrPad(), MouseLooked());
}

// Passes false for the mouse look, so the mouse movement around the click cannot change what
// counts as the current state. The first click saves the opposite of the device's default.
void CrossHairHandler::OnAssistedTargetingClick() {
  bool on = AimAssist::Enabled(AssistedTargeting, StoredChoice(), TouchOrPad(), false);
  Prefs().SetInt(keys::kAssistedTargeting, on ? 0 : 1);
  ShowChoice();
}

void CrossHairHandler::ShowChoice() {
  Image* image = btnAssistImage.Get();
  if (!image || assistSprites.size() < 2) return;
  bool on = AimAssist::Enabled(AssistedTargeting, StoredChoice(), TouchOrPad(), false);
  image->sprite = assistSprites[on ? 1 : 0];
}

// Clears the published target and scale first, so every early return reports no target and an
// untouched look.
void CrossHairHandler::Assist() {
  target_ = nullptr;
  lookScale_ = 1.f;
  ShooterPlayerController* shooter = Player();
  // Only a controller that took the player's look this frame is assisted.
  if (!shooter || !shooter->enabled() || !shooter->gameObject().activeInHierarchy() || shooter->IsDead() ||
      Time::deltaTime() <= 0.f)
    return;
  ThirdPersonCamera* view = shooter->View();
  if (!view || !IsAssistEnabled()) return;

  // Rebuilds the turn this frame's look made, in degrees. Pitch is positive down, hence the minus
  // on the vertical part.
  glm::vec2 look = shooter->lastActions().look;
  glm::vec2 turned{look.x * view->horizontalSpeed, -look.y * view->verticalSpeed};
  glm::vec2 now{view->yaw(), view->pitch()};
  // Where the crosshair was before the player's look of this frame decides how much of it to keep.
  view->SetYaw(std::remainder(now.x - turned.x, 360.f));
  view->SetPitch(now.y - turned.y);
  // The search reads the view through its centre ray, so it must run between the rewind above and
  // the restore below.
  Candidate candidate = FindTarget(*view, shooter);
  view->SetYaw(now.x);
  view->SetPitch(now.y);
  // Forgetting the last target means an enemy found again later starts with no follow turn, rather
  // than a jump from an old direction.
  if (!candidate.object) {
    previous_ = nullptr;
    return;
  }
  AimAssistSettings settings = Settings();
  glm::vec2 angles = AimAssist::Angles(candidate.point - view->Pivot());
  glm::vec2 targetTurn{0.f};
  // The remainder takes the short way round: from 179 to -179 degrees the raw difference is -358,
  // which becomes a turn of 2. A newly chosen enemy has no earlier direction, so its turn stays
  // zero.
  if (candidate.object == previous_.Get())
    targetTurn = {std::remainder(angles.x - targetAngles_.x, 360.f), angles.y - targetAngles_.y};
  lookScale_ = AimAssist::LookScale(candidate.miss, settings);
  // Takes back only the share of the look that is not kept. For a 10 degree turn at a scale of
  // 0.35, 6.5 degrees are removed and 3.5 remain; the follow turn is then added, at most 20 / 60 =
  // 0.33 degrees in a 1/60 second frame at the default speed.
  glm::vec2 assisted = now - turned * (1.f - lookScale_) +
                       AimAssist::Follow(candidate.miss, targetTurn, Time::deltaTime(), settings);
  view->SetYaw(std::remainder(assisted.x, 360.f));
  view->SetPitch(assisted.y);
  target_ = candidate.object;
  previous_ = candidate.object;
  targetAngles_ = angles;
}

// Picks the living enemy closest to the view's centre line, not the one closest to the player. The
// ray cast comes last, so it is spent only on enemies that would beat the best so far; on a tie
// the earlier one stays.
CrossHairHandler::Candidate CrossHairHandler::FindTarget(const ThirdPersonCamera& view,
                                                         const ShooterPlayerController* shooter) const {
  Ray ray = view.CentreRay();
  std::string tag = shooter ? shooter->enemyTag : std::string("Enemy");
  float range = shooter ? shooter->aimRange : 200.f;
  Candidate best;
  for (GameObject* enemy : World::Current().FindGameObjectsWithTag(tag)) {
    const Health* health = enemy->GetComponentInParent<Health>();
    if (health && health->isDead) continue;
    Candidate c{enemy, enemy->transform.Position() + glm::vec3(0.f, targetHeight, 0.f), 0.f};
    c.miss = AimAssist::MissDistance(ray, c.point);
    // A negative miss means the point is not in front. The tracking radius bounds the whole
    // assist, so a larger slowing radius has no effect beyond it.
    if (c.miss < 0.f || c.miss > AssistedTargetingTrackingRadius) continue;
    if (glm::length(c.point - ray.origin) > range) continue;
    if (best.object && c.miss >= best.miss) continue;
    if (!InSight(ray.origin, c, shooter)) continue;
    best = c;
  }
  return best;
}

bool CrossHairHandler::InSight(const glm::vec3& from, const Candidate& candidate,
                               const ShooterPlayerController* shooter) const {
  glm::vec3 toPoint = candidate.point - from;
  float distance = glm::length(toPoint);
  // Guards the division by `distance` below.
  if (distance <= 1e-4f) return true;
  QueryFilter filter;
  if (shooter) {
    filter.layerMask = static_cast<uint32_t>(shooter->aimMask);
    filter.ignoreObject = &shooter->gameObject();
  }
  RaycastHit hit;
  // The ray ends at the aim point, so hitting nothing means nothing blocks the way to it.
  if (!ShotResolver::Raycast(from, toPoint / distance, distance, filter, hit)) return true;
  // A hit on the enemy itself or one of its parts is the enemy seen.
  for (const GameObject* g = hit.gameObject.Get(); g; g = g->parent())
    if (g == candidate.object) return true;
  return false;
}

}  // namespace tps
