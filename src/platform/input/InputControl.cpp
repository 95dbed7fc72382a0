/*
 * Translates between a bindable control and its settings name, and asks Input for its state. Each
 * method branches on the kind, and only the field belonging to that kind is read: the key for
 * keys, the button number for mouse buttons, neither for the wheel.
 */
#include "platform/input/InputControl.h"

#include <array>
#include <cctype>

#include "platform/input/Input.h"

namespace tps {
namespace {

// The position is the mouse button number, used in both directions by FromName and Name.
constexpr std::array<std::string_view, Input::kMouseButtons> kMouseNames = {"mouse left", "mouse right",
                                                                            "mouse middle"};

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

std::optional<InputControl> InputControl::FromName(std::string_view name) {
  const std::string lower = Lower(name);
  for (size_t i = 0; i < kMouseNames.size(); ++i)
    if (lower == kMouseNames[i]) return OfMouse(static_cast<int>(i));
  if (lower == "wheel up") return Wheel(true);
  if (lower == "wheel down") return Wheel(false);
  // "none" and unknown names both come back as Key::None, so neither yields a control.
  if (Key key = KeyFromName(lower); key != Key::None) return OfKey(key);
  return std::nullopt;
}

std::string InputControl::Name() const {
  switch (kind) {
    case Kind::Key:
      return std::string(KeyName(key));
    case Kind::MouseButton:
      // OfMouse accepts any int, so the number is checked before it indexes the table.
      return mouseButton >= 0 && mouseButton < Input::kMouseButtons
                 ? std::string(kMouseNames[static_cast<size_t>(mouseButton)])
                 : "none";
    case Kind::WheelUp:
      return "wheel up";
    case Kind::WheelDown:
      return "wheel down";
  }
  return "none";
}

bool InputControl::Held() const {
  switch (kind) {
    case Kind::Key:
      return Input::GetKey(key);
    case Kind::MouseButton:
      return Input::GetMouseButton(mouseButton);
    case Kind::WheelUp:
      return Input::ScrollDelta().y > 0.f;
    case Kind::WheelDown:
      return Input::ScrollDelta().y < 0.f;
  }
  return false;
}

bool InputControl::Pressed() const {
  switch (kind) {
    case Kind::Key:
      return Input::GetKeyDown(key);
    case Kind::MouseButton:
      return Input::GetMouseButtonDown(mouseButton);
    // The wheel has no down state to compare with, so any turn this frame counts as a press.
    case Kind::WheelUp:
    case Kind::WheelDown:
      return Held();
  }
  return false;
}

}  // namespace tps
