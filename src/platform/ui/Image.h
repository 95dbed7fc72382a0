#pragma once
#include "platform/ui/Sprite.h"
#include "platform/ui/UiGraphic.h"

namespace tps {

/// A picture (or a plain colour when it has none) filling its object's rectangle. `overrideSprite`,
/// when set, is shown in place of `sprite`. Sliced pictures keep their borders unstretched; filled ones
/// show `fillAmount` (0..1) of themselves, cut straight (horizontal, vertical) or swept round a corner,
/// an edge or the centre (radial 90, 180, 360) starting at `fillOrigin`.
class Image : public UiGraphic {
  TPS_TYPE(Image)
 public:
  enum class ImageType { Simple = 0, Sliced = 1, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

  SpriteRef sprite;
  SpriteRef overrideSprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial 90: 0 bottom left, 1 top left,
  /// 2 top right, 3 bottom right. Radial 180 and 360: 0 bottom, 1 left / right, 2 top, 3 right / left.
  int fillOrigin = 0;
  float fillAmount = 1.f;
  bool fillClockwise = true;
  /// Keeps the picture's proportions inside the rectangle.
  bool preserveAspect = false;

  /// The sprite drawn: the override when set.
  const SpriteRef& activeSprite() const { return overrideSprite.IsNone() ? sprite : overrideSprite; }
  void Draw(UiPainter& painter, const UiNode& node, const Color& tint) const override;

 private:
  void DrawSliced(UiPainter& painter, const UiScreenRect& rect, float scale, const Color& color) const;
  void DrawFilled(UiPainter& painter, const UiScreenRect& rect, const Color& color) const;
};

}  // namespace tps
