#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// The mode screen: solo, team match or free for all, written into the selection holder. Every visit
/// starts at solo.
class ModeSelectionHandlerScript : public Behaviour {
  TPS_TYPE(ModeSelectionHandlerScript)
 public:
  /// One selection marker per mode.
  std::vector<GameObjectRef> modeIsSelected;

  void OnEnable() override;
  void OnModeSelectWithID(int modeID);
};

}  // namespace tps
