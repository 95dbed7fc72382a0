#pragma once
#include "platform/core/Behaviour.h"

namespace tps {

/// A target board that logs the name of whatever strikes it.
class ShootingBillBoardScript : public Behaviour {
  TPS_TYPE(ShootingBillBoardScript)
 public:
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace tps
