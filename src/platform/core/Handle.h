#pragma once
#include <cstdint>

namespace tps {

/// A generational handle to an engine object: a slot index and the generation the slot had when the
/// object was made. Once the object is gone the generations differ and the handle reads as none.
struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 is never used by a live object

  bool IsNone() const { return generation == 0; }
  friend bool operator==(const Handle&, const Handle&) = default;
};

}  // namespace tps
