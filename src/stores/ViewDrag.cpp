/*
 * Turns a press and drag into a sideways move of the object. A press stores the screen point and
 * the object's position, and each held frame measures the whole drag from that press, so rounding
 * does not build up between frames.
 */
#include "stores/ViewDrag.h"

#include "platform/input/Input.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/Camera.h"

namespace tps {

TPS_REFLECT(ViewDrag, Behaviour) {
  type.Field("hit_position", &ViewDrag::hit_position);
  type.Field("current_position", &ViewDrag::current_position);
  type.Field("camera_position", &ViewDrag::camera_position);
  type.Field("posOffset", &ViewDrag::posOffset);
  type.Field("maxlimit", &ViewDrag::maxlimit);
  type.Field("minLimit", &ViewDrag::minLimit);
  type.Operation("LeftMouseDrag", &ViewDrag::LeftMouseDrag);
}

namespace {

// Without a camera (a bare test scene) screen points are taken as world points.
glm::vec3 ToWorld(const glm::vec3& screen) {
  Camera* camera = Camera::Main();
  return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

}  // namespace

void ViewDrag::Update() {
  if (Input::PointerPressed()) {
    glm::vec2 p = Input::PointerPosition();
    hit_position = glm::vec3(p, 0.f);
    camera_position = transform().Position();
  }
  if (Input::PointerHeld()) {
    glm::vec2 p = Input::PointerPosition();
    current_position = glm::vec3(p, 0.f);
    LeftMouseDrag();
  }
}

void ViewDrag::LeftMouseDrag() {
  hit_position.z = camera_position.y;
  current_position.z = camera_position.y;
  // Both points go through the same camera in the same frame, so a pan of that camera since the
  // press cancels out.
  glm::vec3 delta = ToWorld(current_position) - ToWorld(hit_position);
  glm::vec3 candidate = camera_position + delta;
  glm::vec3 target(candidate.x, posOffset.y, posOffset.z);
  // With rest x 0 and the default limits, x must lie strictly between -50 and 30.
  if (posOffset.x < target.x + maxlimit && posOffset.x > target.x + minLimit) transform().SetPosition(target);
}

}  // namespace tps
