#pragma once
#include "platform/core/Color.h"
#include "platform/ui/UiBehaviour.h"

namespace tps {

/// Something visible on a canvas with a colour: images and labels.
class UiGraphic : public UiBehaviour {
  TPS_TYPE(UiGraphic)
 public:
  Color color;
  /// Touches on it land on its object (and go on to the nearest button, slider... above it).
  bool raycastTarget = true;

  bool IsRaycastTarget() const override { return raycastTarget; }
  /// `color` times the tint and the canvas groups' alpha.
  Color DrawColor(const UiNode& node, const Color& tint) const;
};

}  // namespace tps
