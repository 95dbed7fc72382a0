#pragma once
#include <glm/vec2.hpp>

struct ImDrawList;
struct ImFontAtlas;

namespace tps {

class UiLayout;
class UiPainter;

/// Draws the canvases. The window calls PrepareAtlas before ImGui's NewFrame and Draw between NewFrame
/// and Render (into the background draw list, under ImGui's own windows); Paint is the same walk for
/// any painter.
class UiRenderer {
 public:
  /// Makes sure ImGui's font atlas holds the UI's fonts and pictures for `pixelScale` pixels per point.
  /// True when it rebuilt the atlas: the font texture must then be uploaded again. Call it outside a
  /// frame; a failure is logged once and ImGui's own font is used.
  static bool PrepareAtlas(ImFontAtlas& atlas, float pixelScale);
  /// Lays out every canvas for a screen of `screenSize` points and draws it into `drawList`.
  static void Draw(ImDrawList* drawList, glm::vec2 screenSize);
  /// Draws a layout: the objects in order, each with the tint of its selectable, inside its clip; then
  /// the open overlays over everything.
  static void Paint(UiPainter& painter, const UiLayout& layout);
};

}  // namespace tps
