#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "kit/WeaponData.h"

namespace tps {

class WeaponCatalog;

/// One weapon button of an in-mission shop category. Key, price and in-mission id come from the
/// weapon table, so the shop and the menu stores never disagree.
struct ShopEntry {
  int weaponId = 0;
  std::string ownershipKey;
  int price = 10;
  int inMissionId = 0;
  /// The picture on the equipped-weapon icon.
  std::string icon;
};

struct ShopCategory {
  std::string title;
  WeaponClass weaponClass = WeaponClass::Pistol;
  std::vector<ShopEntry> weapons;
};

/// The six categories of the in-mission weapon shop (`assets/data/shop.json`), in the order pistols,
/// rifles, SMGs, shotguns, snipers, RPGs. Checked against the weapon table: a bad file gives no
/// categories and errors naming the file and the JSON place.
class ShopCatalog {
 public:
  static constexpr int kCategories = 6;

  static ShopCatalog Parse(std::string_view text, std::string fileName, const WeaponCatalog& weapons);
  static ShopCatalog Read(const std::filesystem::path& path, std::string fileName,
                          const WeaponCatalog& weapons);
  static const ShopCatalog& Shared();

  bool ok() const { return errors_.empty(); }
  const std::vector<std::string>& errors() const { return errors_; }
  const std::vector<ShopCategory>& categories() const { return categories_; }

 private:
  std::vector<ShopCategory> categories_;
  std::vector<std::string> errors_;
};

}  // namespace tps
