/*
 * Blocks a set of objects and buttons while its own object is enabled and releases them when it is
 * disabled, both through SetInteraction. Activation also puts sprites on the flag images, matched
 * by index.
 */
#include "utilities/ToEnableOrDisableInteractionScript.h"

#include "platform/animation/Animator.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace tps {

TPS_REFLECT(ToEnableOrDisableInteractionScript, Behaviour) {
  using S = ToEnableOrDisableInteractionScript;
  type.Field("flagImages", &S::flagImages)
      .Field("flagsSprites", &S::flagsSprites)
      .Field("objToDisable", &S::objToDisable)
      .Field("btnToDisable", &S::btnToDisable)
      .Operation("ToSetAnimator", &S::ToSetAnimator);
}

void ToEnableOrDisableInteractionScript::OnEnable() {
  SetInteraction(false);
  if (flagsSprites.size() < flagImages.size())
    Log::Error("ToEnableOrDisableInteractionScript: " + gameObject().Path() + " has " +
               std::to_string(flagImages.size()) + " flagImages but only " +
               std::to_string(flagsSprites.size()) +
               " flagsSprites; the images past the sprites keep theirs (give every image a sprite)");
  // The shorter list sets the end: with 5 images and 3 sprites, images 0 to 2 change and 3 and 4
  // are left alone.
  for (size_t i = 0; i < flagImages.size() && i < flagsSprites.size(); ++i)
    if (Image* image = flagImages[i].Get()) image->overrideSprite = flagsSprites[i];
}

// No earlier state is remembered: whatever is listed comes on, even if it was off before the
// activation.
void ToEnableOrDisableInteractionScript::OnDisable() {
  SetInteraction(true);
}

// Objects are switched as a whole, while buttons only change `interactable`; empty references are
// skipped.
void ToEnableOrDisableInteractionScript::SetInteraction(bool on) {
  for (GameObjectRef& object : objToDisable)
    if (GameObject* target = object.Get()) target->SetActive(on);
  for (Ref<Button>& button : btnToDisable)
    if (Button* target = button.Get()) target->interactable = on;
}

// Nothing in this class enables the Animator again, so it stays off through later activations
// until other code does.
void ToEnableOrDisableInteractionScript::ToSetAnimator() {
  if (auto* animator = gameObject().GetComponent<Animator>()) animator->SetEnabled(false);
}

}  // namespace tps
