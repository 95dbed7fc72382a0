/*
 * Writes a ShooterActions as a short braced list, leaving out members at their idle values, so a
 * lone jump prints as "{ jumpPressed }".
 */
#pragma once
#include <ostream>

#include "platform/input/ShooterActions.h"

namespace tps {

/// Prints actions in test failures: only what differs from none.
inline void PrintTo(const ShooterActions& a, std::ostream* out) {
  // Serves as the baseline for the two vectors; the flags and numbers below are tested directly.
  const ShooterActions none;
  *out << "{";
  if (a.move != none.move) *out << " move (" << a.move.x << ", " << a.move.y << ")";
  if (a.look != none.look) *out << " look (" << a.look.x << ", " << a.look.y << ")";
  auto flag = [out](bool on, const char* name) {
    if (on) *out << " " << name;
  };
  flag(a.run, "run");
  flag(a.fireHeld, "fireHeld");
  flag(a.firePressed, "firePressed");
  flag(a.aimHeld, "aimHeld");
  flag(a.reloadPressed, "reloadPressed");
  flag(a.jumpPressed, "jumpPressed");
  flag(a.crouchHeld, "crouchHeld");
  flag(a.grenadePressed, "grenadePressed");
  flag(a.pausePressed, "pausePressed");
  // Idle is -1 here, so slot 0 is still printed.
  if (a.weaponSlotPressed != -1) *out << " weaponSlotPressed " << a.weaponSlotPressed;
  if (a.weaponCycle != 0) *out << " weaponCycle " << a.weaponCycle;
  *out << " }";
}

}  // namespace tps
