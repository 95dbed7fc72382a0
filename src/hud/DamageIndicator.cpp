#include "hud/DamageIndicator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiRect.h"

namespace tps {

TPS_REFLECT(DamageIndicator, Behaviour) {
  using S = DamageIndicator;
  type.Field("timer", &S::timer)
      .Field("Target", &S::Target)
      .Field("Player", &S::Player)
      .Field("tPos", &S::tPos)
      .Operation("Restart", &S::Restart)
      .Operation("StartTimer", &S::StartTimer);
}

void DamageIndicator::Register(GameObject* target, GameObject* player, std::function<void()> remove) {
  Target = target;
  Player = player;
  unRegister = std::move(remove);
  if (target) tPos = target->transform.Position();
  Rect();
  StartRoutine(RotateToTheTarget());
  StartTimer();
}

void DamageIndicator::Restart() {
  timer = MaxTimer;
  StartTimer();
}

void DamageIndicator::StartTimer() {
  if (IE_CountDown) StopRoutine(IE_CountDown);
  IE_CountDown = StartRoutine(CountDown());
}

CanvasGroup& DamageIndicator::Group() {
  if (!group_) {
    group_ = gameObject().GetComponent<CanvasGroup>();
    if (!group_) group_ = gameObject().AddComponent<CanvasGroup>();
  }
  return *group_;
}

UiRect& DamageIndicator::Rect() {
  if (!rect_) {
    rect_ = gameObject().GetComponent<UiRect>();
    if (!rect_) rect_ = gameObject().AddComponent<UiRect>();
  }
  return *rect_;
}

Routine DamageIndicator::CountDown() {
  // Waits are scaled: a stopped game holds the indicator where it is.
  while (Group().alpha < 1) {
    Group().alpha = std::min(1.f, Group().alpha + kFadeInPerSecond * Time::deltaTime());
    co_await NextFrame();
  }
  while (timer > 0) {
    timer -= 1;
    co_await WaitSeconds(1);
  }
  while (Group().alpha > 0) {
    Group().alpha = std::max(0.f, Group().alpha - kFadeOutPerSecond * Time::deltaTime());
    co_await NextFrame();
  }
  if (unRegister) unRegister();
  Destroy(&gameObject());
}

Routine DamageIndicator::RotateToTheTarget() {
  // Frames, not seconds: it turns while the game is stopped, and ends once the behaviour is disabled.
  while (enabled()) {
    Turn();
    co_await NextFrame();
  }
}

float DamageIndicator::RollDegrees(const glm::vec3& source, const glm::vec3& player, float playerHeading) {
  const glm::vec3 d = player - source;
  const float compass = glm::degrees(std::atan2(d.x, d.z));
  return playerHeading - compass;
}

void DamageIndicator::Turn() {
  if (GameObject* source = Target.Get()) tPos = source->transform.Position();
  const GameObject* player = Player.Get();
  if (!player) return;
  const glm::vec3 at = player->transform.Position();
  const glm::vec3 d = at - tPos;
  if (d.x * d.x + d.z * d.z > 1e-12f) {
    // The yaw of the direction from the source, reversed onto the screen's axis (its pitch drops out).
    const float compass = std::atan2(d.x, d.z);
    tRot = glm::angleAxis(-compass, glm::vec3(0.f, 0.f, 1.f));
  }
  // The heading about the vertical axis, measured as the compass above (Euler y stops at a quarter turn).
  const glm::vec3 forward = player->transform.Forward();
  const float heading = glm::degrees(std::atan2(forward.x, forward.z));
  transform().localRotation = tRot * glm::angleAxis(glm::radians(heading), glm::vec3(0.f, 0.f, 1.f));
}

}  // namespace tps
