// Every data table of the game, each given the same input: weapons, levels, characters, companions, shop.
#include <string_view>

#include "FuzzTarget.h"
#include "kit/WeaponCatalog.h"
#include "mission/LevelTable.h"
#include "stores/CharacterCatalog.h"
#include "stores/CompanionCatalog.h"
#include "stores/ShopCatalog.h"

namespace tps::fuzz {
std::vector<std::string> MadeSeeds() {
  return {};
}
}  // namespace tps::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tps::fuzz::QuietEngine();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tps::WeaponCatalog weapons = tps::WeaponCatalog::Parse(text, "data/weapons.json");
  tps::LevelTable::Parse(text, "data/levels.json");
  tps::CharacterCatalog::Parse(text, "data/characters.json");
  tps::CompanionCatalog::Parse(text, "data/companions.json");
  tps::ShopCatalog::Parse(text, "data/shop.json", weapons);
  return 0;
}
