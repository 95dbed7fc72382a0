#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"

namespace tps {

/// A text label on a canvas. Rich text tags (<b>, <color=#rrggbb>, <size=N>) are kept in `text` and
/// interpreted when drawn.
class Label : public Behaviour {
  TPS_TYPE(Label)
 public:
  std::string text;
  Color color;
  int fontSize = 24;
  bool richText = true;
};

}  // namespace tps
