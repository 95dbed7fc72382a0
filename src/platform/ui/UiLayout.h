#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/UiNode.h"

namespace tps {

class GameObject;
class UiBehaviour;

/// Every canvas of the loaded scenes laid out for one screen size: the visible objects in draw order
/// (canvases by sorting order, then scene order; inside a canvas, parents before children, siblings
/// in order). It answers where objects are and what a touch lands on. Building it runs the widgets'
/// layout hooks (scroll views place their content, sliders their fill). Headless runs build it each
/// frame and on every pointer event; the window builds it again to draw.
class UiLayout {
 public:
  /// Lays out every canvas of the current world for a screen of `screenSize` points.
  static UiLayout Build(glm::vec2 screenSize);
  /// The same into this layout, reusing its storage (for the every-frame passes).
  void Rebuild(glm::vec2 screenSize);
  /// Runs the widgets' layout hooks as Rebuild would, for a run that draws nothing: while nothing in
  /// the world's structure changed it lays out only the way to the widgets that have a hook (their
  /// places depend only on the objects above them). What it leaves in `nodes()` is then partial.
  void RunLayoutHooks(glm::vec2 screenSize);

  glm::vec2 screenSize() const { return screenSize_; }
  const std::vector<UiNode>& nodes() const { return nodes_; }
  /// The enabled widgets on a node's object, in component order.
  std::span<UiBehaviour* const> Widgets(const UiNode& node) const {
    return {widgets_.data() + node.firstWidget, node.widgetCount};
  }
  /// The node of an object, or null when it is not shown.
  const UiNode* Find(const GameObject& object) const;
  /// The top-most object under `point` with a raycast target that takes touches there, or null.
  const UiNode* HitTest(glm::vec2 point) const;

  struct Overlay {
    UiBehaviour* owner;
    size_t node;
  };
  /// Open overlays (drop-down lists), in draw order.
  const std::vector<Overlay>& overlays() const { return overlays_; }
  /// The top-most overlay that covers `point`, or null.
  const Overlay* OverlayAt(glm::vec2 point) const;

 private:
  struct State {
    const class Canvas* canvas;
    UiScreenRect clip;
    float canvasScale;
    glm::vec2 objectScale;
    float alpha;
    bool interactable;
    bool blocksRaycasts;
    float roll = 0;
  };
  void Visit(GameObject& object, const CanvasRect& parentArea, State state, bool isRoot);
  /// Adds the object to the hook paths when a widget with a layout hook is on it or under it.
  bool FindHookPaths(const GameObject& object, bool isRoot);
  void LayOutCanvases(glm::vec2 screenSize);
  void LayOutCanvas(class Canvas& canvas, glm::vec2 screenSize);
  UiScreenRect ToScreen(const CanvasRect& area, float canvasScale) const;

  glm::vec2 screenSize_{0.f};
  std::vector<UiNode> nodes_;
  std::vector<UiBehaviour*> widgets_;
  std::vector<Overlay> overlays_;
  // The hook pass: the objects on the way to a widget with a layout hook, as of a structure version
  // (while `onlyHookPaths_` is set, Visit descends only into these).
  std::vector<const GameObject*> hookPaths_;
  std::vector<class Canvas*> hookCanvases_;
  uint64_t hookPathsVersion_ = 0;
  bool onlyHookPaths_ = false;
};

}  // namespace tps
