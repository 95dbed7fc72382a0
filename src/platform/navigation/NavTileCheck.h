#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tps {

/// Checks that a navigation tile is laid out the way Detour reads it: every count within the bytes, every
/// index inside its array, every number finite. Detour trusts its input, and a tile can come from a cache
/// file that anyone may have changed, so nothing reaches Detour without passing this first.
bool CheckNavTile(const std::vector<uint8_t>& tile, std::string& error);

}  // namespace tps
