#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace tps {

class Button;
class Image;

/// While its object is active (a dialog, a tutorial hint), the objects and buttons behind it are off;
/// on activation each of `flagImages` shows the sprite of the same place in `flagsSprites`.
class ToEnableOrDisableInteractionScript : public Behaviour {
  TPS_TYPE(ToEnableOrDisableInteractionScript)
 public:
  std::vector<Ref<Image>> flagImages;
  std::vector<SpriteRef> flagsSprites;
  std::vector<GameObjectRef> objToDisable;
  std::vector<Ref<Button>> btnToDisable;

  void OnEnable() override;
  void OnDisable() override;
  /// Switches off the animation controller on the same object.
  void ToSetAnimator();

 private:
  void SetInteraction(bool on);
};

}  // namespace tps
