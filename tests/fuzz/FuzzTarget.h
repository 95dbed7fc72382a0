#pragma once
// The entry every fuzz target defines. Under clang's -fsanitize=fuzzer libFuzzer drives it; in the
// ordinary build FuzzReplay.cpp runs it over the seed and regression files, so the inputs fuzzing once
// broke stay tests for good.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace tps::fuzz {

/// Inputs a target makes for itself (a navigation tile built from a small level, say) when the shipped
/// files give no good starting point. Defined by each target; most return nothing.
std::vector<std::string> MadeSeeds();

/// Keeps the engine's log quiet and its state fresh, once per process.
void QuietEngine();

}  // namespace tps::fuzz
