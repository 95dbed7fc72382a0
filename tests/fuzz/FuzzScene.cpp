// Scene and template files as the loader reads them: validation, objects, fields and references.
#include <string_view>

#include "FuzzTarget.h"
#include "platform/scene/SceneFile.h"

namespace tps::fuzz {
std::vector<std::string> MadeSeeds() {
  return {};
}
}  // namespace tps::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tps::fuzz::QuietEngine();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The last byte picks the kind, so both readers see every input shape.
  const auto kind = size > 0 && (data[size - 1] & 1) ? tps::SceneFile::Kind::Template : tps::SceneFile::Kind::Scene;
  tps::SceneFile::Parse(text, "scenes/Fuzz.json", kind);
  return 0;
}
