#pragma once
#include <cstdint>
#include <cstring>

namespace tps {

/// A float's bits, kept whole where a saved value is written (std::bit_cast is missing from the web
/// build's libc++).
inline uint32_t FloatBits(float f) {
  uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

/// The float whose bits FloatBits gave.
inline float FloatFromBits(uint32_t bits) {
  float f = 0;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

}  // namespace tps
