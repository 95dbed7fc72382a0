#include "platform/ui/Label.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(Label, Behaviour) {
  type.Field("text", &Label::text);
  type.Field("color", &Label::color);
  type.Field("fontSize", &Label::fontSize);
  type.Field("richText", &Label::richText);
}

}  // namespace tps
