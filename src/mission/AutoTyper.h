#pragma once
#include "platform/core/Behaviour.h"

namespace tps {

/// Marks a caption label that the cut scenes type into; it has no fields or actions of its own.
class AutoTyper : public Behaviour {
  TPS_TYPE(AutoTyper)
};

}  // namespace tps
