#pragma once
#include <cstddef>
#include <cstdint>

namespace tps {

/// A stable 64-bit FNV-1a hash: the key of cached navigation meshes. Same bytes, same key, on every run.
class NavHash {
 public:
  /// Mixes in raw bytes.
  void Add(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      hash_ ^= bytes[i];
      hash_ *= 1099511628211ull;
    }
  }
  /// Mixes in a float; -0 and +0 hash alike.
  void Add(float value) {
    value += 0.f;
    Add(&value, sizeof value);
  }
  /// Mixes in an integer.
  void Add(uint64_t value) { Add(&value, sizeof value); }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace tps
