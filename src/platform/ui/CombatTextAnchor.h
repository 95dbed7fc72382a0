#pragma once
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CombatTextDisplay.h"
#include "platform/ui/UiBehaviour.h"

namespace tps {

/// How one combat text type moves and looks.
struct CombatTextStyle {
  Color color;
  /// Points tall at the start, and the size it settles to after its pop.
  float fontSize = 40;
  float popScale = 1;
  /// Real seconds on screen, and points it rises in that time.
  float lifetime = 0.9f;
  float rise = 70;
  bool bold = true;
  /// Written before the number ("+" for a heal).
  const char* prefix = "";
};

/// One floating combat number: it stands over its target's place on the screen (following it), rises
/// and fades over its style's lifetime in real seconds, then switches its object off so the overlay's
/// pool can use it again. It draws its own text at the target, wherever its object hangs in a canvas.
class CombatTextAnchor : public UiBehaviour {
  TPS_TYPE(CombatTextAnchor)
 public:
  GameObjectRef target;
  int type = 0;
  std::string text;
  /// World metres above the target's origin where the number starts.
  glm::vec3 offset{0.f, 2.1f, 0.f};
  /// Seconds shown so far.
  float age = 0;

  /// Starts showing `number` over `target` in `style`.
  void Begin(GameObject* target, CombatTextType type, int number, const CombatTextStyle& style);
  /// 0 at the start, 1 at the end of its life.
  float Progress() const;
  /// Where it draws this frame, in screen points (y down); false when the target is behind the camera.
  bool ScreenPoint(glm::vec2& point) const;
  float CurrentSize() const;
  float CurrentAlpha() const;

  void LateUpdate() override;
  void Draw(UiPainter& painter, const UiNode& node, const Color& tint) const override;

 private:
  CombatTextStyle style_;
  glm::vec3 lastWorld_{0.f};
};

}  // namespace tps
