#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/UiSelectable.h"

namespace tps {

/// A choice of one option from a list. It shows the chosen option; a tap opens the list over every
/// canvas (below the drop-down, or above when there is no room), a tap on an option chooses it and any
/// tap closes it. A change of `value` calls onValueChanged with the new index.
class Dropdown : public UiSelectable {
  TPS_TYPE(Dropdown)
 public:
  std::vector<std::string> options;
  int fontSize = 24;
  Color textColor{0.1f, 0.1f, 0.12f, 1.f};
  Color listColor{0.96f, 0.96f, 0.97f, 1.f};
  Color highlightColor{0.75f, 0.85f, 1.f, 1.f};
  /// Height of one row of the open list in canvas units; 0 takes the drop-down's own height.
  float itemHeight = 0.f;
  std::vector<GameObjectRef> onValueChangedTargets;
  std::vector<std::string> onValueChangedOperations;
  std::vector<std::string> onValueChangedArguments;

  /// The chosen index, within the options (0 when there are none).
  int value() const;
  /// Chooses an option (kept within the list); notifies when it changes.
  void SetValue(int value);
  /// Chooses an option without calling the bindings.
  void SetValueWithoutNotify(int value);
  /// The chosen option's text, empty when there are none.
  std::string captionText() const;
  /// True while the list is open.
  bool isExpanded() const { return expanded_; }

  /// What a tap does: opens the list, or closes it when open.
  void Press();
  /// Opens the list (when it can be used and has options).
  void Show();
  /// Closes the list.
  void Hide();

  bool IsRaycastTarget() const override { return true; }
  void OnPointerClick(const UiPointerEvent& event) override;
  void OnDisable() override;
  void Draw(UiPainter& painter, const UiNode& node, const Color& tint) const override;
  bool HasOverlay() const override { return expanded_; }
  void DrawOverlay(UiPainter& painter, const UiNode& node) const override;
  bool OverlayContains(const UiNode& node, glm::vec2 point) const override;
  void OnOverlayClick(const UiNode& node, glm::vec2 point) override;

 private:
  int Constrain(int value) const;
  void Set(int value, bool notify);
  /// The open list's rectangle and one row's height on the screen.
  UiScreenRect ListRect(const UiNode& node, float& rowHeight) const;

  int value_ = 0;
  bool expanded_ = false;
};

}  // namespace tps
