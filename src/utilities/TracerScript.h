#pragma once
#include "platform/core/Behaviour.h"

namespace tps {

/// A bullet tracer (or any short-lived effect): its object is removed `despawnTime` scaled seconds
/// after it starts.
class TracerScript : public Behaviour {
  TPS_TYPE(TracerScript)
 public:
  float despawnTime = 0;

  void Start() override;
};

}  // namespace tps
