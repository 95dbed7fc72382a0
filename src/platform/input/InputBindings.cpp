/*
 * Holds the table from actions to controls, answers whether an action is held or pressed, and
 * builds the table from JSON settings. A new object starts with the defaults, and Parse overwrites
 * single actions in it, so whatever the text leaves out or gets wrong stays usable. Load turns a
 * file into text for Parse, and SetCurrent puts the result into the one shared instance that
 * Current returns. Problems in the settings don't stop the program: they are logged and kept in
 * the object's error list.
 */
#include "platform/input/InputBindings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/device/Log.h"
#include "platform/scene/JsonText.h"
#include "platform/scene/SceneNames.h"

namespace tps {
namespace {

using Json = nlohmann::json;

// Indexed by the Action value, so the order must match the enum. A new action needs its name at
// the same position; one left out at the end would still compile and leave an empty name.
constexpr std::array<std::string_view, InputBindings::kActionCount> kActionNames = {
    "moveForward", "moveBack", "moveLeft", "moveRight", "run",        "fire",           "aim",
    "reload",      "grenade",  "jump",     "crouch",    "weaponNext", "weaponPrevious", "weapon1",
    "weapon2",     "weapon3",  "weapon4",  "weapon5",   "weapon6",    "weapon7",        "weapon8",
    "weapon9",     "pause",    "emote"};

constexpr const char* kKeyNameHint =
    " (names are like \"a\", \"5\", \"space\", \"left shift\", \"f3\", \"mouse left\", \"wheel up\")";

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Joins the names for an error message, for example "e, wheel down".
std::string ControlList(const std::vector<InputControl>& controls) {
  if (controls.empty()) return "nothing";
  std::string text;
  for (const InputControl& c : controls) text += (text.empty() ? "" : ", ") + c.Name();
  return text;
}

// nlohmann's "[json.exception.parse_error.101] parse error at line 2, column 5: ..." without its prefix.
std::string SyntaxMessage(const std::exception& error) {
  std::string text = error.what();
  // The parser quotes the token it stopped at, which can be as long as the file.
  if (text.size() > 200) text = text.substr(0, 197) + "...";
  if (size_t bracket = text.find("] "); text.starts_with("[json.exception") && bracket != std::string::npos)
    text = text.substr(bracket + 2);
  if (text.starts_with("parse error at ")) text = text.substr(15);
  return text;
}

}  // namespace

InputBindings::InputBindings() {
  auto key = [](Key k) { return InputControl::OfKey(k); };
  Bind(Action::MoveForward, {key(Key::W)});
  Bind(Action::MoveBack, {key(Key::S)});
  Bind(Action::MoveLeft, {key(Key::A)});
  Bind(Action::MoveRight, {key(Key::D)});
  Bind(Action::Run, {key(Key::LeftShift)});
  Bind(Action::Fire, {InputControl::OfMouse(0)});
  Bind(Action::Aim, {InputControl::OfMouse(1)});
  Bind(Action::Reload, {key(Key::R)});
  Bind(Action::Grenade, {key(Key::G)});
  Bind(Action::Jump, {key(Key::Space)});
  Bind(Action::Crouch, {key(Key::C)});
  // Turning the wheel down picks the next weapon, turning it up the previous one.
  Bind(Action::WeaponNext, {key(Key::E), InputControl::Wheel(false)});
  Bind(Action::WeaponPrevious, {key(Key::Q), InputControl::Wheel(true)});
  // Walks both enums in step: i = 2 binds Weapon3 to Num3. This relies on the weapon actions and
  // the number keys each being consecutive.
  for (int i = 0; i < 9; ++i)
    Bind(static_cast<Action>(static_cast<int>(Action::Weapon1) + i),
         {key(static_cast<Key>(static_cast<int>(Key::Num1) + i))});
  Bind(Action::Pause, {key(Key::Escape)});
  Bind(Action::Emote, {key(Key::B)});
}

std::string_view InputBindings::ActionName(Action action) {
  const auto index = static_cast<size_t>(action);
  // Count and values outside the enum read "none"; a negative value turns into a huge index and
  // fails the same test.
  return index < kActionNames.size() ? kActionNames[index] : "none";
}

std::optional<InputBindings::Action> InputBindings::ActionFromName(std::string_view name) {
  // The match is exact, including case: "Fire" is not found, "fire" is.
  for (size_t i = 0; i < kActionNames.size(); ++i)
    if (kActionNames[i] == name) return static_cast<Action>(i);
  return std::nullopt;
}

const std::vector<InputControl>& InputBindings::Controls(Action action) const {
  // There is no range check here, so the action must be below Count.
  return controls_[static_cast<size_t>(action)];
}

void InputBindings::Bind(Action action, std::vector<InputControl> controls) {
  controls_[static_cast<size_t>(action)] = std::move(controls);
}

bool InputBindings::Held(Action action, bool withMouse) const {
  // Without the mouse, its controls are skipped but keys still count, so an action bound to "mouse
  // left" and "f" still answers to "f".
  for (const InputControl& c : Controls(action))
    if ((withMouse || !c.UsesMouse()) && c.Held()) return true;
  return false;
}

bool InputBindings::Pressed(Action action, bool withMouse) const {
  for (const InputControl& c : Controls(action))
    if ((withMouse || !c.UsesMouse()) && c.Pressed()) return true;
  return false;
}

void InputBindings::Error(const std::string& fileName, const std::string& place, const std::string& message) {
  errors_.push_back(fileName + ": " + place + ": " + message);
  Log::Error(errors_.back());
}

InputBindings InputBindings::Parse(std::string_view text, const std::string& fileName) {
  // Starts from the defaults, so each early return below hands back a complete set plus the error.
  InputBindings bindings;
  Json root;
  // Checks the nesting depth before the parser sees the text. The message is split at its first
  // colon: the part before it is the place, the part after the colon and one space is the
  // explanation.
  if (std::string deep; !CheckJsonNesting(text, deep)) {
    bindings.Error(fileName, deep.substr(0, deep.find(':')),
                   deep.substr(deep.find(':') + 2) + "; every action keeps its default keys");
    return bindings;
  }
  try {
    root = Json::parse(text);
  } catch (const Json::exception& e) {  // syntax, or a number too large to hold
    // Text that doesn't parse has no JSON path, so the parser's line and column serve as the
    // place.
    bindings.Error(fileName, SyntaxMessage(e),
                   "not valid JSON (fix the syntax there); every action keeps its default keys");
    return bindings;
  }
  if (!root.is_object()) {
    bindings.Error(fileName, "/",
                   "expected an object of action names to key names, like {\"jump\": \"space\", \"fire\": "
                   "[\"mouse left\", \"f\"]}; every action keeps its default keys");
    return bindings;
  }
  const std::vector<std::string> actionNames(kActionNames.begin(), kActionNames.end());
  // nlohmann::json sorts object keys by default, so errors come in alphabetical order of the
  // action names, not in file order.
  for (auto it = root.begin(); it != root.end(); ++it) {
    const std::string place = "/" + it.key();
    const std::optional<Action> action = ActionFromName(it.key());
    if (!action) {
      std::string hint = DidYouMean(it.key(), actionNames);
      bindings.Error(fileName, place,
                     Quoted(it.key()) + " is not an action" +
                         (hint.empty() ? " (the actions are moveForward, moveBack, moveLeft, moveRight, run, "
                                         "fire, aim, reload, grenade, jump, crouch, weaponNext, "
                                         "weaponPrevious, weapon1 to weapon9, pause, emote)"
                                       : hint));
      continue;
    }
    const std::string keeps =
        "; " + it.key() + " keeps its default keys (" + ControlList(bindings.Controls(*action)) + ")";
    // A lone string becomes a list of one, so both forms share the loop below. An empty list
    // passes through it without error and unbinds the action.
    std::vector<Json> names;
    if (it->is_string())
      names.push_back(*it);
    else if (it->is_array())
      names.assign(it->begin(), it->end());
    else {
      bindings.Error(fileName, place,
                     "expected a key name or a list of key names, got " + it->dump() + keeps);
      continue;
    }
    // All or nothing: the controls are gathered apart from the bindings, and the first bad name
    // ends the loop. A list of "f" and an unknown name therefore keeps the defaults and doesn't
    // bind "f" alone.
    std::vector<InputControl> controls;
    bool bad = false;
    for (size_t i = 0; i < names.size() && !bad; ++i) {
      // The second entry of a list for fire is reported as "/fire/1", a lone string as "/fire".
      const std::string at = it->is_array() ? place + "/" + std::to_string(i) : place;
      std::optional<InputControl> control;
      if (names[i].is_string()) control = InputControl::FromName(names[i].get<std::string>());
      if (!control) {
        bad = true;
        bindings.Error(fileName, at,
                       (names[i].is_string() ? Quoted(names[i].get<std::string>()) : ShortJson(names[i])) +
                           " is not a key name" + kKeyNameHint + keeps);
      } else {
        controls.push_back(*control);
      }
    }
    if (!bad) bindings.Bind(*action, std::move(controls));
  }
  return bindings;
}

InputBindings InputBindings::Load(const std::filesystem::path& path) {
  std::error_code error;
  // symlink_status doesn't follow links, so a link to a missing target counts as present and goes
  // on to the read below. The error code overload keeps a failed query from throwing.
  if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found)
    return InputBindings();
  // A bindings file is a few hundred bytes; a pipe or a device in its place must not hang the start.
  constexpr size_t kMaxBindingsBytes = 1u << 20;
  std::string text, why;
  if (!ReadTextFile(path, kMaxBindingsBytes, text, why)) {
    InputBindings bindings;
    bindings.Error(path.string(), "/", why + "; every action keeps its default keys");
    return bindings;
  }
  return Parse(text, path.string());
}

InputBindings& InputBindings::Current() {
  // Built on the first call, so it is ready however early that comes. SetCurrent assigns into this
  // object, so references to it stay valid.
  static InputBindings current;
  return current;
}

void InputBindings::SetCurrent(InputBindings bindings) {
  Current() = std::move(bindings);
}

}  // namespace tps
