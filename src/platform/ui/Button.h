#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/UiSelectable.h"

namespace tps {

/// A button: a tap calls its onClick bindings (see UiBindings) and then the listeners code added.
/// While a pointer holds it, its target graphic takes the pressed tint.
class Button : public UiSelectable {
  TPS_TYPE(Button)
 public:
  std::vector<GameObjectRef> onClickTargets;
  std::vector<std::string> onClickOperations;
  std::vector<std::string> onClickArguments;

  /// What a tap does: nothing when the button is not interactable (itself or through a canvas group),
  /// its object is inactive, it is disabled, or its canvas is switched off; otherwise every binding in
  /// order, then the listeners.
  void Press();
  /// Taps that did something.
  int clickCount() const { return clickCount_; }
  /// A call made on every tap after the bindings. Listeners belong to this button only (copies do not
  /// get them) and are not saved.
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  /// Drops the listeners code added.
  void RemoveAllListeners() { listeners_.clear(); }

  void OnPointerClick(const UiPointerEvent& event) override;
  void IgnoreWrite(int) {}

 private:
  std::vector<std::function<void()>> listeners_;
  int clickCount_ = 0;
};

}  // namespace tps
