#pragma once
#include <string_view>

namespace tps {

/// Where a player's progression stands when the event is sent.
enum class ProgressionStatus { Start, Complete, Fail };

/// What stands behind Analytics: the local event file of this build, or a phone's analytics SDK.
/// Analytics writes the log line before the provider is called.
class AnalyticsProvider {
 public:
  virtual ~AnalyticsProvider() = default;
  virtual void Initialize() = 0;
  virtual void ProgressionEvent(ProgressionStatus status, std::string_view text) = 0;
};

}  // namespace tps
