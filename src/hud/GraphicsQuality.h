#pragma once
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tps {

class Label;
struct RenderQuality;

/// The graphics quality (0 low, 1 medium, 2 high): what the renderer spends on pixel scale, shadows and
/// surface and sky detail. Kept with the saved settings under "graphicsQuality"; with none saved yet it
/// times the scene's first frames and picks the level they afford, then saves it. The in-mission
/// settings' button steps through the levels (`NextQuality`) and `label` names the one in use.
class GraphicsQuality : public Behaviour {
  TPS_TYPE(GraphicsQuality)
 public:
  Ref<Label> label;

  static constexpr int kLow = 0, kMedium = 1, kHigh = 2;
  /// Frames timed for the default, after the first (which carries the scene's load).
  static constexpr int kTimedFrames = 10;

  void Start() override;
  void Update() override;
  /// Low, medium, high, low...
  void NextQuality();
  void SetQuality(int level);

  /// The level a mean frame time of `seconds` affords: high under 11 ms, medium under 22 ms, else low.
  static int LevelForFrameTime(double seconds);
  static RenderQuality QualityOf(int level);
  static std::string_view NameOf(int level);

 private:
  void Apply(int level);
  int level_ = kMedium;
  int framesSeen_ = 0;
  double timed_ = 0;
  bool measuring_ = false;
};

}  // namespace tps
