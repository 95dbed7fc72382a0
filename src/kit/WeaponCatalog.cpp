/*
 * Loads the weapon table from JSON and answers lookups in it. Read fetches the file's text and
 * Parse checks it weapon by weapon, gathering errors as it goes; one error anywhere leaves the
 * catalogue without weapons. Shared keeps one catalogue, loaded on first use and dropped by
 * SetFile. The lookups return pointers into the catalogue's own vector, so they are good only as
 * long as that catalogue lives.
 */
#include "kit/WeaponCatalog.h"

#include <iterator>
#include <memory>
#include <set>

#include "platform/data/JsonTableReader.h"
#include "platform/device/Log.h"

namespace tps {
namespace {

using Json = JsonTableReader::Json;

// Must list each key that ReadWeapon or ReadBars looks up in a weapon; one left out here would be
// reported as unknown and the whole table refused.
constexpr const char* kKeys[] = {"id",
                                 "name",
                                 "class",
                                 "damage",
                                 "fireRate",
                                 "range",
                                 "spread",
                                 "magazine",
                                 "reloadTime",
                                 "autoFire",
                                 "headshotMultiplier",
                                 "projectile",
                                 "pellets",
                                 "explosionRadius",
                                 "explosionDamage",
                                 "projectileSpeed",
                                 "price",
                                 "description",
                                 "picture",
                                 "fireClip",
                                 "readyClip",
                                 "reloadClip",
                                 "inMissionId",
                                 "ownershipKey",
                                 "bars"};

// The order matters: ReadBars pairs these by index with its array of output fields.
constexpr const char* kBarKeys[] = {"damage", "power", "range", "grip", "fireRate"};

bool KnownKey(const std::string& key) {
  for (const char* k : kKeys)
    if (key == k) return true;
  return false;
}

// "wpn_" + word + "_" + kind + digits, kind empty for pictures.
bool MatchesPattern(const std::string& text, const std::string& word, const std::string& kind) {
  std::string head = "wpn_" + word + "_" + kind;
  // The length test demands at least one digit after the head, so "wpn_rifle_3" passes for rifle
  // and "wpn_rifle_" does not.
  if (text.size() <= head.size() || text.compare(0, head.size(), head) != 0) return false;
  for (size_t i = head.size(); i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

// A clip's word is any lower-case class of sounds ("wpn_smg_fire2" may serve a rifle).
bool IsClipName(const std::string& text, const std::string& kind) {
  if (text.rfind("wpn_", 0) != 0) return false;
  // The search starts just after "wpn_". In "wpn_smg_fire2" it finds the underscore at 7, so the
  // word is "smg" and the rest must be "fire" and digits; an underscore at 4 means an empty word,
  // as in "wpn__fire1".
  size_t end = text.find('_', 4);
  if (end == std::string::npos || end == 4) return false;
  for (size_t i = 4; i < end; ++i)
    if (text[i] < 'a' || text[i] > 'z') return false;
  return MatchesPattern(text, text.substr(4, end - 4), kind);
}

using Reader = JsonTableReader;

// "bars": {"damage": 0.4, ...}: fill fractions of the store's stat bars, each optional.
void ReadBars(Reader& r, const Json& o, const std::string& at, WeaponBars& bars) {
  auto it = o.find("bars");
  if (it == o.end()) return;
  std::string p = at + "/bars";
  if (!it->is_object()) {
    r.Error(p, "expected an object {\"damage\": 0.5, ...}, got " + it->dump());
    return;
  }
  // Reports misspelt bars, which would otherwise just leave their field at 0, since the bars are
  // optional.
  for (auto b = it->begin(); b != it->end(); ++b) {
    bool known = false;
    for (const char* k : kBarKeys) known = known || b.key() == k;
    if (!known) r.Error(p + "/" + b.key(), "unknown bar (use damage, power, range, grip or fireRate)");
  }
  // Same order as kBarKeys; a bar added to one must be added at the same place in the other.
  float* out[] = {&bars.damage, &bars.power, &bars.range, &bars.grip, &bars.fireRate};
  for (size_t i = 0; i < std::size(kBarKeys); ++i) {
    // The upper limit is checked here so that the message can explain fill fractions; 40 written
    // for 40 percent is an error, 0.4 is right.
    if (r.Number(*it, p, kBarKeys[i], *out[i], 0, Reader::kNoLimit, false, false) && *out[i] > 1) {
      r.Error(p + "/" + kBarKeys[i], "is above 1 (a bar is a fill fraction from 0 to 1)");
      *out[i] = 1;
    }
  }
}

// Fills `w` field by field and carries on after an error, so one load reports as many problems as
// it can. Fields whose checks depend on others come later: the class decides the limits for
// pellets and the picture's name, the projectile those of the explosion and speed.
void ReadWeapon(Reader& r, const Json& o, const std::string& at, WeaponData& w) {
  if (!r.IsObject(o, at, "{\"id\": ..., \"name\": ...}")) return;
  // Without this a misspelt optional key would go unnoticed: a wrong "headshotMultiplier", for
  // one, would silently leave the default of 2.
  for (auto it = o.begin(); it != o.end(); ++it)
    if (!KnownKey(it.key()))
      r.Error(at + "/" + it.key(), "unknown key (check its spelling against docs/kit.md)");

  r.Int(o, at, "id", w.id, 0, Reader::kNoMax, true);
  r.Text(o, at, "name", w.name, true);
  std::string className;
  if (r.Text(o, at, "class", className, true)) {
    if (auto c = WeaponData::ParseClass(className))
      w.weaponClass = *c;
    else
      r.Error(at + "/class",
              "\"" + className + "\" is not a weapon class (use pistol, rifle, smg, shotgun, sniper or rpg)");
  }
  r.Int(o, at, "damage", w.damage, 1, Reader::kNoMax, true);
  r.Number(o, at, "fireRate", w.fireRate, 0, Reader::kNoLimit, true, true);
  r.Number(o, at, "range", w.range, 0, Reader::kNoLimit, true, true);
  r.Number(o, at, "spread", w.spread, 0, Reader::kNoLimit, false, true);
  r.Int(o, at, "magazine", w.magazine, 1, Reader::kNoMax, true);
  r.Number(o, at, "reloadTime", w.reloadTime, 0, Reader::kNoLimit, false, true);
  r.Flag(o, at, "autoFire", w.autoFire);
  r.Number(o, at, "headshotMultiplier", w.headshotMultiplier, 1, Reader::kNoLimit, false, false);
  std::string projectile;
  if (r.Text(o, at, "projectile", projectile, true)) {
    if (projectile == "hitscan")
      w.projectile = ProjectileKind::Hitscan;
    else if (projectile == "rocket")
      w.projectile = ProjectileKind::Rocket;
    else
      r.Error(at + "/projectile", "\"" + projectile + "\" is not a projectile kind (use hitscan or rocket)");
  }
  bool shotgun = w.weaponClass == WeaponClass::Shotgun;
  // A shotgun must give its pellets, at least 2; for other classes the key may be left out and the
  // default of 1 stands.
  r.Int(o, at, "pellets", w.pellets, shotgun ? 2 : 1, Reader::kNoMax, shotgun);
  bool rocket = w.projectile == ProjectileKind::Rocket;
  // The explosion and flight values are demanded only of rockets; a hitscan weapon may omit them
  // and keeps 0.
  r.Number(o, at, "explosionRadius", w.explosionRadius, 0, Reader::kNoLimit, rocket, rocket);
  r.Int(o, at, "explosionDamage", w.explosionDamage, rocket ? 1 : 0, Reader::kNoMax, rocket);
  r.Number(o, at, "projectileSpeed", w.projectileSpeed, 0, Reader::kNoLimit, rocket, rocket);
  r.Int(o, at, "price", w.price, 10, Reader::kNoMax, true);
  r.Text(o, at, "description", w.description, true);
  // The picture must carry the weapon's own class: an smg may use "wpn_smg_2" but not
  // "wpn_rifle_2". Clips are checked more loosely below.
  if (r.Text(o, at, "picture", w.picture, true) &&
      !MatchesPattern(w.picture, WeaponData::ClassName(w.weaponClass), ""))
    r.Error(at + "/picture", "\"" + w.picture + "\" does not name a picture of its class (write wpn_" +
                                 WeaponData::ClassName(w.weaponClass) + "_N)");
  struct Clip {
    const char* key;
    const char* kind;
    std::string* out;
  };
  for (const Clip& clip : {Clip{"fireClip", "fire", &w.fireClip}, Clip{"readyClip", "ready", &w.readyClip},
                           Clip{"reloadClip", "reload", &w.reloadClip}})
    if (r.Text(o, at, clip.key, *clip.out, true) && !IsClipName(*clip.out, clip.kind))
      r.Error(at + "/" + clip.key, "\"" + *clip.out + "\" is not a " + clip.kind + " clip (write wpn_CLASS_" +
                                       clip.kind + "N, as the generated sounds are named)");
  r.Int(o, at, "inMissionId", w.inMissionId, 0, Reader::kNoMax, true);
  r.Text(o, at, "ownershipKey", w.ownershipKey, false);
  ReadBars(r, o, at, w.bars);
}

// A static inside a function is made on first call, so other files' static initialisers may use it
// in any order. SetFile assigns through the returned reference.
std::filesystem::path& FilePath() {
  static std::filesystem::path path = std::filesystem::path(TPS_ASSETS_DIR) / "data" / "weapons.json";
  return path;
}

// Null until Shared first loads the table, and again after SetFile; null is what makes Shared read
// the file.
std::unique_ptr<WeaponCatalog>& SharedHolder() {
  static std::unique_ptr<WeaponCatalog> shared;
  return shared;
}

}  // namespace

WeaponCatalog WeaponCatalog::Parse(std::string_view text, std::string fileName) {
  WeaponCatalog catalog;
  Reader r(std::move(fileName), catalog.errors_, "docs/kit.md");
  // Filled apart from the catalogue and moved in only at the end, so a half-checked table is never
  // visible to callers.
  std::vector<WeaponData> weapons;
  r.Read(text, [&](const Json& root) {
    const Json* list = r.TopList(root, "weapons", "weapon");
    if (!list) return;
    weapons.resize(list->size());
    std::set<int> ids, slots;
    std::set<std::string> names;
    for (size_t i = 0; i < list->size(); ++i) {
      std::string at = "/weapons/" + std::to_string(i);
      // Comparing the count before and after tells whether this weapon added errors of its own,
      // whatever earlier ones did.
      size_t before = r.errorCount();
      ReadWeapon(r, (*list)[i], at, weapons[i]);
      // A faulty weapon may still hold defaults, such as id 0, which would then be reported as
      // false duplicates, so it skips the uniqueness checks.
      if (r.errorCount() != before) continue;
      const WeaponData& w = weapons[i];
      // insert gives false for a value already in the set, so the error points at the later of the
      // two weapons.
      if (!ids.insert(w.id).second)
        r.Error(at + "/id", std::to_string(w.id) + " is used twice (give each weapon its own id)");
      if (!names.insert(w.name).second)
        r.Error(at + "/name", "\"" + w.name + "\" is used twice (names must differ)");
      if (!slots.insert(w.inMissionId).second)
        r.Error(at + "/inMissionId",
                std::to_string(w.inMissionId) + " is used twice (each weapon takes its own slot)");
    }
  });
  if (catalog.errors_.empty()) catalog.weapons_ = std::move(weapons);
  return catalog;
}

WeaponCatalog WeaponCatalog::Read(const std::filesystem::path& path, std::string fileName) {
  WeaponCatalog catalog;
  std::string text;
  // Takes a copy of the name, because the original is moved into Parse below.
  Reader file(fileName, catalog.errors_, "docs/kit.md");
  if (!file.ReadFile(path, text, "check that the assets folder holds data/weapons.json")) return catalog;
  return Parse(text, std::move(fileName));
}

const WeaponCatalog& WeaponCatalog::Shared() {
  std::unique_ptr<WeaponCatalog>& shared = SharedHolder();
  // A table with errors is kept too, as an empty catalogue, so the file is not read and its errors
  // not logged again on every call.
  if (!shared) {
    shared = std::make_unique<WeaponCatalog>(Read(FilePath(), "data/weapons.json"));
    for (const std::string& e : shared->errors_) Log::Error(e);
  }
  return *shared;
}

const std::filesystem::path& WeaponCatalog::File() {
  return FilePath();
}

void WeaponCatalog::SetFile(std::filesystem::path path) {
  FilePath() = std::move(path);
  // Destroys the loaded catalogue: references from Shared and weapon pointers taken from it must
  // be fetched again afterwards.
  SharedHolder().reset();
}

const WeaponData* WeaponCatalog::FindById(int id) const {
  // A linear scan; Parse refuses repeated ids, names and slots, so in these three lookups the
  // first match is the only one.
  for (const WeaponData& w : weapons_)
    if (w.id == id) return &w;
  return nullptr;
}

const WeaponData* WeaponCatalog::FindByName(std::string_view name) const {
  for (const WeaponData& w : weapons_)
    if (w.name == name) return &w;
  return nullptr;
}

const WeaponData* WeaponCatalog::FindByInMissionId(int inMissionId) const {
  for (const WeaponData& w : weapons_)
    if (w.inMissionId == inMissionId) return &w;
  return nullptr;
}

// An empty result means the class has no weapons or the table failed to load.
std::vector<const WeaponData*> WeaponCatalog::OfClass(WeaponClass weaponClass) const {
  std::vector<const WeaponData*> found;
  for (const WeaponData& w : weapons_)
    if (w.weaponClass == weaponClass) found.push_back(&w);
  return found;
}

}  // namespace tps
