/*
 * Picks a quality level, stores it and passes the matching settings to the renderer. `Start`
 * applies a valid saved level at once; otherwise the scene runs at medium while `Update` times
 * frames. The measured level and the player's choices both go through `SetQuality`.
 */
#include "hud/GraphicsQuality.h"

#include <algorithm>
#include <array>

#include "core/SaveKeys.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/RenderQuality.h"
#include "platform/store/Prefs.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"

namespace tps {

TPS_REFLECT(GraphicsQuality, Behaviour) {
  type.Field("label", &GraphicsQuality::label);
  type.Operation("NextQuality", &GraphicsQuality::NextQuality);
  type.Operation("SetQuality", &GraphicsQuality::SetQuality);
}

// The bounds are exclusive: 0.016 s gives medium, and exactly 0.022 s gives low.
int GraphicsQuality::LevelForFrameTime(double seconds) {
  if (seconds < 0.011) return kHigh;
  return seconds < 0.022 ? kMedium : kLow;
}

RenderQuality GraphicsQuality::QualityOf(int level) {
  RenderQuality q;
  switch (std::clamp(level, kLow, kHigh)) {
    case kLow:
      q = {0.5f, 512, false, false, false, false};
      break;
    case kMedium:
      q = {0.f, 1024, true, true, false, true};  // the device's own scale
      break;
    default:
      q = {1.f, 2048, true, true, true, true};
      break;
  }
  return q;
}

std::string_view GraphicsQuality::NameOf(int level) {
  static constexpr std::array<std::string_view, 3> kNames{"LOW", "MEDIUM", "HIGH"};
  return kNames[static_cast<size_t>(std::clamp(level, kLow, kHigh))];
}

void GraphicsQuality::Start() {
  // The default -1 lies outside the levels, so a missing key starts the timing just as a bad value
  // does.
  const int saved = Prefs().GetInt(keys::kGraphicsQuality, -1);
  measuring_ = saved < kLow || saved > kHigh;
  if (measuring_ && Prefs().HasKey(keys::kGraphicsQuality))
    Log::Warning("graphics quality: the saved level " + std::to_string(saved) +
                 " is not 0..2; timing frames");
  // Medium is not saved here, so a scene left before the timing ends measures again next time.
  Apply(measuring_ ? kMedium : saved);
}

void GraphicsQuality::Update() {
  if (!measuring_) return;
  // The first frame carries the scene's load; the next ones are what the device draws.
  if (framesSeen_++ == 0) return;
  timed_ += Time::unscaledDeltaTime();
  // The skipped frame is counted too: the tenth timed frame brings the count to 11, which ends the
  // timing with ten samples in the sum.
  if (framesSeen_ <= kTimedFrames) return;
  measuring_ = false;
  const double mean = timed_ / kTimedFrames;
  const int level = LevelForFrameTime(mean);
  Log::Info("graphics quality: first frames " + std::to_string(static_cast<int>(mean * 1000.0 + 0.5)) +
            " ms, quality " + std::string(NameOf(level)));
  SetQuality(level);
}

void GraphicsQuality::NextQuality() {
  SetQuality(level_ == kHigh ? kLow : level_ + 1);
}

void GraphicsQuality::SetQuality(int level) {
  // A choice made during the timing stands, as `Update` then stops measuring.
  measuring_ = false;
  level = std::clamp(level, kLow, kHigh);
  Prefs().SetInt(keys::kGraphicsQuality, level);
  Apply(level);
}

void GraphicsQuality::Apply(int level) {
  level_ = level;
  RenderQuality::Set(QualityOf(level));
  if (Label* l = label.Get()) l->text = "QUALITY: " + std::string(NameOf(level));
}

}  // namespace tps
