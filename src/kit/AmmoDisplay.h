#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Image;
class Label;
class ShooterPlayerController;
class ShooterWeapon;

/// The HUD's ammunition readout for the weapon in a character's hands: the rounds in the magazine
/// over its size (and the reserve when it is not endless), "AUTO" or "SEMI" for how the trigger
/// fires, and while a reload runs a "RELOADING" object with a bar filling over the reload.
class AmmoDisplay : public Behaviour {
  TPS_TYPE(AmmoDisplay)
 public:
  /// The character whose weapon is shown; none: the scene's first player controller.
  Ref<ShooterPlayerController> controller;
  Ref<Label> ammoText;
  Ref<Label> modeText;
  /// Shown while reloading; `reloadFill` fills from 0 to 1 over the reload.
  GameObjectRef reloading;
  Ref<Image> reloadFill;

  /// What the readout shows for a weapon: "12 / 12", "30 / 30  +90", "0 / 6".
  static std::string AmmoText(const ShooterWeapon& weapon);
  static const char* ModeText(const ShooterWeapon& weapon);

  void LateUpdate() override;

 private:
  ShooterPlayerController* Controller();
  Ref<ShooterPlayerController> found_;
};

}  // namespace tps
