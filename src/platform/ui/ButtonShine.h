#pragma once
#include "platform/core/Color.h"
#include "platform/ui/UiBehaviour.h"

namespace tps {

/// A band of light that sweeps across its object (a button) again and again: it crosses in `duration`
/// real seconds, then waits `delay` before the next pass. Switch it on and off with `enabled`. It runs
/// on real time, so it keeps moving on paused screens.
class ButtonShine : public UiBehaviour {
  TPS_TYPE(ButtonShine)
 public:
  Color shineColor{1.f, 1.f, 1.f, 0.45f};
  /// Width of the band as a part of the object's width.
  float shineWidth = 0.25f;
  /// How far the band leans, as a part of the object's height.
  float slant = 0.5f;
  /// Corner radius of the button's shape in canvas units: the band stays inside the rounded corners.
  float cornerRadius = 0.f;
  float duration = 0.7f;
  float delay = 1.5f;

  /// Where the band is in its pass, 0..1 (-1 while it waits between passes).
  float progress() const { return progress_; }
  /// Starts a pass now.
  void Restart() { elapsed_ = 0, progress_ = 0; }

  void OnEnable() override { Restart(); }
  void Update() override;
  void Draw(UiPainter& painter, const UiNode& node, const Color& tint) const override;

 private:
  double elapsed_ = 0;
  float progress_ = 0;
};

}  // namespace tps
