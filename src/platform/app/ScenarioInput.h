#pragma once
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace tps {

class GameObject;

/// The devices a script drives with `key`, `mouse` and `pad`, as the window would drive them. The input
/// backend provides it (the app knows no backend); without one those commands are errors.
class ScenarioInput {
 public:
  virtual ~ScenarioInput() = default;

  virtual bool IsKeyName(std::string_view name) const = 0;
  /// The button named `name` (a b x y back start, 'dpad up|down|left|right', 'left|right shoulder',
  /// 'left|right stick' in quotes) as a number, or -1.
  virtual int PadButtonOf(std::string_view name) const = 0;
  virtual void SetKey(std::string_view name, bool down) = 0;
  virtual void SetPointer(glm::vec2 at, bool down) = 0;
  /// On the first pad, connected if none is.
  virtual void SetPadButton(int button, bool down) = 0;
  /// A stick (x right, y up, each -1..1) or a trigger (0..1) of the first pad, connected if none is.
  virtual void SetPadStick(bool right, glm::vec2 tilt) = 0;
  virtual void SetPadTrigger(bool right, float pull) = 0;
  /// The scripted finger goes down, moves or comes up at a screen point.
  virtual void SetFinger(glm::vec2 at, bool down) = 0;
  /// Where the mouse pointer is (a pad in the menus moves it).
  virtual glm::vec2 MouseAt() const = 0;

  /// The centre of `object`'s box on the screen; false with the reason when it is not shown.
  virtual bool ScreenCentre(const GameObject& object, glm::vec2& at, std::string& why) const = 0;
  /// The object a press at `at` lands on (the top-most that takes touches there), or null.
  virtual const GameObject* TouchedAt(glm::vec2 at) const = 0;

  /// Called once by the backend, at start-up.
  static void Provide(ScenarioInput& input);
  /// The backend's, or none.
  static ScenarioInput* Provided();
};

}  // namespace tps
