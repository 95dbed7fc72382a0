// What a script's `key`, `mouse` and `pad` commands do to the input devices.
#include <optional>

#include "platform/app/ScenarioInput.h"
#include "platform/input/GamepadNames.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiLayout.h"

namespace tps {
namespace {

// The device id of the pad a script's `pad` command connects.
constexpr int kScriptPadId = 9001;
// The finger of a script's `touch` command.
constexpr int kScriptFingerId = 9002;

// Connects the script's pad only when there is none. The pad commands write to index 0, so a pad
// that is already connected receives them instead.
void EnsurePad() {
  if (Input::GamepadCount() == 0) Input::ConnectGamepad(kScriptPadId);
}

class InputScenarioDriver final : public ScenarioInput {
 public:
  InputScenarioDriver() { Provide(*this); }

  bool IsKeyName(std::string_view name) const override { return KeyFromName(name) != Key::None; }

  // Returns the button as a plain number, or -1 for an unknown name. SetPadButton casts the number
  // back without a check, so callers must sort out -1 first.
  int PadButtonOf(std::string_view name) const override {
    const std::optional<GamepadButton> button = GamepadButtonNamed(name);
    return button ? static_cast<int>(*button) : -1;
  }

  void SetKey(std::string_view name, bool down) override { Input::SetKeyHeld(KeyFromName(name), down); }

  void SetPointer(glm::vec2 at, bool down) override {
    // In a window the system cursor goes there too, so the window's own motion events agree with it.
    Input::RequestMouseWarp(at);
    if (down)
      Input::SimulatePointerDown(at);
    else
      Input::SimulatePointerUp(at);
  }

  void SetPadButton(int button, bool down) override {
    EnsurePad();
    Input::SetGamepadButton(0, static_cast<GamepadButton>(button), down);
  }

  // Writes both axes each time, so a tilt of (1, 0) also recentres the vertical one.
  void SetPadStick(bool right, glm::vec2 tilt) override {
    EnsurePad();
    Input::SetGamepadAxis(0, right ? GamepadAxis::RightX : GamepadAxis::LeftX, tilt.x);
    Input::SetGamepadAxis(0, right ? GamepadAxis::RightY : GamepadAxis::LeftY, tilt.y);
  }

  void SetPadTrigger(bool right, float pull) override {
    EnsurePad();
    Input::SetGamepadAxis(0, right ? GamepadAxis::RightTrigger : GamepadAxis::LeftTrigger, pull);
  }

  // Derives the phase from the current touches: the first down gives Began, further downs Moved,
  // and up Ended. An ended touch stays listed until the frame ends, so the phase is tested along
  // with the id; a new press in that frame is then Began, not Moved.
  void SetFinger(glm::vec2 at, bool down) override {
    bool held = false;
    for (const Touch& t : Input::Touches())
      if (t.id == kScriptFingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
        held = true;
    const TouchPhase phase = !down ? TouchPhase::Ended : held ? TouchPhase::Moved : TouchPhase::Began;
    Input::SimulateTouch(kScriptFingerId, phase, at);
  }

  glm::vec2 MouseAt() const override { return Input::MousePosition(); }

  bool ScreenCentre(const GameObject& object, glm::vec2& at, std::string& why) const override {
    // Lays the UI out afresh for the current screen size. The layout is local, so the centre is
    // copied out before returning.
    const UiLayout layout = UiLayout::Build(Ui::ScreenSize());
    const UiNode* node = layout.Find(object);
    if (!node) {
      why = "it is not shown on any canvas";
      return false;
    }
    at = node->rect.center();
    return true;
  }

  // Hands back the object, not the node, because the layout ends with this call. Null means
  // nothing was hit.
  const GameObject* TouchedAt(glm::vec2 at) const override {
    const UiLayout layout = UiLayout::Build(Ui::ScreenSize());
    const UiNode* hit = layout.HitTest(at);
    return hit ? hit->object : nullptr;
  }
};

// Constructing this object during static initialisation is what registers the driver, through the
// Provide call in its constructor.
const InputScenarioDriver kDriver;

}  // namespace
}  // namespace tps
