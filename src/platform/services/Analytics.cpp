/*
 * Logs each analytics event and then hands it to a single current provider, which is created on
 * first use and can be swapped at any time.
 */
#include "platform/services/Analytics.h"

#include <string>

#include "platform/device/Log.h"
#include "platform/services/JsonLinesAnalytics.h"

namespace tps {
namespace {

// Returned by reference so that UseFile and SetProvider can replace the pointer in place; the old
// provider is destroyed by that assignment.
std::unique_ptr<AnalyticsProvider>& Provider() {
  static std::unique_ptr<AnalyticsProvider> provider = std::make_unique<JsonLinesAnalytics>();
  return provider;
}

}  // namespace

void Analytics::Initialize() {
  Log::Info("analytics: init");
  Provider()->Initialize();
}

void Analytics::ProgressionEvent(Status status, std::string_view text) {
  Log::Info(std::string("analytics: ") + StatusName(status) + " " + std::string(text));
  Provider()->ProgressionEvent(status, text);
}

void Analytics::UseFile(const std::filesystem::path& file) {
  Provider() = std::make_unique<JsonLinesAnalytics>(file);
}

void Analytics::SetProvider(std::unique_ptr<AnalyticsProvider> provider) {
  // Null selects the local provider, so the calls above can use the pointer unchecked.
  if (provider)
    Provider() = std::move(provider);
  else
    Reset();
}

void Analytics::Reset() {
  UseFile({});
}

const char* Analytics::StatusName(Status status) {
  switch (status) {
    case Status::Start:
      return "start";
    case Status::Complete:
      return "complete";
    case Status::Fail:
      return "fail";
  }
  // Reached only by a value outside the enumerators.
  return "start";
}

}  // namespace tps
