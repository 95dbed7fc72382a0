#pragma once
#include "platform/core/Behaviour.h"

namespace tps {

/// Reports its own object as a threat once, 0 to 7 whole seconds after it starts: a way for a level
/// designer to try the damage direction indicators.
class TestIndicator : public Behaviour {
  TPS_TYPE(TestIndicator)
 public:
  void Start() override;
  void Register();
};

}  // namespace tps
