#include "FuzzTarget.h"

#include <filesystem>
#include <fstream>

#include "platform/device/Log.h"

namespace tps::fuzz {

void QuietEngine() {
  static const bool quiet = [] {
    Log::SetEcho(false);
    return true;
  }();
  (void)quiet;
  Log::Clear();
}

}  // namespace tps::fuzz

// libFuzzer calls this once with its command line: the target's own seeds are written into the first
// corpus folder it was given, so a fresh corpus starts from inputs that reach deep.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i) {
    const std::string arg = (*argv)[i];
    std::error_code ec;
    if (arg.starts_with("-") || !std::filesystem::is_directory(arg, ec)) continue;
    int n = 0;
    for (const std::string& seed : tps::fuzz::MadeSeeds())
      std::ofstream(std::filesystem::path(arg) / ("made-seed-" + std::to_string(n++)), std::ios::binary)
          << seed;
    break;
  }
  return 0;
}
