// Writes settings frame after frame until it is killed, so a test can check what survives a kill.
// Usage: store_writer FILE FIRST_FRAME [PAUSE_US [CLEAN_CLOSE_EVERY]]
// Frame n sets keys whose values encode n, commits with EndFrame, then prints "ack n".
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/device/Log.h"
#include "platform/store/SettingsStore.h"

namespace {

// Frames between clean closes by default; each writes a backup and reopens, so kills also land there.
constexpr int kCleanCloseEvery = 25;
constexpr int kBulkKeys = 32;
constexpr int kMaxFrames = 100000;

void WriteFrame(tps::SettingsStore& store, int n) {
  const std::string frame = "frame/" + std::to_string(n);
  store.SetInt(frame + "/int", n);
  store.SetFloat(frame + "/float", static_cast<float>(n) * 0.25f);
  store.SetString(frame + "/text", "written in frame " + std::to_string(n));
  for (int k = 0; k < kBulkKeys; ++k) store.SetInt("bulk/" + std::to_string(k), n);
  if (n % 2 == 0)
    store.SetInt("mixed", n);
  else
    store.SetString("mixed", std::to_string(n));
  store.SetInt("tmp/" + std::to_string(n), n);
  store.DeleteKey("tmp/" + std::to_string(n - 1));
  store.SetInt("last", n);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: store_writer FILE FIRST_FRAME [PAUSE_US]\n");
    return 2;
  }
  const std::string file = argv[1];
  const int first = std::atoi(argv[2]);
  const int pauseUs = argc > 3 ? std::atoi(argv[3]) : 0;
  const int cleanCloseEvery = argc > 4 ? std::max(1, std::atoi(argv[4])) : kCleanCloseEvery;
  tps::SettingsStore store;
  if (!store.Open(file)) return 3;
  for (int n = first; n < first + kMaxFrames; ++n) {
    WriteFrame(store, n);
    store.EndFrame();
    std::printf("ack %d\n", n);
    std::fflush(stdout);
    if (n % cleanCloseEvery == 0) {
      store.CloseClean();
      if (!store.Open(file)) return 3;
    }
    if (pauseUs > 0) usleep(static_cast<useconds_t>(pauseUs));
  }
  return tps::Log::ErrorCount() == 0 ? 0 : 1;
}
