/*
 * Turns one finger's drag into a walk vector. A press stores the origin, drags are measured from
 * it into value_, and lifting that finger, disabling or Release sets it back to zero. AddTo hands
 * the value to the actions, while OnLayout uses it to draw the knob. The finger_ id decides which
 * events count, so a second finger changes nothing until the first lets go.
 */
#include "platform/input/TouchJoystick.h"

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/UiNode.h"
#include "platform/ui/UiRect.h"

namespace tps {

TPS_REFLECT(TouchJoystick, UiBehaviour) {
  type.Field("radius", &TouchJoystick::radius);
  type.Field("restPosition", &TouchJoystick::restPosition);
  type.Field("runThreshold", &TouchJoystick::runThreshold);
  type.Property("value", &TouchJoystick::value);
  type.Property("isHeld", &TouchJoystick::isHeld);
  type.Operation("Release", &TouchJoystick::Release);
}

void TouchJoystick::OnPointerDown(const UiPointerEvent& event) {
  if (isHeld()) return;
  finger_ = event.pointerId;
  origin_ = event.position;
  value_ = glm::vec2(0.f);
}

void TouchJoystick::OnDrag(const UiPointerEvent& event) {
  if (event.pointerId == finger_) Follow(event);
}

void TouchJoystick::OnPointerUp(const UiPointerEvent& event) {
  if (event.pointerId == finger_) Release();
}

void TouchJoystick::OnDisable() {
  Release();
}

void TouchJoystick::Release() {
  finger_ = kNoFinger;
  value_ = glm::vec2(0.f);
}

void TouchJoystick::Follow(const UiPointerEvent& event) {
  // Positions are in screen points but radius is in canvas units: with radius 110 and scale 2, a
  // full push takes 220 points and a 110-point drag gives 0.5.
  const float reach = radius * event.scale;
  if (reach <= 0.f) return;
  glm::vec2 offset = (event.position - origin_) / reach;
  if (glm::length(offset) > 1.f) offset = glm::normalize(offset);
  value_ = {offset.x, -offset.y};  // the screen's y runs down, forward is up
}

void TouchJoystick::AddTo(ShooterActions& a) const {
  a.move += value_;
  // Without the isHeld() test, a runThreshold of 0 would make a released stick run.
  a.run = a.run || (isHeld() && glm::length(value_) >= runThreshold);
}

void TouchJoystick::OnLayout(const UiNode& node) {
  const float scale = node.canvasScale > 0.f ? node.canvasScale : 1.f;
  // The base's place in canvas units from the zone's lower left.
  const glm::vec2 base =
      isHeld() ? glm::vec2(origin_.x - node.rect.x, node.rect.y + node.rect.height - origin_.y) / scale
               : restPosition;
  auto place = [](GameObject* child, glm::vec2 at, float size) {
    if (UiRect* rect = child ? child->GetComponent<UiRect>() : nullptr)
      rect->SetFixed({0.f, 0.f}, at, {size, size});
  };
  GameObject& self = gameObject();
  place(self.Find("Base"), base, radius * 2.f);
  // Canvas y runs up, as in value_, so the knob's offset needs no flip.
  place(self.Find("Knob"), base + value_ * radius, radius * 0.9f);
}

}  // namespace tps
