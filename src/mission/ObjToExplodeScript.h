#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// A prop that switches objects on when it is activated.
class ObjToExplodeScript : public Behaviour {
  TPS_TYPE(ObjToExplodeScript)
 public:
  GameObjectRef objToExplode;
  std::vector<GameObjectRef> objToEnableOnStart;

  void OnEnable() override;
  /// Called by scene events; does nothing.
  void ExplodeObjMesh() {}
};

}  // namespace tps
