#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace tps {

/// A colour laid over the whole picture (under the UI): `amount` 0 shows the scene, 1 only the colour
/// (times its alpha). For fades: to black on death, to white on a flash. The enabled filters stack in
/// the order they were enabled.
class ScreenFilter : public Component {
  TPS_TYPE(ScreenFilter)
 public:
  Color color{0.f, 0.f, 0.f, 1.f};
  /// 0..1; values outside are drawn as the nearest end.
  float amount = 0.f;

  ~ScreenFilter() override;
  void OnEnable() override;
  void OnDisable() override;
  void SetAmount(float value) { amount = value; }
};

}  // namespace tps
