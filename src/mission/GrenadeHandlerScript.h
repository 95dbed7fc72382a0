#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace tps {

class Button;
class Image;
class Label;

/// The grenade button of the HUD: three throws a mission, each followed by a 10 s cooldown in real time
/// (it runs on while the game is stopped or slowed). It keeps its own count beside the kit's thrower
/// and throws nothing itself.
class GrenadeHandlerScript : public Behaviour {
  TPS_TYPE(GrenadeHandlerScript)
 public:
  int grenadeCounter = 5;
  Ref<Button> btnGrenade;
  /// The cooldown fill.
  Ref<Image> filler;
  Ref<Label> grenadeCounterTM;
  GameObjectRef grenadeBlocker;

  static constexpr int kGrenadesPerMission = 3;
  static constexpr double kCooldownStepSeconds = 0.05;
  static constexpr int kCooldownSteps = 200;

  void Awake() override;
  void OnEnable() override;
  void OnGrenadeClick();
  Routine GrenadeProgression();
};

}  // namespace tps
