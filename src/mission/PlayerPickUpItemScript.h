#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace tps {

class Image;

/// An item the player collects by standing in its zone and holding the hold button until the bar is
/// full. Collecting it makes its level (`killBasedLevel`, index 6 unless set) kill-based, shows the HUD icon
/// and a pop-up message; the pick-up then switches itself off for good.
class PlayerPickUpItemScript : public Behaviour {
  TPS_TYPE(PlayerPickUpItemScript)
 public:
  GameObjectRef objToPick;
  bool isComplete = false;
  bool isPress = false;
  bool isTap = false;
  /// The hold bar.
  Ref<Image> filler;
  GameObjectRef btnPressButton;
  GameObjectRef effect;
  GameObjectRef bombIcon;
  std::string messageOnPickup;
  /// The level (index) that collecting makes kill-based: the level the pick-up stands in.
  int killBasedLevel = kKillBasedLevel;

  /// The bar grows in steps of this many scaled seconds of holding; a shorter tap adds nothing.
  static constexpr double kStepSeconds = 0.15;
  /// Steps of holding that fill the bar: 2.4 s, at any frame rate.
  static constexpr int kStepsToFill = 16;
  static constexpr int kKillBasedLevel = 6;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Update() override;

  void OnButtonDown();
  void OnButtonUp();
  /// The fill while the button is held: one step for every kStepSeconds held, collecting when full.
  Routine ManagingProgressBar();

 private:
  void ShowHold(bool shown);
  void SetFill(float amount);
  void Collect();

  RoutineHandle filling_;
};

}  // namespace tps
