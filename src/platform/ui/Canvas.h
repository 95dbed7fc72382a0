#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"

namespace tps {

/// The root of a screen of UI: its objects are drawn over the 3D view, in order of `sortingOrder`
/// (higher on top; equal orders keep scene order), then in hierarchy order. Switching the canvas off
/// (enabled false) hides its objects and makes them untouchable, without deactivating them.
/// With ScaleWithScreenSize, one canvas unit is one point on a screen of `referenceResolution`, and
/// other screens scale by width (match 0), height (match 1) or between, on a log scale.
/// A canvas below another canvas only adds its switch: it is laid out and sorted with its parent's.
class Canvas : public Behaviour {
  TPS_TYPE(Canvas)
 public:
  /// Expand scales so the whole reference rectangle fits the screen (by the side that is shorter for
  /// it): a layout made for the reference never clips on another shape, it only gains room.
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, Expand = 2 };

  Canvas();
  ~Canvas() override;

  int sortingOrder = 0;
  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{1920.f, 1080.f};
  float matchWidthOrHeight = 0.5f;
  /// Points per canvas unit with ConstantPixelSize.
  float scaleFactor = 1.f;
  /// Lays the canvas out inside the screen's safe area (Screen::SafeAreaInsets) rather than the whole
  /// screen, so nothing sits under a notch.
  bool useSafeArea = false;

  /// Points per canvas unit on a screen of `screen` points; bad settings read as 1.
  float ScaleFor(glm::vec2 screen) const;

  /// Every canvas that exists, in any world or none, in no particular order: the layout walks only
  /// the trees under them, so a scene without UI costs nothing.
  static const std::vector<Canvas*>& All();
};

}  // namespace tps
