#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/UiSelectable.h"

namespace tps {

/// A button: a tap calls its onClick bindings (see UiBindings) and then the listeners code added.
/// While a pointer holds it, its target graphic takes the pressed tint. Buttons held rather than tapped
/// (hold to collect) use the onPointerDown bindings, called when a finger goes down on it, and the
/// onPointerUp bindings, called once when that finger lets go or slides off it.
class Button : public UiSelectable {
  TPS_TYPE(Button)
 public:
  /// Said in the scene's toast when the button is tapped while it is not interactable ("Finish level 3
  /// first"): a locked button tells why it does nothing. Empty: it stays silent.
  std::string disabledMessage;
  std::vector<GameObjectRef> onClickTargets;
  std::vector<std::string> onClickOperations;
  std::vector<std::string> onClickArguments;
  std::vector<GameObjectRef> onPointerDownTargets;
  std::vector<std::string> onPointerDownOperations;
  std::vector<std::string> onPointerDownArguments;
  std::vector<GameObjectRef> onPointerUpTargets;
  std::vector<std::string> onPointerUpOperations;
  std::vector<std::string> onPointerUpArguments;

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

  /// A finger goes down on it and stays: the pressed tint and the onPointerDown bindings, under the
  /// same conditions as a tap.
  void PressDown();
  /// The finger that held it lets go over it: the onPointerUp bindings, then what a tap does.
  void Release();
  /// True from a press that could be used until its finger lets go or slides off.
  bool isHeld() const { return held_; }

  void OnPointerDown(const UiPointerEvent& event) override;
  void OnPointerUp(const UiPointerEvent& event) override;
  void OnPointerInside(bool inside) override;
  void OnPointerClick(const UiPointerEvent& event) override;
  void OnDisable() override;

 private:
  /// Calls the onPointerUp bindings once for the press that holds it.
  void LetGo();

  std::vector<std::function<void()>> listeners_;
  int clickCount_ = 0;
  bool held_ = false;
};

}  // namespace tps
