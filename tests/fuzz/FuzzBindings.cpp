// The player's own key bindings file.
#include <string_view>

#include "FuzzTarget.h"
#include "platform/input/InputBindings.h"

namespace tps::fuzz {
std::vector<std::string> MadeSeeds() {
  return {};
}
}  // namespace tps::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tps::fuzz::QuietEngine();
  tps::InputBindings::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "input.json");
  return 0;
}
