#pragma once
#include "platform/core/Behaviour.h"

namespace tps {

/// Marks a HUD readout (ammo, score, buttons) that fighters' overhead tags keep clear of: a tag whose
/// box would meet this object's box on the screen is hidden for that frame.
class OverheadTagKeepOut : public Behaviour {
  TPS_TYPE(OverheadTagKeepOut)
};

}  // namespace tps
