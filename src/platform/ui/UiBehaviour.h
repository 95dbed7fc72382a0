#pragma once
#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/ui/UiPointerEvent.h"

namespace tps {

class UiPainter;
struct UiNode;

/// `c` as a T when its reflected type is one: a pointer walk, cheaper than dynamic_cast.
template <class T>
T* UiCast(Component* c) {
  return c && c->Type().IsA(T::StaticType()) ? static_cast<T*>(c) : nullptr;
}
template <class T>
const T* UiCast(const Component* c) {
  return c && c->Type().IsA(T::StaticType()) ? static_cast<const T*>(c) : nullptr;
}

/// Base of the widgets: what layout, drawing and the pointer ask of a component on a canvas. Every
/// hook has a do-nothing default; widgets take the ones they need.
class UiBehaviour : public Behaviour {
  TPS_TYPE(UiBehaviour)
 public:
  /// Draws for the laid-out object. `tint` is what a button or other selectable multiplies its target
  /// graphic by (white otherwise).
  virtual void Draw(UiPainter& /*painter*/, const UiNode& /*node*/, const Color& /*tint*/) const {}
  /// True when a touch on the object's rectangle lands on this object.
  virtual bool IsRaycastTarget() const { return false; }
  /// Layout reached the object (before its children): a widget may place its children here.
  virtual void OnLayout(const UiNode& /*node*/) { layoutHookless_ = true; }
  /// Its class keeps the do-nothing layout hook (known once layout has reached it): the every-frame
  /// pass of a headless run need not lay out its way to it.
  bool layoutHookless() const { return layoutHookless_; }
  /// Its children are drawn and touched only inside its rectangle (scroll views).
  virtual bool ClipsChildren() const { return false; }

  /// Takes presses and clicks (buttons, fields, drop-downs, sliders).
  virtual bool HandlesPress() const { return false; }
  /// Takes drags (sliders, scroll views).
  virtual bool HandlesDrag() const { return false; }
  /// A wide area laid over other canvases (the touch controls' look area and stick zone) that lets a
  /// button drawn under it take the touches on that button.
  virtual bool YieldsToButtonsBelow() const { return false; }
  virtual void OnPointerDown(const UiPointerEvent& /*event*/) {}
  /// The pointer that went down here came up (anywhere) or was taken by a drag.
  virtual void OnPointerUp(const UiPointerEvent& /*event*/) {}
  /// The pointer went down and up on this object without dragging.
  virtual void OnPointerClick(const UiPointerEvent& /*event*/) {}
  /// The pressing pointer moved off (false) or back onto (true) the object.
  virtual void OnPointerInside(bool /*inside*/) {}
  virtual void OnBeginDrag(const UiPointerEvent& /*event*/) {}
  virtual void OnDrag(const UiPointerEvent& /*event*/) {}
  virtual void OnEndDrag(const UiPointerEvent& /*event*/) {}
  /// Mouse wheel over the object, y up.
  virtual void OnScroll(glm::vec2 /*delta*/) {}

  /// Something drawn over every canvas (an open drop-down list) that takes touches first.
  virtual bool HasOverlay() const { return false; }
  virtual void DrawOverlay(UiPainter& /*painter*/, const UiNode& /*node*/) const {}
  /// A touch inside the overlay's rectangle lands on it.
  virtual bool OverlayContains(const UiNode& /*node*/, glm::vec2 /*point*/) const { return false; }
  /// A click while the overlay shows, at `point`, inside or outside it (outside usually closes it).
  virtual void OnOverlayClick(const UiNode& /*node*/, glm::vec2 /*point*/) {}

 private:
  bool layoutHookless_ = false;
};

}  // namespace tps
