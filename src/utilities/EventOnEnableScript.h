#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// Calls its scene bindings each time its object is activated, so a scene can make anything that
/// switches objects on (a level's all-kills list, a trigger zone) call an operation: slow motion at the
/// last kill of a level, for one.
class EventOnEnableScript : public Behaviour {
  TPS_TYPE(EventOnEnableScript)
 public:
  std::vector<GameObjectRef> onEnableTargets;
  std::vector<std::string> onEnableOperations;
  std::vector<std::string> onEnableArguments;

  void OnEnable() override;
};

}  // namespace tps
