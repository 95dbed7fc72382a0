/*
 * Appends each progression event to the file as one JSON object, opening and closing the file per
 * call, so no handle is kept between events.
 */
#include "platform/services/JsonLinesAnalytics.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/services/Analytics.h"

namespace tps {

void JsonLinesAnalytics::ProgressionEvent(ProgressionStatus status, std::string_view text) {
  if (file_.empty()) return;
  nlohmann::ordered_json line;
  line["time"] = Device::ToString(Device::UtcNow()) + "Z";
  line["status"] = Analytics::StatusName(status);
  line["text"] = std::string(text);
  // Text that is not UTF-8 is written with replacement characters rather than refused.
  std::string json = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);

  // The error is not looked at: without its folder the open below fails too and is reported there.
  std::error_code error;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  if (out) out << json << '\n';
  if (out) {
    // Success re-arms the warning, so each new run of failures is reported once.
    warned_ = false;
    return;
  }
  if (!warned_) {
    warned_ = true;
    Log::Warning("analytics: cannot write " + file_.string() +
                 "; events go to the log only (check that the data folder exists and is writable)");
  }
}

}  // namespace tps
