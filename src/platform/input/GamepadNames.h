/*
 * Looks a pad button up by its text name in a fixed table, and gives an empty result for a name
 * that isn't there.
 */
#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/input/Gamepad.h"

namespace tps {

/// A pad button by the name scene data and scripts give it ("a", "start", "dpad up", "left stick"...).
inline std::optional<GamepadButton> GamepadButtonNamed(std::string_view name) {
  // The size must match the number of rows. With too few rows, the spare ones would hold an empty
  // name and South, so an empty name would find a button. Guide has no name here.
  static constexpr std::array<std::pair<std::string_view, GamepadButton>, 14> kNames{{
      {"a", GamepadButton::South},
      {"b", GamepadButton::East},
      {"x", GamepadButton::West},
      {"y", GamepadButton::North},
      {"back", GamepadButton::Back},
      {"start", GamepadButton::Start},
      {"dpad up", GamepadButton::DpadUp},
      {"dpad down", GamepadButton::DpadDown},
      {"dpad left", GamepadButton::DpadLeft},
      {"dpad right", GamepadButton::DpadRight},
      {"left shoulder", GamepadButton::LeftShoulder},
      {"right shoulder", GamepadButton::RightShoulder},
      {"left stick", GamepadButton::LeftStick},
      {"right stick", GamepadButton::RightStick},
  }};
  // Names must match exactly, including case and the single space.
  for (const auto& [n, button] : kNames)
    if (n == name) return button;
  return std::nullopt;
}

}  // namespace tps
