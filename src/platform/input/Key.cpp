/*
 * Converts keys to names and back through one table indexed by the enum value. Bindings use the
 * names for settings files and for error messages.
 */
#include "platform/input/Key.h"

#include <array>
#include <cctype>
#include <string>

namespace tps {
namespace {

// The order must match the Key enum. Too few names would still compile and leave the last keys
// with empty names, so add a name along with each new key.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "none",      "a",         "b",      "c",          "d",           "e",         "f",          "g",
    "h",         "i",         "j",      "k",          "l",           "m",         "n",          "o",
    "p",         "q",         "r",      "s",          "t",           "u",         "v",          "w",
    "x",         "y",         "z",      "0",          "1",           "2",         "3",          "4",
    "5",         "6",         "7",      "8",          "9",           "space",     "enter",      "escape",
    "tab",       "backspace", "delete", "left shift", "right shift", "left ctrl", "right ctrl", "left alt",
    "right alt", "up",        "down",   "left",       "right",       "f1",        "f2",         "f3",
    "f4",        "f5",        "f6",     "f7",         "f8",          "f9",        "f10",        "f11",
    "f12"};

}  // namespace

std::string_view KeyName(Key key) {
  const auto index = static_cast<size_t>(key);
  return index < kNames.size() ? kNames[index] : "none";
}

Key KeyFromName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Starts at 1 to skip "none", which reaches the same Key::None through the final return.
  for (size_t i = 1; i < kNames.size(); ++i)
    if (kNames[i] == lower) return static_cast<Key>(i);
  return Key::None;
}

}  // namespace tps
