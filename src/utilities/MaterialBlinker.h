#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"

namespace tps {

class MeshRenderer;

/// Blinks its renderer from `colorStart` to `colorEnd` over `duration` seconds of game time and back.
/// It writes the renderer's own colour, so other objects drawn with the same material keep theirs.
class MaterialBlinker : public Behaviour {
  TPS_TYPE(MaterialBlinker)
 public:
  Color colorStart{1.f, 0.f, 0.f, 1.f};
  Color colorEnd{0.f, 0.f, 1.f, 1.f};
  float duration = 1;
  Ref<MeshRenderer> rend;

  void Start() override;
  void Update() override;

  /// The blend, 0 at colorStart and 1 at colorEnd, at game time `time`: up over `duration`, down over
  /// the next (0 for a duration of 0 or less).
  static float BlendAt(double time, float duration);
};

}  // namespace tps
