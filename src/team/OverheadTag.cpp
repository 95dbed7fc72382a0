#include "team/OverheadTag.h"

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiRect.h"

namespace tps {

TPS_REFLECT(OverheadTag, Behaviour) {
  type.Field("tag", &OverheadTag::tag)
      .Field("height", &OverheadTag::height)
      .Field("maxDistance", &OverheadTag::maxDistance);
}

void OverheadTag::LateUpdate() {
  UiRect* box = tag.Get();
  Camera* camera = Camera::Main();
  if (!box || !camera) return;
  const glm::vec3 head = transform().Position() + glm::vec3(0.f, height, 0.f);
  const glm::vec3 eye = camera->transform().Position();
  const float ahead = glm::dot(camera->transform().Forward(), head - eye);
  const bool shown = ahead > 0.1f && glm::length(head - eye) <= maxDistance;
  if (box->gameObject().activeSelf() != shown) box->gameObject().SetActive(shown);
  if (!shown) return;
  const glm::vec3 viewport = camera->WorldToViewportPoint(head);
  // Viewport y runs down the screen, anchors up it.
  const glm::vec2 anchor{viewport.x, 1.f - viewport.y};
  box->anchorMin = box->anchorMax = anchor;
}

}  // namespace tps
