#pragma once
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace tps {

class CanvasGroup;
class UiRect;

/// One on-screen damage direction indicator: it fades in, stays for five whole-second ticks, fades out
/// and removes itself, in scaled time; every frame, even while the game is stopped, it turns toward
/// where its source is (or was last seen).
class DamageIndicator : public Behaviour {
  TPS_TYPE(DamageIndicator)
 public:
  static constexpr float MaxTimer = 5.0f;
  static constexpr float kFadeInPerSecond = 4;
  static constexpr float kFadeOutPerSecond = 2;

  float timer = MaxTimer;
  GameObjectRef Target;
  GameObjectRef Player;
  /// The last known position of the source and the working rotation.
  glm::quat tRot{1.f, 0.f, 0.f, 0.f};
  glm::vec3 tPos{0.f};

  /// Takes the source, the player and the removal action; starts turning and the visibility.
  void Register(GameObject* target, GameObject* player, std::function<void()> unRegister);
  /// A new hit from the same source: full visibility again, from the fade-in.
  void Restart();
  /// Starts the visibility routine again, stopping the running one.
  void StartTimer();
  Routine CountDown();
  Routine RotateToTheTarget();

  /// The roll about the screen's normal, degrees counter-clockwise: the player's heading less the
  /// compass heading of the direction from the source to the player. `tRot` keeps its last value when
  /// the two stand on one vertical line.
  static float RollDegrees(const glm::vec3& source, const glm::vec3& player, float playerHeading);
  CanvasGroup& Group();
  UiRect& Rect();

 private:
  void Turn();

  RoutineHandle IE_CountDown;
  std::function<void()> unRegister;
  Ref<CanvasGroup> group_;
  Ref<UiRect> rect_;
};

}  // namespace tps
