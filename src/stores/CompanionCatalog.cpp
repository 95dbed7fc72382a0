/*
 * Loads the companion store's data, with the same flow as the character catalogue: Shared caches
 * by path, Read fetches the text and Parse checks each entry through ReadCompanion. Problems
 * gather in one error list across all entries, and a single one is enough to withhold the
 * companions.
 */
#include "stores/CompanionCatalog.h"

#include <map>
#include <memory>
#include <set>

#include "platform/device/Log.h"
#include "platform/render/MaterialLibrary.h"
#include "stores/DataFileReader.h"

namespace tps {
namespace {

using Json = DataFileReader::Json;

void ReadCompanion(DataFileReader& r, const Json& o, const std::string& at, CompanionData& c) {
  if (!r.IsObject(o, at, "{\"name\": ..., \"skin\": ...}")) return;
  r.UnknownKeys(o, at, {"name", "skin", "price", "ownershipKey", "bars"});
  r.Text(o, at, "name", c.name);
  // The material is looked up only after the text was read, so a failed read is not also reported
  // as an unknown name.
  if (r.Text(o, at, "skin", c.skin) && !MaterialLibrary::Find(c.skin))
    r.Error(at + "/skin",
            "\"" + c.skin + "\" is not a material (use a name of the material library, such as Hair_Brown)");
  r.Int(o, at, "price", c.price, 10);
  r.Text(o, at, "ownershipKey", c.ownershipKey);
  auto bars = o.find("bars");
  if (bars == o.end()) {
    r.Error(at, "no \"bars\" (add {\"power\": 0.5, \"stamina\": 0.5, \"agility\": 0.5})");
    return;
  }
  // Extends the JSON place for nested errors, for example /companions/2/bars for the third
  // companion.
  std::string b = at + "/bars";
  if (!r.IsObject(*bars, b, "{\"power\": 0.5, ...}")) return;
  r.UnknownKeys(*bars, b, {"power", "stamina", "agility"});
  r.Fraction(*bars, b, "power", c.power);
  r.Fraction(*bars, b, "stamina", c.stamina);
  r.Fraction(*bars, b, "agility", c.agility);
}

}  // namespace

CompanionCatalog CompanionCatalog::Parse(std::string_view text, std::string fileName) {
  CompanionCatalog catalog;
  DataFileReader r(std::move(fileName), catalog.errors_);
  r.Read(text, [&](const Json& root) {
    const Json* list = r.TopList(root, "companions");
    if (!list) return;
    std::vector<CompanionData> companions(list->size());
    std::set<std::string> keys;
    // A bad entry does not stop the loop, so later entries are still checked and reported.
    for (size_t i = 0; i < list->size(); ++i) {
      std::string at = "/companions/" + std::to_string(i);
      ReadCompanion(r, (*list)[i], at, companions[i]);
      // Only filled-in keys take part, so entries with a missing key do not count as duplicates of
      // each other.
      if (!companions[i].ownershipKey.empty() && !keys.insert(companions[i].ownershipKey).second)
        r.Error(at + "/ownershipKey",
                "\"" + companions[i].ownershipKey + "\" is used twice (each companion has its own key)");
    }
    if (catalog.errors_.empty()) catalog.companions_ = std::move(companions);
  });
  return catalog;
}

CompanionCatalog CompanionCatalog::Read(const std::filesystem::path& path, std::string fileName) {
  CompanionCatalog catalog;
  std::string text;
  DataFileReader file(fileName, catalog.errors_);
  // On failure the returned catalogue carries the reader's error and no companions.
  if (!file.ReadFile(path, text, "check that the data folder holds companions.json")) return catalog;
  return Parse(text, std::move(fileName));
}

const CompanionCatalog& CompanionCatalog::Shared() {
  static std::map<std::filesystem::path, std::unique_ptr<CompanionCatalog>> read;
  std::filesystem::path path = DataFileReader::DataFolder() / "companions.json";
  std::unique_ptr<CompanionCatalog>& catalog = read[path];
  // Null only on the first request for this path; the errors are logged in this branch alone, so
  // later calls stay quiet. The reference returned stays valid for the rest of the run because
  // entries are never removed.
  if (!catalog) {
    catalog = std::make_unique<CompanionCatalog>(Read(path, "data/companions.json"));
    for (const std::string& e : catalog->errors_) Log::Error(e);
  }
  return *catalog;
}

}  // namespace tps
