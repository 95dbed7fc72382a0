#pragma once
#include "platform/core/Behaviour.h"

namespace tps {

/// Marks a character's head collider: a shot that strikes it deals the weapon's damage times the
/// weapon's `headshotMultiplier` to the character's health (on a parent), and counts as a headshot.
class HeadHitZone : public Behaviour {
  TPS_TYPE(HeadHitZone)
};

}  // namespace tps
