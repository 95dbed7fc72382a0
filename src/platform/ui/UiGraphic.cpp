/*
 * Lists the colour and touch-target fields for reflection and computes the drawn colour, where the
 * node's alpha scales only the alpha channel.
 */
#include "platform/ui/UiGraphic.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/UiNode.h"

namespace tps {

TPS_REFLECT_ABSTRACT(UiGraphic, UiBehaviour) {
  type.Field("color", &UiGraphic::color);
  type.Field("raycastTarget", &UiGraphic::raycastTarget);
}

Color UiGraphic::DrawColor(const UiNode& node, const Color& tint) const {
  return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * node.alpha};
}

}  // namespace tps
