// Cost of the saved-settings store: a frame of many writes committed to a real file, and reads.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/Log.h"
#include "platform/store/SettingsStore.h"

namespace tps {
namespace {

namespace fs = std::filesystem;

// The benchmarks share one set of generated keys and separate what a setting costs in memory from
// what it costs to commit. Those that measure commits or opening use a real file in a ScratchFile
// folder, while plain sets and reads use an in-memory store. Writes are made with SetInt and
// closed by EndFrame, and whichever half is not being measured is kept outside the timer.
constexpr int kKeys = 10000;

// A fresh folder for one benchmark's file, removed when it ends.
class ScratchFile {
 public:
  ScratchFile() {
    // mkdtemp replaces the X's in place, so the pattern has to be a writable string.
    std::string pattern = (fs::temp_directory_path() / "tps-store-bench-XXXXXX").string();
    // Kept only on success, so the destructor removes nothing that was not created here.
    if (mkdtemp(pattern.data())) dir_ = pattern;
  }
  ~ScratchFile() {
    // With an error code remove_all reports a failed delete instead of throwing out of the
    // destructor.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path File() const { return dir_ / "settings.db"; }

 private:
  fs::path dir_;
};

std::vector<std::string> MakeKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("options/controls/binding." + std::to_string(i));
  return keys;
}

void BM_SettingsFrameOf10kNewKeys(benchmark::State& state) {
  Log::SetEcho(false);
  const std::vector<std::string> keys = MakeKeys();
  // Declared before the store and therefore destroyed after it, so the store is gone when the
  // folder is deleted.
  ScratchFile scratch;
  SettingsStore store;
  store.Open(scratch.File());
  for (auto _ : state) {
    state.PauseTiming();
    // Emptying the store makes every timed write a new key. Saving here keeps the deletion out of
    // the timed EndFrame.
    store.DeleteAll();
    store.Save();
    state.ResumeTiming();
    for (int i = 0; i < kKeys; ++i) store.SetInt(keys[i], i);
    store.EndFrame();
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_SettingsFrameOf10kNewKeys)->Unit(benchmark::kMillisecond);

// A frame that changes `range(0)` keys that are already in the file.
void BM_SettingsFrameOfChangedKeys(benchmark::State& state) {
  Log::SetEcho(false);
  const std::vector<std::string> keys = MakeKeys();
  const int changed = static_cast<int>(state.range(0));
  ScratchFile scratch;
  SettingsStore store;
  store.Open(scratch.File());
  for (int i = 0; i < kKeys; ++i) store.SetInt(keys[i], 0);
  // Commits all the keys before timing, so the loop changes existing entries.
  store.EndFrame();
  int round = 0;
  for (auto _ : state) {
    ++round;
    // Adding the round gives each key a value different from its last: key 3 goes from 0 to 4,
    // then 5. `changed` must not exceed kKeys.
    for (int i = 0; i < changed; ++i) store.SetInt(keys[i], i + round);
    store.EndFrame();
  }
  state.SetItemsProcessed(state.iterations() * changed);
}
BENCHMARK(BM_SettingsFrameOfChangedKeys)->Arg(10)->Arg(kKeys)->Unit(benchmark::kMicrosecond);

void BM_SettingsSetOnlyOf10kKeys(benchmark::State& state) {
  Log::SetEcho(false);
  const std::vector<std::string> keys = MakeKeys();
  SettingsStore store;
  store.OpenInMemory();
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < kKeys; ++i) store.SetInt(keys[i], i + round);
    // Ending the frame untimed leaves only the cost of SetInt in the figure.
    state.PauseTiming();
    store.EndFrame();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_SettingsSetOnlyOf10kKeys)->Unit(benchmark::kMicrosecond);

void BM_SettingsEndFrameWithNothingChanged(benchmark::State& state) {
  Log::SetEcho(false);
  ScratchFile scratch;
  SettingsStore store;
  store.Open(scratch.File());
  // One committed key gives the store a past write, so the loop measures an EndFrame with nothing
  // left to do.
  store.SetInt("volume", 7);
  store.EndFrame();
  for (auto _ : state) store.EndFrame();
}
BENCHMARK(BM_SettingsEndFrameWithNothingChanged);

// Reads from a store of 10k keys: `hit` reads keys that exist, else keys that do not.
void ReadInts(benchmark::State& state, bool hit) {
  Log::SetEcho(false);
  const std::vector<std::string> keys = MakeKeys();
  SettingsStore store;
  store.OpenInMemory();
  // For misses the stored keys get an extra "x": a lookup ending in "binding.5" meets only
  // "binding.5x". The store holds 10,000 keys in both cases.
  for (int i = 0; i < kKeys; ++i) store.SetInt(hit ? keys[i] : keys[i] + "x", i);
  // A pass of hits adds 49,995,000, which would overflow 32 bits on the 43rd pass.
  int64_t sum = 0;
  for (auto _ : state) {
    for (const std::string& key : keys) sum += store.GetInt(key, 1);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}
void BM_SettingsGetIntOf10kKeys(benchmark::State& state) {
  ReadInts(state, true);
}
void BM_SettingsGetIntOf10kMissingKeys(benchmark::State& state) {
  ReadInts(state, false);
}
BENCHMARK(BM_SettingsGetIntOf10kKeys)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SettingsGetIntOf10kMissingKeys)->Unit(benchmark::kMicrosecond);

void BM_SettingsGetString(benchmark::State& state) {
  Log::SetEcho(false);
  SettingsStore store;
  store.OpenInMemory();
  store.SetString("player/name", "a name of ordinary length");
  for (auto _ : state) benchmark::DoNotOptimize(store.GetString("player/name"));
}
BENCHMARK(BM_SettingsGetString);

void BM_SettingsOpenOf10kKeys(benchmark::State& state) {
  Log::SetEcho(false);
  const std::vector<std::string> keys = MakeKeys();
  ScratchFile scratch;
  {
    // This store is destroyed at the end of the block, before the first timed open of the same
    // file.
    SettingsStore store;
    store.Open(scratch.File());
    for (int i = 0; i < kKeys; ++i) store.SetInt(keys[i], i);
  }
  for (auto _ : state) {
    // The store lives for one iteration, so the time covers closing it as well as opening it.
    SettingsStore store;
    store.Open(scratch.File());
    benchmark::DoNotOptimize(store.Count());
  }
}
BENCHMARK(BM_SettingsOpenOf10kKeys)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tps
