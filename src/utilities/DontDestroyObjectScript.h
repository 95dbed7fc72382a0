#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tps {

/// Keeps its object across scene loads, once: the copy a later load of its scene brings destroys itself.
class DontDestroyObjectScript : public Behaviour {
  TPS_TYPE(DontDestroyObjectScript)
 public:
  /// The one kept object's script; none until the first one is created, and again once it is gone.
  static Ref<DontDestroyObjectScript> Instance;

  void Awake() override;
};

}  // namespace tps
