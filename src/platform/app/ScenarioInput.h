#pragma once
#include <string_view>

#include <glm/vec2.hpp>

namespace tps {

/// The devices a script drives with `key`, `mouse` and `pad`, as the window would drive them. The input
/// backend provides it (the app knows no backend); without one those commands are errors.
class ScenarioInput {
 public:
  virtual ~ScenarioInput() = default;

  virtual bool IsKeyName(std::string_view name) const = 0;
  /// The button named `name` (a b x y back start) as a number, or -1.
  virtual int PadButtonOf(std::string_view name) const = 0;
  virtual void SetKey(std::string_view name, bool down) = 0;
  virtual void SetPointer(glm::vec2 at, bool down) = 0;
  /// On the first pad, connected if none is.
  virtual void SetPadButton(int button, bool down) = 0;

  /// Called once by the backend, at start-up.
  static void Provide(ScenarioInput& input);
  /// The backend's, or none.
  static ScenarioInput* Provided();
};

}  // namespace tps
