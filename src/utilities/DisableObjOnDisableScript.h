#pragma once
#include "platform/core/Behaviour.h"

namespace tps {

/// An object switched off with its parent stays off when the parent comes back on.
class DisableObjOnDisableScript : public Behaviour {
  TPS_TYPE(DisableObjOnDisableScript)
 public:
  void OnDisable() override;
};

}  // namespace tps
