#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/UiRect.h"

namespace tps {
namespace {

struct RootCanvas {
  Canvas* canvas;
  size_t order;  // scene order, to keep equal sorting orders stable
};

// The outermost canvases below `object`; a canvas's own canvases belong to it.
void CollectCanvases(GameObject& object, std::vector<RootCanvas>& out) {
  if (!object.activeSelf()) return;
  if (Canvas* canvas = object.GetComponent<Canvas>()) {
    out.push_back({canvas, out.size()});
    return;
  }
  for (const auto& child : object.children()) CollectCanvases(*child, out);
}

}  // namespace

UiLayout UiLayout::Build(glm::vec2 screenSize) {
  UiLayout layout;
  layout.screenSize_ = screenSize;
  World* world = World::CurrentOrNull();
  if (!world) return layout;
  std::vector<RootCanvas> canvases;
  for (const auto& scene : world->Scenes())
    for (const auto& root : scene->roots())
      if (root->activeInHierarchy()) CollectCanvases(*root, canvases);
  std::stable_sort(canvases.begin(), canvases.end(), [](const RootCanvas& a, const RootCanvas& b) {
    return a.canvas->sortingOrder < b.canvas->sortingOrder;
  });
  for (const RootCanvas& root : canvases) {
    if (!root.canvas->enabled()) continue;
    float scale = root.canvas->ScaleFor(screenSize);
    CanvasRect whole{{0, 0}, screenSize / scale};
    CanvasGroup::Effect groups = CanvasGroup::Above(root.canvas->gameObject());
    State state{root.canvas,
                {0, 0, screenSize.x, screenSize.y},
                scale,
                {1, 1},
                groups.alpha,
                groups.interactable,
                groups.blocksRaycasts};
    layout.Visit(root.canvas->gameObject(), whole, state, true);
  }
  return layout;
}

UiScreenRect UiLayout::ToScreen(const CanvasRect& area, float canvasScale) const {
  glm::vec2 size = area.size() * canvasScale;
  return {area.min.x * canvasScale, screenSize_.y - area.max.y * canvasScale, size.x, size.y};
}

void UiLayout::Visit(GameObject& object, const CanvasRect& parentArea, State state, bool isRoot) {
  if (!object.activeSelf()) return;
  if (!isRoot)
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested && !nested->enabled()) return;

  UiRect* rect = object.GetComponent<UiRect>();
  CanvasRect area = isRoot || !rect ? parentArea : rect->PlaceIn(parentArea);
  glm::vec2 scale{object.transform.localScale.x, object.transform.localScale.y};
  if (!isRoot && scale != glm::vec2(1, 1)) {
    glm::vec2 pivot = rect ? rect->pivot : glm::vec2(0.5f);
    glm::vec2 at = area.min + area.size() * pivot;
    CanvasRect scaled{at + (area.min - at) * scale, at + (area.max - at) * scale};
    area = {glm::min(scaled.min, scaled.max), glm::max(scaled.min, scaled.max)};
    state.objectScale *= glm::abs(scale);
  }
  UiNode node;
  node.firstWidget = static_cast<uint32_t>(widgets_.size());
  for (const auto& c : object.components()) {
    if (auto* widget = UiCast<UiBehaviour>(c.get())) {
      if (widget->enabled()) widgets_.push_back(widget);
    } else if (auto* group = UiCast<CanvasGroup>(c.get()); group && group->enabled() && !isRoot) {
      // The root's groups were counted with the groups above it.
      if (group->ignoreParentGroups) state.alpha = 1, state.interactable = true, state.blocksRaycasts = true;
      state.alpha *= std::clamp(group->alpha, 0.f, 1.f);
      state.interactable = state.interactable && group->interactable;
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
  }
  node.widgetCount = static_cast<uint32_t>(widgets_.size()) - node.firstWidget;
  node.object = &object;
  node.canvas = state.canvas;
  node.area = area;
  node.rect = ToScreen(area, state.canvasScale);
  node.clip = state.clip;
  node.canvasScale = state.canvasScale;
  node.scale = state.canvasScale * state.objectScale.y;
  node.alpha = state.alpha;
  node.interactable = state.interactable;
  node.blocksRaycasts = state.blocksRaycasts;

  bool clips = false;
  size_t index = nodes_.size();
  nodes_.push_back(node);
  for (UiBehaviour* widget : Widgets(node)) {
    widget->OnLayout(node);
    clips = clips || widget->ClipsChildren();
    if (widget->HasOverlay()) overlays_.push_back({widget, index});
  }
  if (clips) state.clip = state.clip.Intersect(node.rect);
  for (const auto& child : object.children()) Visit(*child, area, state, false);
}

const UiNode* UiLayout::Find(const GameObject& object) const {
  for (const UiNode& node : nodes_)
    if (node.object == &object) return &node;
  return nullptr;
}

const UiNode* UiLayout::HitTest(glm::vec2 point) const {
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
    const UiNode& node = *it;
    if (!node.blocksRaycasts || !node.clip.Contains(point) || !node.rect.Contains(point)) continue;
    for (const UiBehaviour* widget : Widgets(node))
      if (widget->IsRaycastTarget()) return &node;
  }
  return nullptr;
}

const UiLayout::Overlay* UiLayout::OverlayAt(glm::vec2 point) const {
  for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
    if (it->owner->OverlayContains(nodes_[it->node], point)) return &*it;
  return nullptr;
}

}  // namespace tps
