/*
 * Sums one finger's drags into a look that lasts for a single frame. OnDrag stamps the sum with
 * its frame and look() gives zero in other frames, so nothing has to clear it in between.
 */
#include "platform/input/TouchLookArea.h"

#include "platform/input/Input.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(TouchLookArea, UiBehaviour) {
  type.Field("sensitivity", &TouchLookArea::sensitivity);
  type.Property("isHeld", &TouchLookArea::isHeld);
  type.Property("look", &TouchLookArea::look);
  type.Operation("Release", &TouchLookArea::Release);
}

glm::vec2 TouchLookArea::look() const {
  return frame_ == Input::FrameIndex() ? look_ : glm::vec2(0.f);
}

void TouchLookArea::Release() {
  finger_ = kNoFinger;
  look_ = glm::vec2(0.f);
}

void TouchLookArea::AddTo(ShooterActions& a) const {
  a.look += look();
}

void TouchLookArea::OnPointerDown(const UiPointerEvent& event) {
  if (!isHeld()) finger_ = event.pointerId;
}

void TouchLookArea::OnDrag(const UiPointerEvent& event) {
  if (event.pointerId != finger_) return;
  // The first drag of a frame starts afresh and later ones add up: deltas of 3 and 4 at
  // sensitivity 1 give 7.
  if (frame_ != Input::FrameIndex()) {
    frame_ = Input::FrameIndex();
    look_ = glm::vec2(0.f);
  }
  look_ += event.delta * sensitivity;
}

void TouchLookArea::OnPointerUp(const UiPointerEvent& event) {
  // look_ is kept, so movement from earlier in this frame still counts.
  if (event.pointerId == finger_) finger_ = kNoFinger;
}

void TouchLookArea::OnDisable() {
  Release();
}

}  // namespace tps
