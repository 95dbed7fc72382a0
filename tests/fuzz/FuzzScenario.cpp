// Scenario scripts and console lines, line by line as the runner parses them.
#include <optional>
#include <string_view>

#include "FuzzTarget.h"
#include "platform/app/ScenarioParser.h"

namespace tps::fuzz {
std::vector<std::string> MadeSeeds() {
  return {};
}
}  // namespace tps::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tps::fuzz::QuietEngine();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int number = 0;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::optional<tps::ScenarioCommand> command;
    std::string error;
    tps::ScenarioParser::ParseLine(text.substr(start, end - start), ++number, command, error);
    start = end + 1;
  }
  return 0;
}
