#pragma once

namespace tps {

class GameObject;

/// How a floating combat number is styled.
enum class CombatTextType { Unset = 0, Miss = 1, Hit = 2, CriticalHit = 3, Heal = 4 };

/// Whatever shows floating combat numbers at a target's place on screen: the engine's combat-text
/// overlay implements it, and callers find it with `FindObjectImplementing<CombatTextDisplay>()`, so they
/// need neither the overlay's type nor its scene object. A scene without an overlay shows no numbers.
class CombatTextDisplay {
 public:
  /// `number` over `target` in the style of `type`, its text anchor under the overlay's own canvas.
  virtual void ShowCombatText(GameObject* target, CombatTextType type, int number) = 0;
  /// The same with the text anchor moved under `parent`, keeping its place in the world.
  virtual void ShowCombatTextUnder(GameObject* target, CombatTextType type, int number,
                                   GameObject* parent) = 0;

 protected:
  ~CombatTextDisplay() = default;
};

}  // namespace tps
