/*
 * Turns the character JSON into a list that is either complete or empty. Shared finds the file and
 * caches the result, Read loads its text, and Parse walks the entries through ReadCharacter. Every
 * step reports into the catalogue's own error list, and that list decides at the end whether the
 * characters are kept.
 */
#include "stores/CharacterCatalog.h"

#include <map>
#include <memory>
#include <set>

#include "platform/device/Log.h"
#include "platform/render/MaterialLibrary.h"
#include "stores/DataFileReader.h"

namespace tps {
namespace {

using Json = DataFileReader::Json;

// The library lookup runs only when Text succeeds, so a value that could not be read gets no
// second error about an unknown material.
void Material(DataFileReader& r, const Json& o, const std::string& at, const char* key, std::string& out) {
  if (r.Text(o, at, key, out) && !MaterialLibrary::Find(out))
    r.Error(at + "/" + key,
            "\"" + out + "\" is not a material (use a name of the material library, such as Cloth_Blue)");
}

void ReadCharacter(DataFileReader& r, const Json& o, const std::string& at, CharacterData& c) {
  if (!r.IsObject(o, at, "{\"name\": ..., \"price\": ...}")) return;
  r.UnknownKeys(o, at, {"name", "head", "hair", "skin", "bodyMaterial", "price", "ownershipKey", "bars"});
  r.Text(o, at, "name", c.name);
  if (r.Text(o, at, "head", c.head)) {
    bool shape = false;
    for (std::string_view name : {"sphere", "box", "capsule", "cylinder"}) shape = shape || name == c.head;
    if (!shape)
      r.Error(at + "/head", "\"" + c.head + "\" is not a head shape (use sphere, box, capsule or cylinder)");
  }
  Material(r, o, at, "hair", c.hair);
  Material(r, o, at, "skin", c.skin);
  Material(r, o, at, "bodyMaterial", c.bodyMaterial);
  r.Int(o, at, "price", c.price, 10);
  r.Text(o, at, "ownershipKey", c.ownershipKey);
  auto bars = o.find("bars");
  // Bars are required as a block, although each fraction inside is optional and keeps its default
  // of 0 when left out.
  if (bars == o.end()) {
    r.Error(at, "no \"bars\" (add {\"agility\": 0.5, \"power\": 0.5, \"recoveryPower\": 0.5})");
    return;
  }
  std::string b = at + "/bars";
  if (!r.IsObject(*bars, b, "{\"agility\": 0.5, ...}")) return;
  r.UnknownKeys(*bars, b, {"agility", "power", "recoveryPower"});
  r.Fraction(*bars, b, "agility", c.agility);
  r.Fraction(*bars, b, "power", c.power);
  r.Fraction(*bars, b, "recoveryPower", c.recoveryPower);
}

}  // namespace

CharacterCatalog CharacterCatalog::Parse(std::string_view text, std::string fileName) {
  CharacterCatalog catalog;
  DataFileReader r(std::move(fileName), catalog.errors_);
  r.Read(text, [&](const Json& root) {
    const Json* list = r.TopList(root, "characters");
    if (!list) return;
    // Sized up front so that each character keeps its place in the file; reading goes on after a
    // bad entry, and one run reports the problems of all of them.
    std::vector<CharacterData> characters(list->size());
    std::set<std::string> keys;
    for (size_t i = 0; i < list->size(); ++i) {
      std::string at = "/characters/" + std::to_string(i);
      ReadCharacter(r, (*list)[i], at, characters[i]);
      // Empty keys are left out of the duplicate test, otherwise two characters without a key
      // would be reported as sharing one. insert gives false in second when the key is already in
      // the set.
      if (!characters[i].ownershipKey.empty() && !keys.insert(characters[i].ownershipKey).second)
        r.Error(at + "/ownershipKey",
                "\"" + characters[i].ownershipKey + "\" is used twice (each character has its own key)");
    }
    // One error anywhere, even in a single bar, leaves the whole list empty.
    if (catalog.errors_.empty()) catalog.characters_ = std::move(characters);
  });
  return catalog;
}

CharacterCatalog CharacterCatalog::Read(const std::filesystem::path& path, std::string fileName) {
  CharacterCatalog catalog;
  std::string text;
  // The name is copied here because it is still needed for Parse below. This local catalogue is
  // returned only when the file cannot be read; otherwise Parse builds its own.
  DataFileReader file(fileName, catalog.errors_);
  if (!file.ReadFile(path, text, "check that the data folder holds characters.json")) return catalog;
  return Parse(text, std::move(fileName));
}

const CharacterCatalog& CharacterCatalog::Shared() {
  static std::map<std::filesystem::path, std::unique_ptr<CharacterCatalog>> read;
  std::filesystem::path path = DataFileReader::DataFolder() / "characters.json";
  // Indexing adds a null pointer for a new path, which marks it as not read yet. A failed read is
  // cached too, so a corrected file is not picked up while the program runs.
  std::unique_ptr<CharacterCatalog>& catalog = read[path];
  if (!catalog) {
    catalog = std::make_unique<CharacterCatalog>(Read(path, "data/characters.json"));
    for (const std::string& e : catalog->errors_) Log::Error(e);
  }
  return *catalog;
}

const CharacterData* CharacterCatalog::At(int index) const {
  // With 4 characters, 0 to 3 are valid, and -1 or 4 gives null. The pointer leads into the
  // catalogue's vector, so it must not outlive the catalogue.
  if (index < 0 || index >= static_cast<int>(characters_.size())) return nullptr;
  return &characters_[index];
}

}  // namespace tps
