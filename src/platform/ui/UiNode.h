#pragma once
#include <cstdint>

#include "platform/ui/UiScreenRect.h"

namespace tps {

class Canvas;
class GameObject;

/// One object of a canvas as laid out for a screen: where it is, what it may show and how it may be
/// touched. Made fresh by each layout; it points at the live object.
struct UiNode {
  GameObject* object = nullptr;
  /// The root canvas it belongs to.
  const Canvas* canvas = nullptr;
  /// Its box in canvas units (y up).
  CanvasRect area;
  /// The same box on the screen, in points.
  UiScreenRect rect;
  /// The part of the screen it may draw on and be touched in (scroll views clip their content).
  UiScreenRect clip;
  /// Points per canvas unit of its canvas.
  float canvasScale = 1;
  /// Points per canvas unit for what it draws: the canvas scale times the scale of it and its parents
  /// (text and sliced borders grow with it).
  float scale = 1;
  /// Degrees its pictures turn about their centres, counter-clockwise on the screen: the sum of the
  /// turns of it and its parents about their z axes. Only the pictures turn; boxes are laid out upright.
  float roll = 0;
  /// The product of the alphas of the canvas groups above it.
  float alpha = 1;
  /// False when a canvas group above it is not interactable.
  bool interactable = true;
  /// False when a canvas group above it lets touches through.
  bool blocksRaycasts = true;
  /// Its enabled widgets, in component order: UiLayout::Widgets(node).
  uint32_t firstWidget = 0;
  uint32_t widgetCount = 0;
};

}  // namespace tps
