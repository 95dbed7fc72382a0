#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// Switches an environment between its ambience loops at random times: each ambience object carries
/// its own looping sound, heard while it is active.
class EnvAmbienceHandler : public Behaviour {
  TPS_TYPE(EnvAmbienceHandler)
 public:
  std::vector<GameObjectRef> ambieneces;

  void OnEnable() override;
  /// Activates one ambience by random pick (it may be the current one) and schedules the next change.
  void ChangeAmbience();
};

}  // namespace tps
