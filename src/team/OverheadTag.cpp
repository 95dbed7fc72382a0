/*
 * Places a fighter's tag once a frame, in LateUpdate. The head point is first tested for depth and
 * distance, then projected, and Placement decides from the projected point whether the tag may
 * show. Placement relies on Measure, which caches the tag's size and the readouts' boxes so that
 * the UI layout is built only when something is still unmeasured.
 */
#include "team/OverheadTag.h"

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"
#include "team/OverheadTagKeepOut.h"

namespace tps {

TPS_REFLECT(OverheadTag, Behaviour) {
  type.Field("tag", &OverheadTag::tag)
      .Field("height", &OverheadTag::height)
      .Field("maxDistance", &OverheadTag::maxDistance);
}

// `tag` must be set: LateUpdate checks it before this is reached. The readouts are collected once,
// hidden ones included, so one created later is not kept clear of.
void OverheadTag::Measure(glm::vec2 screen) {
  if (!zonesFound_) {
    for (OverheadTagKeepOut* readout : FindObjectsOfType<OverheadTagKeepOut>(true))
      zones_.push_back({&readout->gameObject(), {}, false});
    zonesFound_ = true;
  }
  // `screen_` starts at -1, so the first call takes this branch too. A new size makes each cached
  // box stale.
  if (screen != screen_) {
    for (Zone& zone : zones_) zone.measured = false;
    tagSize_ = glm::vec2(0.f);
    screen_ = screen;
  }
  // Only what is active now counts as pending; a hidden readout waits until it shows, without
  // forcing a layout build every frame.
  bool pending = tagSize_.x <= 0.f && tag.Get()->gameObject().activeInHierarchy();
  for (const Zone& zone : zones_)
    if (!zone.measured && zone.readout.Get() && zone.readout.Get()->activeInHierarchy()) pending = true;
  if (!pending) return;
  const UiLayout layout = UiLayout::Build(screen);
  if (tagSize_.x <= 0.f)
    if (const UiNode* node = layout.Find(tag.Get()->gameObject())) tagSize_ = node->rect.size();
  for (Zone& zone : zones_) {
    if (zone.measured || !zone.readout.Get()) continue;
    if (const UiNode* node = layout.Find(*zone.readout.Get())) {
      zone.rect = node->rect;
      zone.measured = true;
    }
  }
}

OverheadTag::Place OverheadTag::Placement(glm::vec2 anchorPoint) {
  const glm::vec2 screen = Ui::ScreenSize();
  Measure(screen);
  const glm::vec2 pivot = tag.Get()->pivot;
  // Screen y runs down while the pivot's y runs up, hence 1 - pivot.y. A 100 by 20 box with pivot
  // (0.5, 0) on point (400, 300) starts at (350, 280) and ends at y 300, just above the point.
  const UiScreenRect placed{anchorPoint.x - tagSize_.x * pivot.x,
                            anchorPoint.y - tagSize_.y * (1.f - pivot.y), tagSize_.x, tagSize_.y};
  const UiScreenRect onScreen = placed.Intersect({0.f, 0.f, screen.x, screen.y});
  // An unmeasured tag has size zero and must not count as off the screen: it has to be shown once
  // before Measure can read its size.
  if (tagSize_.x > 0.f && (onScreen.width <= 0.f || onScreen.height <= 0.f)) return Place::OffScreen;
  for (const Zone& zone : zones_) {
    const GameObject* readout = zone.readout.Get();
    if (!zone.measured || !readout || !readout->activeInHierarchy()) continue;
    const UiScreenRect overlap = placed.Intersect(zone.rect);
    if (overlap.width > 0.f && overlap.height > 0.f) return Place::OverReadout;
  }
  return Place::Clear;
}

void OverheadTag::LateUpdate() {
  UiRect* box = tag.Get();
  Camera* camera = Camera::Main();
  if (!box || !camera) return;
  const glm::vec3 head = transform().Position() + glm::vec3(0.f, height, 0.f);
  const glm::vec3 eye = camera->transform().Position();
  // Distance along the camera's view direction; zero or negative means the head is beside or
  // behind the eye, where a projected point would be meaningless.
  const float ahead = glm::dot(camera->transform().Forward(), head - eye);
  bool shown = ahead > 0.1f && glm::length(head - eye) <= maxDistance;
  glm::vec3 viewport{0.f};
  if (shown) {
    viewport = camera->WorldToViewportPoint(head);
    // A name over the ammo readout or a button would hide what the player reads there; one wholly
    // off the screen has nothing to show.
    shown = Placement(glm::vec2(viewport) * Ui::ScreenSize()) == Place::Clear;
  }
  if (box->gameObject().activeSelf() != shown) box->gameObject().SetActive(shown);
  if (!shown) return;
  // Viewport y runs down the screen, anchors up it.
  const glm::vec2 anchor{viewport.x, 1.f - viewport.y};
  box->anchorMin = box->anchorMax = anchor;
}

}  // namespace tps
