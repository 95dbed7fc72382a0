#pragma once
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/core/Color.h"
#include "platform/ui/UiScreenRect.h"

namespace tps {

class UiFontMetrics;
struct SpriteInfo;

/// A corner of a triangle: a screen point and where it samples the sprite (0..1 across, 0..1 down).
struct UiVertex {
  glm::vec2 position{0.f};
  glm::vec2 uv{0.f};
};

/// What widgets draw with: triangles (solid or from a sprite), text and clipping. The ImGui painter
/// turns them into draw-list commands; tests record them.
class UiPainter {
 public:
  virtual ~UiPainter() = default;
  /// A triangle list (three vertices a triangle). An empty sprite name fills with the colour alone.
  virtual void Triangles(const UiVertex* vertices, int count, std::string_view sprite,
                         const Color& color) = 0;
  /// One run of text in one style; `topLeft` is the top of its line box.
  virtual void Text(glm::vec2 topLeft, std::string_view text, float pixels, bool bold,
                    const Color& color) = 0;
  /// Limits drawing to `rect` (within the current limit) until the matching PopClip.
  virtual void PushClip(const UiScreenRect& rect) = 0;
  virtual void PopClip() = 0;
  /// How wide text is, for layout.
  virtual const UiFontMetrics& Metrics() const = 0;
  /// The sprite's size and borders, or null when it is not known.
  virtual const SpriteInfo* Sprite(std::string_view name) const = 0;

  /// A rectangle showing the part `uvMin`..`uvMax` of the sprite.
  void Quad(const UiScreenRect& rect, std::string_view sprite, const Color& color, glm::vec2 uvMin = {0, 0},
            glm::vec2 uvMax = {1, 1});
  /// The same rectangle turned by `degrees` about its centre, counter-clockwise on the screen.
  void TurnedQuad(const UiScreenRect& rect, float degrees, std::string_view sprite, const Color& color);
  /// A filled convex polygon as a fan around its first point.
  void Fan(const UiVertex* vertices, int count, std::string_view sprite, const Color& color);
};

}  // namespace tps
