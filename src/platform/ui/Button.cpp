#include "platform/ui/Button.h"

#include <exception>

#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/UiBindings.h"

namespace tps {

TPS_REFLECT(Button, UiSelectable) {
  type.Field("onClickTargets", &Button::onClickTargets);
  type.Field("onClickOperations", &Button::onClickOperations);
  type.Field("onClickArguments", &Button::onClickArguments);
  type.Property("clickCount", &Button::clickCount, &Button::IgnoreWrite);
  type.Operation("Press", &Button::Press);
}

void Button::Press() {
  if (!CanBeUsed()) return;
  ++clickCount_;
  Ref<Button> self(this);
  UiBindings::Invoke(*this, "onClick", onClickTargets, onClickOperations, onClickArguments);
  // A binding may have destroyed the button.
  if (!self) return;
  std::vector<std::function<void()>> listeners = listeners_;
  for (auto& listener : listeners) {
    try {
      listener();
    } catch (const std::exception& e) {
      World::Current().ReportError(this, e.what(), "an onClick listener");
    }
  }
}

void Button::OnPointerClick(const UiPointerEvent&) {
  Press();
}

}  // namespace tps
