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
#include "platform/window/Screen.h"

namespace tps {
namespace {

// Where an object sits in its world: its scene's place, then its place among its siblings from the
// root down. Root canvases are never inside one another, so these order them as a walk of the scenes
// would meet them.
struct RootCanvas {
  Canvas* canvas;
  // Half-open range of this canvas's path in Scratch::keys. Offsets are kept rather than pointers
  // because keys may reallocate while later canvases are added.
  uint32_t keyStart;
  uint32_t keyEnd;
};

struct Scratch {
  std::vector<RootCanvas> canvases;
  std::vector<uint32_t> keys;
};

// One instance serves every UiLayout, so even a layout built for a single query reuses the
// buffers.
Scratch& TheScratch() {
  static Scratch scratch;
  return scratch;
}

// An object missing from the list gets list.size(), which sorts it after all the listed ones.
uint32_t IndexIn(const std::vector<std::unique_ptr<GameObject>>& list, const GameObject& object) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &object) return static_cast<uint32_t>(i);
  return static_cast<uint32_t>(list.size());
}

// The outermost canvases of the world's loaded scenes that are active; a canvas's own canvases belong
// to it. Walks up from each canvas rather than down from every root.
void CollectCanvases(const World& world, Scratch& scratch) {
  scratch.canvases.clear();
  scratch.keys.clear();
  const auto& scenes = world.Scenes();
  for (Canvas* canvas : Canvas::All()) {
    if (!canvas->HasGameObject()) continue;
    GameObject& object = canvas->gameObject();
    // An object's first canvas stands for it.
    if (object.GetComponent<Canvas>() != canvas || !object.activeInHierarchy()) continue;
    bool nested = false;
    // A switched-off canvas above counts too, so disabling an outer canvas does not turn its inner
    // ones into roots.
    for (const GameObject* up = object.parent(); up && !nested; up = up->parent())
      nested = up->GetComponent<Canvas>() != nullptr;
    if (nested) continue;
    const Scene* scene = object.scene();
    uint32_t sceneIndex = 0;
    while (sceneIndex < scenes.size() && scenes[sceneIndex].get() != scene) ++sceneIndex;
    // The canvas's scene is not among the world's scenes, so it has no place in the order and is
    // left out.
    if (sceneIndex == scenes.size()) continue;
    // The path is gathered leaf first, then turned round.
    auto start = static_cast<uint32_t>(scratch.keys.size());
    // For the third child of the second root in scene 0 this pushes 2, 1, 0, which the reversal
    // turns into 0, 1, 2.
    for (const GameObject* at = &object; at; at = at->parent())
      scratch.keys.push_back(at->parent() ? IndexIn(at->parent()->children(), *at)
                                          : IndexIn(scene->roots(), *at));
    scratch.keys.push_back(sceneIndex);
    std::reverse(scratch.keys.begin() + start, scratch.keys.end());
    scratch.canvases.push_back({canvas, start, static_cast<uint32_t>(scratch.keys.size())});
  }
  const std::vector<uint32_t>& keys = scratch.keys;
  // Paths break ties between equal sorting orders: 0, 1, 2 comes before 0, 2 because the first
  // difference decides.
  std::sort(scratch.canvases.begin(), scratch.canvases.end(),
            [&keys](const RootCanvas& a, const RootCanvas& b) {
              if (a.canvas->sortingOrder != b.canvas->sortingOrder)
                return a.canvas->sortingOrder < b.canvas->sortingOrder;
              return std::lexicographical_compare(keys.begin() + a.keyStart, keys.begin() + a.keyEnd,
                                                  keys.begin() + b.keyStart, keys.begin() + b.keyEnd);
            });
}

}  // namespace

UiLayout UiLayout::Build(glm::vec2 screenSize) {
  UiLayout layout;
  layout.Rebuild(screenSize);
  return layout;
}

void UiLayout::Rebuild(glm::vec2 screenSize) {
  onlyHookPaths_ = false;
  LayOutCanvases(screenSize);
}

void UiLayout::RunLayoutHooks(glm::vec2 screenSize) {
  World* world = World::CurrentOrNull();
  if (!world) {
    Rebuild(screenSize);
    return;
  }
  if (world->structureVersion() != hookPathsVersion_) {
    // The way to the widgets with a hook is found again by a walk of the canvases that lays nothing
    // out (a whole layout pass costs some twenty times as much, and objects come and go often).
    // The canvases on the way are kept in draw order too (their sorting order is set as they are made).
    hookPaths_.clear();
    hookCanvases_.clear();
    Scratch& scratch = TheScratch();
    CollectCanvases(*world, scratch);
    for (const RootCanvas& root : scratch.canvases)
      if (root.canvas->enabled() && FindHookPaths(root.canvas->gameObject(), true))
        hookCanvases_.push_back(root.canvas);
    std::sort(hookPaths_.begin(), hookPaths_.end());
    hookPathsVersion_ = world->structureVersion();
  }
  onlyHookPaths_ = true;
  LayOutCanvases(screenSize);
  onlyHookPaths_ = false;
}

bool UiLayout::FindHookPaths(const GameObject& object, bool isRoot) {
  if (!object.activeSelf()) return false;
  if (!isRoot)
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested && !nested->enabled()) return false;
  bool hooked = false;
  for (const auto& c : object.components())
    if (const auto* widget = UiCast<UiBehaviour>(c.get()); widget && widget->enabled())
      hooked = hooked || !widget->layoutHookless();  // one never laid out is asked once
  for (const auto& child : object.children()) hooked = FindHookPaths(*child, false) || hooked;
  if (hooked) hookPaths_.push_back(&object);
  return hooked;
}

void UiLayout::LayOutCanvases(glm::vec2 screenSize) {
  screenSize_ = screenSize;
  nodes_.clear();
  widgets_.clear();
  overlays_.clear();
  World* world = World::CurrentOrNull();
  if (!world || Canvas::All().empty()) return;
  // Laying out may run widget code that lays out again (a rect asking for its place); the lists are
  // taken out while they are walked.
  if (onlyHookPaths_) {
    std::vector<Canvas*> canvases;
    canvases.swap(hookCanvases_);
    for (Canvas* canvas : canvases) LayOutCanvas(*canvas, screenSize);
    if (hookCanvases_.empty()) hookCanvases_.swap(canvases);
    return;
  }
  Scratch& scratch = TheScratch();
  CollectCanvases(*world, scratch);
  std::vector<RootCanvas> canvases;
  canvases.swap(scratch.canvases);
  for (const RootCanvas& root : canvases)
    if (root.canvas->enabled()) LayOutCanvas(*root.canvas, screenSize);
  if (scratch.canvases.capacity() < canvases.capacity()) canvases.swap(scratch.canvases);
}

void UiLayout::LayOutCanvas(Canvas& canvas, glm::vec2 screenSize) {
  // A canvas that keeps to the safe area is laid out in it, scaled for its size.
  const glm::vec4 insets = canvas.useSafeArea ? Screen::SafeAreaInsets() : glm::vec4(0.f);
  const glm::vec2 safeSize =
      glm::max(screenSize - glm::vec2(insets.x + insets.z, insets.y + insets.w), glm::vec2(1.f));
  float scale = canvas.ScaleFor(safeSize);
  const glm::vec2 origin{insets.x / scale, insets.w / scale};
  CanvasRect whole{origin, origin + safeSize / scale};
  CanvasGroup::Effect groups = CanvasGroup::Above(canvas.gameObject());
  State state{&canvas,
              {0, 0, screenSize.x, screenSize.y},
              scale,
              {1, 1},
              groups.alpha,
              groups.interactable,
              groups.blocksRaycasts};
  Visit(canvas.gameObject(), whole, state, true);
}

UiScreenRect UiLayout::ToScreen(const CanvasRect& area, float canvasScale) const {
  glm::vec2 size = area.size() * canvasScale;
  // Flips y, so the box's upper edge becomes the screen rectangle's top: with a 1080 point screen
  // and scale 2, max.y = 500 gives y = 80.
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
  if (!isRoot && object.transform.localRotation != glm::quat(1.f, 0.f, 0.f, 0.f)) {
    const glm::vec3 turnedX = object.transform.localRotation * glm::vec3(1.f, 0.f, 0.f);
    state.roll += glm::degrees(std::atan2(turnedX.y, turnedX.x));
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
  node.roll = state.roll;
  node.interactable = state.interactable;
  node.blocksRaycasts = state.blocksRaycasts;

  bool clips = false;
  size_t index = nodes_.size();
  nodes_.push_back(node);
  for (UiBehaviour* widget : Widgets(node)) {
    if (!onlyHookPaths_ || !widget->layoutHookless()) widget->OnLayout(node);
    clips = clips || widget->ClipsChildren();
    if (widget->HasOverlay()) overlays_.push_back({widget, index});
  }
  if (clips) state.clip = state.clip.Intersect(node.rect);
  for (const auto& child : object.children()) {
    if (onlyHookPaths_ && !std::binary_search(hookPaths_.begin(), hookPaths_.end(), child.get())) continue;
    Visit(*child, area, state, false);
  }
}

const UiNode* UiLayout::Find(const GameObject& object) const {
  for (const UiNode& node : nodes_)
    if (node.object == &object) return &node;
  return nullptr;
}

namespace {

// The object or one above it takes presses (a button, not a picture).
bool TakesPresses(const GameObject* object) {
  for (const GameObject* o = object; o; o = o->parent())
    for (const auto& c : o->components())
      if (const auto* widget = UiCast<UiBehaviour>(c.get());
          widget && widget->enabled() && widget->HandlesPress())
        return true;
  return false;
}

}  // namespace

const UiNode* UiLayout::HitTest(glm::vec2 point) const {
  const UiNode* yielding = nullptr;  // an area that gives way to a button under it
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
    const UiNode& node = *it;
    if (!node.blocksRaycasts || !node.clip.Contains(point) || !node.rect.Contains(point)) continue;
    for (const UiBehaviour* widget : Widgets(node)) {
      if (!widget->IsRaycastTarget()) continue;
      if (!yielding && widget->YieldsToButtonsBelow()) {
        yielding = &node;
        break;
      }
      // Under the area the first thing hit decides: a button inside it takes the touch; a picture, or a
      // button as big as the area (a screen-wide catch), leaves it to the area.
      if (!yielding) return &node;
      const bool smaller = node.rect.width * node.rect.height < yielding->rect.width * yielding->rect.height;
      return smaller && TakesPresses(node.object) ? &node : yielding;
    }
  }
  return yielding;
}

const UiLayout::Overlay* UiLayout::OverlayAt(glm::vec2 point) const {
  for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
    if (it->owner->OverlayContains(nodes_[it->node], point)) return &*it;
  return nullptr;
}

}  // namespace tps
