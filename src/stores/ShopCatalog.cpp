/*
 * Turns the shop's JSON into categories whose keys, prices and in-mission IDs are copied from the
 * weapon table. Shared picks the path and caches the result, Read loads the text, and Parse checks
 * it and calls ReadEntry for each weapon. Problems collect in the catalog's error list instead of
 * stopping at the first, and a single error leaves the categories empty. Callers therefore get
 * either the whole shop or none of it.
 */
#include "stores/ShopCatalog.h"

#include <map>
#include <memory>

#include "kit/WeaponCatalog.h"
#include "platform/device/Log.h"
#include "stores/DataFileReader.h"

namespace tps {
namespace {

using Json = DataFileReader::Json;

// Without a known weapon there is nothing to copy, so the entry keeps its defaults. A wrong class
// or a missing key is reported but reading goes on, so one pass can show both.
void ReadEntry(DataFileReader& r, const Json& o, const std::string& at, const WeaponCatalog& weapons,
               WeaponClass weaponClass, ShopEntry& entry) {
  if (!r.IsObject(o, at, "{\"weapon\": 0, \"icon\": \"weapon_pistol_01\"}")) return;
  r.UnknownKeys(o, at, {"weapon", "icon"});
  r.Text(o, at, "icon", entry.icon);
  if (!r.Int(o, at, "weapon", entry.weaponId, 0)) return;
  const WeaponData* w = weapons.FindById(entry.weaponId);
  if (!w) {
    r.Error(at + "/weapon",
            std::to_string(entry.weaponId) + " is not a weapon of data/weapons.json (use its id)");
    return;
  }
  if (w->weaponClass != weaponClass)
    r.Error(at + "/weapon", "\"" + w->name + "\" is a " + WeaponData::ClassName(w->weaponClass) + ", not a " +
                                WeaponData::ClassName(weaponClass) + " (move it to its category)");
  if (w->ownershipKey.empty())
    r.Error(at + "/weapon", "\"" + w->name + "\" has no ownershipKey in data/weapons.json (give it one)");
  entry.ownershipKey = w->ownershipKey;
  entry.price = w->price;
  entry.inMissionId = w->inMissionId;
}

}  // namespace

ShopCatalog ShopCatalog::Parse(std::string_view text, std::string fileName, const WeaponCatalog& weapons) {
  ShopCatalog catalog;
  DataFileReader r(std::move(fileName), catalog.errors_);
  r.Read(text, [&](const Json& root) {
    const Json* list = r.TopList(root, "categories");
    if (!list) return;
    // A wrong count is reported, yet the categories present are still read so that their own
    // errors show up too. The vector is sized from the file, not from kCategories, to keep the
    // indexing below in range.
    if (list->size() != kCategories)
      r.Error("/categories", "holds " + std::to_string(list->size()) +
                                 " categories (the shop has six: pistol, rifle, smg, shotgun, sniper, rpg)");
    std::vector<ShopCategory> categories(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
      const Json& o = (*list)[i];
      std::string at = "/categories/" + std::to_string(i);
      ShopCategory& category = categories[i];
      if (!r.IsObject(o, at, "{\"title\": ..., \"class\": ..., \"weapons\": [...]}")) continue;
      r.UnknownKeys(o, at, {"title", "class", "weapons"});
      r.Text(o, at, "title", category.title);
      std::string className;
      if (r.Text(o, at, "class", className)) {
        // The numeric order of WeaponClass must match the shop order, because a class is compared
        // with its position in the list. The remainder keeps the expected name valid in a list
        // that is too long: position 6 gives 6 % 6 = 0, the first class.
        auto c = WeaponData::ParseClass(className);
        if (!c)
          r.Error(
              at + "/class",
              "\"" + className + "\" is not a weapon class (use pistol, rifle, smg, shotgun, sniper or rpg)");
        else if (static_cast<size_t>(*c) != i)
          r.Error(at + "/class", "\"" + className + "\" is out of order (category " + std::to_string(i) +
                                     " is " +
                                     WeaponData::ClassName(static_cast<WeaponClass>(i % kCategories)) + ")");
        else
          category.weaponClass = *c;
      }
      // A missing list is reported at the category, such as /categories/2, and a wrong or empty
      // one at /categories/2/weapons.
      auto entries = o.find("weapons");
      if (entries == o.end() || !entries->is_array() || entries->empty()) {
        r.Error(at + (entries == o.end() ? "" : "/weapons"),
                "expected \"weapons\": [{\"weapon\": ID, \"icon\": ...}, ...] with one entry or more");
        continue;
      }
      category.weapons.resize(entries->size());
      for (size_t e = 0; e < entries->size(); ++e)
        ReadEntry(r, (*entries)[e], at + "/weapons/" + std::to_string(e), weapons, category.weaponClass,
                  category.weapons[e]);
    }
    // This has to come after the loop, when the errors of all categories are known.
    if (catalog.errors_.empty()) catalog.categories_ = std::move(categories);
  });
  return catalog;
}

ShopCatalog ShopCatalog::Read(const std::filesystem::path& path, std::string fileName,
                              const WeaponCatalog& weapons) {
  ShopCatalog catalog;
  std::string text;
  DataFileReader file(fileName, catalog.errors_);
  if (!file.ReadFile(path, text, "check that the data folder holds shop.json")) return catalog;
  return Parse(text, std::move(fileName), weapons);
}

// The cache is keyed by path, so another data folder gets its own catalog. A failed read is cached
// as well: its errors are logged once and the file is not tried again. The returned reference
// stays valid because entries are never removed.
const ShopCatalog& ShopCatalog::Shared() {
  static std::map<std::filesystem::path, std::unique_ptr<ShopCatalog>> read;
  std::filesystem::path path = DataFileReader::DataFolder() / "shop.json";
  std::unique_ptr<ShopCatalog>& catalog = read[path];
  if (!catalog) {
    catalog = std::make_unique<ShopCatalog>(Read(path, "data/shop.json", WeaponCatalog::Shared()));
    for (const std::string& e : catalog->errors_) Log::Error(e);
  }
  return *catalog;
}

}  // namespace tps
