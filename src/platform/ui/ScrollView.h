#pragma once
#include "platform/core/GameObject.h"
#include "platform/ui/UiBehaviour.h"

namespace tps {

/// A window onto a taller `content` object (its first child unless set) that the player drags up and
/// down. The content grows with its active children: stacked from the top with `spacing` between them
/// (each keeps its own height) when `stackChildren`, otherwise as tall as its lowest child reaches.
/// `verticalNormalizedPosition` is 1 at the top and 0 at the bottom. The view clips what it shows.
class ScrollView : public UiBehaviour {
  TPS_TYPE(ScrollView)
 public:
  GameObjectRef content;
  bool vertical = true;
  bool stackChildren = true;
  float spacing = 0.f;
  /// Space above the first and below the last child, in canvas units.
  float padding = 0.f;
  /// Canvas units one wheel step scrolls.
  float scrollSensitivity = 40.f;

  /// 1 at the top, 0 at the bottom.
  float verticalNormalizedPosition() const { return position_; }
  /// Kept within 0..1.
  void SetVerticalNormalizedPosition(float position);
  /// The content's height and the view's, in canvas units, as of the last layout.
  float contentHeight() const { return contentHeight_; }
  float viewportHeight() const { return viewportHeight_; }

  bool IsRaycastTarget() const override { return true; }
  bool ClipsChildren() const override { return true; }
  bool HandlesDrag() const override { return vertical; }
  void OnDrag(const UiPointerEvent& event) override;
  void OnScroll(glm::vec2 delta) override;
  void OnLayout(const UiNode& node) override;

 private:
  /// Moves the content by `units` (positive shows what lies further down).
  void ScrollBy(float units);
  GameObject* ContentObject() const;

  float position_ = 1.f;
  float contentHeight_ = 0.f;
  float viewportHeight_ = 0.f;
};

}  // namespace tps
