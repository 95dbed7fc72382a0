// What a script's `key`, `mouse` and `pad` commands do to the input devices.
#include <map>

#include "platform/app/ScenarioInput.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"

namespace tps {
namespace {

// The device id of the pad a script's `pad` command connects.
constexpr int kScriptPadId = 9001;

class InputScenarioDriver final : public ScenarioInput {
 public:
  InputScenarioDriver() { Provide(*this); }

  bool IsKeyName(std::string_view name) const override { return KeyFromName(name) != Key::None; }

  int PadButtonOf(std::string_view name) const override {
    static const std::map<std::string_view, GamepadButton> names{
        {"a", GamepadButton::South}, {"b", GamepadButton::East},    {"x", GamepadButton::West},
        {"y", GamepadButton::North}, {"back", GamepadButton::Back}, {"start", GamepadButton::Start}};
    const auto found = names.find(name);
    return found == names.end() ? -1 : static_cast<int>(found->second);
  }

  void SetKey(std::string_view name, bool down) override { Input::SetKeyHeld(KeyFromName(name), down); }

  void SetPointer(glm::vec2 at, bool down) override {
    if (down)
      Input::SimulatePointerDown(at);
    else
      Input::SimulatePointerUp(at);
  }

  void SetPadButton(int button, bool down) override {
    if (Input::GamepadCount() == 0) Input::ConnectGamepad(kScriptPadId);
    Input::SetGamepadButton(0, static_cast<GamepadButton>(button), down);
  }
};

const InputScenarioDriver kDriver;

}  // namespace
}  // namespace tps
