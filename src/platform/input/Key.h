#pragma once
#include <string_view>

namespace tps {

/// A keyboard key, by its place on a US layout.
enum class Key {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Space,
  Enter,
  Escape,
  Tab,
  Backspace,
  Delete,
  LeftShift,
  RightShift,
  LeftCtrl,
  RightCtrl,
  LeftAlt,
  RightAlt,
  Up,
  Down,
  Left,
  Right,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};

/// The key's name as scripts write it: "a", "9", "space", "left shift", "f3".
std::string_view KeyName(Key key);
/// The key with that name (any case), or Key::None.
Key KeyFromName(std::string_view name);

}  // namespace tps
