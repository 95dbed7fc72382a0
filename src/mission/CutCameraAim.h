#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// Keeps a cut-scene camera turned to something that moves (the arriving helicopter), so it stays in
/// the picture wherever it flies. Runs late in the frame, after the target has moved.
class CutCameraAim : public Behaviour {
  TPS_TYPE(CutCameraAim)
 public:
  GameObjectRef target;

  void LateUpdate() override;
};

}  // namespace tps
