#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputControl.h"

namespace tps {

/// Which keys and mouse buttons do what on a desktop. Starts with the defaults (WASD, mouse, R, G, 1-9,
/// Q/E and the wheel, Space, C, Left Shift, Esc); a settings file `input.json` in the data folder maps
/// action names to a key name or a list of them. What is wrong in the file is logged with the file and
/// the JSON place and keeps its default; the rest of the file still applies.
class InputBindings {
 public:
  enum class Action {
    MoveForward,
    MoveBack,
    MoveLeft,
    MoveRight,
    Run,
    Fire,
    Aim,
    Reload,
    Grenade,
    Jump,
    Crouch,
    WeaponNext,
    WeaponPrevious,
    Weapon1,
    Weapon2,
    Weapon3,
    Weapon4,
    Weapon5,
    Weapon6,
    Weapon7,
    Weapon8,
    Weapon9,
    Pause,
    Emote,
    Count
  };
  static constexpr size_t kActionCount = static_cast<size_t>(Action::Count);

  /// The defaults.
  InputBindings();

  /// The name a settings file uses: "moveForward", "fire", "weapon3"...
  static std::string_view ActionName(Action action);
  static std::optional<Action> ActionFromName(std::string_view name);

  /// What the action is bound to.
  const std::vector<InputControl>& Controls(Action action) const;
  /// Binds the action to exactly these controls (none unbinds it).
  void Bind(Action action, std::vector<InputControl> controls);
  /// Any of its controls held (or pressed this frame); mouse controls only when `withMouse`.
  bool Held(Action action, bool withMouse = true) const;
  bool Pressed(Action action, bool withMouse = true) const;

  /// The defaults changed by the JSON text of a bindings file; `fileName` names it in the errors.
  static InputBindings Parse(std::string_view text, const std::string& fileName);
  /// The same from a file; a file that is not there gives the defaults without a word.
  static InputBindings Load(const std::filesystem::path& path);
  /// What was wrong in the file, one line each, as logged.
  const std::vector<std::string>& errors() const { return errors_; }

  /// The bindings InputActions reads (the input facility loads them at start).
  static InputBindings& Current();
  /// Replaces the bindings InputActions reads.
  static void SetCurrent(InputBindings bindings);

 private:
  void Error(const std::string& fileName, const std::string& place, const std::string& message);

  std::array<std::vector<InputControl>, kActionCount> controls_;
  std::vector<std::string> errors_;
};

}  // namespace tps
