/*
 * Finds a popup's label and schedules the popup's removal when it is enabled; text set while no
 * label is held is dropped.
 */
#include "hud/FloatingText.h"

#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Label.h"

namespace tps {

TPS_REFLECT(FloatingText, Behaviour) {
  using S = FloatingText;
  type.Field("animator", &S::animator).Field("damageText", &S::damageText).Operation("SetText", &S::SetText);
}

void FloatingText::OnEnable() {
  Animator* clip = animator.Get();
  // With no animator assigned the delay is 0.
  Destroy(&gameObject(), clip ? clip->currentClipLength() : 0.0);
  damageText = (clip ? clip->gameObject() : gameObject()).GetComponentInChildren<Label>(true);
}

void FloatingText::SetText(std::string text) {
  if (Label* label = damageText.Get()) label->text = std::move(text);
}

}  // namespace tps
