#include "hud/CrossHairHandler.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/SaveKeys.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/kit/Health.h"
#include "platform/kit/ShooterPlayerController.h"
#include "platform/kit/ShotResolver.h"
#include "platform/kit/ThirdPersonCamera.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEventSystem.h"

namespace tps {
namespace {

AimAssist::Choice StoredChoice() {
  if (Prefs().TypeOf(keys::kAssistedTargeting) != SettingType::Int) return AimAssist::Choice::Default;
  return Prefs().GetInt(keys::kAssistedTargeting) != 0 ? AimAssist::Choice::On : AimAssist::Choice::Off;
}

bool TouchOrPad() {
  return TouchControls::Wanted() || Input::GamepadCount() > 0;
}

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
  type.Property("currentTarget", &C::currentTarget, &C::IgnoreTarget);
  type.Property("lookScale", &C::lookScale, &C::IgnoreWrite);
  type.Operation("OnAssistedTargetingClick", &C::OnAssistedTargetingClick);
}

void CrossHairHandler::Start() {
  ShowChoice();
}

void CrossHairHandler::OnEnable() {
  haveView_ = false;
  target_ = nullptr;
  lookScale_ = 1.f;
  StartRoutine(AssistEveryFrame());
}

Routine CrossHairHandler::AssistEveryFrame() {
  // Routines run after every Update and before LateUpdate, where the camera places itself: the player's
  // look of this frame has been applied and can be reshaped before anything is drawn.
  for (;;) {
    co_await NextFrame();
    Assist();
  }
}

ShooterPlayerController* CrossHairHandler::Player() const {
  if (ShooterPlayerController* set = player.Get()) return set;
  return FindObjectOfType<ShooterPlayerController>();
}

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

void CrossHairHandler::Assist() {
  ShooterPlayerController* shooter = Player();
  ThirdPersonCamera* view = shooter ? shooter->View() : FindObjectOfType<ThirdPersonCamera>();
  if (!view) return;
  glm::vec2 now{view->yaw(), view->pitch()};
  GameObject* previous = target_.Get();
  target_ = nullptr;
  lookScale_ = 1.f;
  bool working = haveView_ && Time::deltaTime() > 0.f && !(shooter && shooter->IsDead()) && IsAssistEnabled();
  if (working) {
    Candidate candidate = FindTarget(*view, shooter);
    if (candidate.object) {
      AimAssistSettings settings = Settings();
      glm::vec2 angles = AimAssist::Angles(candidate.point - view->Pivot());
      glm::vec2 turn{0.f};
      if (candidate.object == previous)
        turn = {std::remainder(angles.x - targetAngles_.x, 360.f), angles.y - targetAngles_.y};
      // The player's look since the last frame is what the controller applied; keep only a share of it.
      glm::vec2 look{std::remainder(now.x - lastView_.x, 360.f), now.y - lastView_.y};
      lookScale_ = AimAssist::LookScale(candidate.miss, settings);
      glm::vec2 assisted = lastView_ + look * lookScale_ +
                           AimAssist::Follow(candidate.miss, turn, Time::deltaTime(), settings);
      view->SetYaw(std::remainder(assisted.x, 360.f));
      view->SetPitch(assisted.y);
      target_ = candidate.object;
      targetAngles_ = angles;
    }
  }
  lastView_ = {view->yaw(), view->pitch()};
  haveView_ = true;
}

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
  if (distance <= 1e-4f) return true;
  QueryFilter filter;
  if (shooter) {
    filter.layerMask = static_cast<uint32_t>(shooter->aimMask);
    filter.ignoreObject = &shooter->gameObject();
  }
  RaycastHit hit;
  if (!ShotResolver::Raycast(from, toPoint / distance, distance, filter, hit)) return true;
  // A hit on the enemy itself or one of its parts is the enemy seen.
  for (const GameObject* g = hit.gameObject.Get(); g; g = g->parent())
    if (g == candidate.object) return true;
  return false;
}

}  // namespace tps
