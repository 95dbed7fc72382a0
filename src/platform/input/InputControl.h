#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/Key.h"

namespace tps {

/// One thing on the keyboard or mouse an action can be bound to: a key, a mouse button, or a turn of
/// the wheel. Settings files name it as the key names do ("w", "left shift") or as "mouse left",
/// "mouse right", "mouse middle", "wheel up", "wheel down".
struct InputControl {
  enum class Kind { Key, MouseButton, WheelUp, WheelDown };
  Kind kind = Kind::Key;
  Key key = Key::None;
  int mouseButton = 0;

  /// A key, a mouse button (0 left, 1 right, 2 middle), a wheel turn up or down.
  static InputControl OfKey(Key key) { return {Kind::Key, key, 0}; }
  static InputControl OfMouse(int button) { return {Kind::MouseButton, Key::None, button}; }
  static InputControl Wheel(bool up) { return {up ? Kind::WheelUp : Kind::WheelDown, Key::None, 0}; }

  /// The control with that name (any case), or none.
  static std::optional<InputControl> FromName(std::string_view name);
  /// The name a settings file uses.
  std::string Name() const;
  /// Down now. A wheel turn counts as held in the frame it happened.
  bool Held() const;
  /// Went down this frame.
  bool Pressed() const;
  /// A mouse button or the wheel.
  bool UsesMouse() const { return kind != Kind::Key; }

  friend bool operator==(const InputControl&, const InputControl&) = default;
};

}  // namespace tps
