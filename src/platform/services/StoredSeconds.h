#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace tps {

/// Seconds since 1970 kept in the saved settings. They are stored as decimal text, since the store's
/// ints are 32 bits. A key that holds anything else is warned about once and reads as absent.
std::optional<int64_t> ReadStoredSeconds(std::string_view key);
/// Stores `seconds` under `key`.
void WriteStoredSeconds(std::string_view key, int64_t seconds);

}  // namespace tps
