#pragma once
#include <filesystem>

#include "platform/services/AnalyticsProvider.h"

namespace tps {

/// The analytics of this build: one JSON object a line, appended to a file
/// (`{"time":"2026-12-23T10:30:00Z","status":"start","text":"Main Menu"}`, UTC time). Without a file the
/// events only reach the log. A file that cannot be written is warned about once and never stops the game.
class JsonLinesAnalytics : public AnalyticsProvider {
 public:
  explicit JsonLinesAnalytics(std::filesystem::path file = {}) : file_(std::move(file)) {}

  void Initialize() override {}
  void ProgressionEvent(ProgressionStatus status, std::string_view text) override;

  /// The file events are appended to; empty: none.
  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  bool warned_ = false;
};

}  // namespace tps
