/*
 * Polls pad 0 every frame and presses the Button on the same object when the named pad button goes
 * down. One readiness test decides both whether the prompt shows and whether a press counts, so
 * the two agree.
 */
#include "platform/input/PadShortcut.h"

#include <optional>

#include "platform/device/Log.h"
#include "platform/input/GamepadCursor.h"
#include "platform/input/GamepadNames.h"
#include "platform/input/Input.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Button.h"

namespace tps {

TPS_REFLECT(PadShortcut, Behaviour) {
  type.Field("padButton", &PadShortcut::padButton);
  type.Field("prompt", &PadShortcut::prompt);
  type.Property("isReady", &PadShortcut::isReady);
}

bool PadShortcut::isReady() const {
  if (Input::GamepadCount() == 0 || GamepadCursor::Drives() || !isActiveAndEnabled()) return false;
  const Button* button = gameObject().GetComponent<Button>();
  return button && button->CanBeUsed();
}

void PadShortcut::Update() {
  const bool ready = isReady();
  if (GameObject* p = prompt.Get(); p && p->activeSelf() != ready) p->SetActive(ready);
  if (!ready) return;
  const std::optional<GamepadButton> padKey = GamepadButtonNamed(padButton);
  if (!padKey) {
    // The name is looked up again every ready frame, so this flag keeps a bad name to one log line
    // per component.
    if (!warned_) {
      warned_ = true;
      Log::Error(gameObject().Path() + " (PadShortcut): \"" + padButton +
                 "\" is not a pad button (a b x y back start, dpad up|down|left|right, left shoulder, "
                 "right shoulder, left stick, right stick); the shortcut does nothing");
    }
    return;
  }
  // isReady() found a Button on this object earlier in this call, so the pointer is used without
  // another null test.
  if (Input::GetGamepadButtonDown(0, *padKey)) gameObject().GetComponent<Button>()->Press();
}

void PadShortcut::OnDisable() {
  if (GameObject* p = prompt.Get()) p->SetActive(false);
}

}  // namespace tps
