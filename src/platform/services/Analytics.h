#pragma once
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/services/AnalyticsProvider.h"

namespace tps {

/// The analytics service as the game calls it. Each call writes one log line (`analytics: init`,
/// `analytics: start Main Menu`) and goes to the provider: by default the local JSON-lines file, which
/// the app points at `analytics.jsonl` in the data folder. Always present; events before Initialize are
/// recorded too.
class Analytics {
 public:
  using Status = ProgressionStatus;

  /// Starts the service (`analytics: init`).
  static void Initialize();
  /// Records a progression event (`analytics: start TEXT`, `complete`, `fail`).
  static void ProgressionEvent(Status status, std::string_view text);

  /// The local provider appending to `file` (empty: the log only).
  static void UseFile(const std::filesystem::path& file);
  /// A phone's analytics SDK in place of the local file.
  static void SetProvider(std::unique_ptr<AnalyticsProvider> provider);
  /// Back to the local provider without a file.
  static void Reset();

  /// "start", "complete" or "fail".
  static const char* StatusName(Status status);
};

}  // namespace tps
