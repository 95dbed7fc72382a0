// The weapon table the stores and missions share: the shipped file's contents, and what a bad file
// says (file and JSON pointer, never a crash).
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "kit/WeaponCatalog.h"
#include "kit/WeaponEquip.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/device/Log.h"

namespace tps {
namespace {

using Json = nlohmann::json;

// Checks the weapon table from two sides: the catalogue that WeaponCatalog::Shared returns, and
// JSON text built in memory and handed to Parse. GoodWeapon gives a fresh valid pistol on each
// call, and the bad-file cases alter it just enough to cause one named error. Failures are read
// back through ok(), errors() and the lookups, so a fault shows up as text and an empty table. The
// last test goes through Read with a path that does not exist.
Json GoodWeapon() {
  return Json::parse(R"({"id": 0, "name": "Test Pistol", "class": "pistol", "damage": 10, "fireRate": 2,
    "range": 40, "spread": 1, "magazine": 8, "reloadTime": 1.2, "projectile": "hitscan", "price": 100,
    "description": "d", "picture": "wpn_pistol_1", "fireClip": "wpn_pistol_fire1",
    "readyClip": "wpn_pistol_ready1", "reloadClip": "wpn_pistol_reload1", "inMissionId": 0})");
}

TEST(KitCatalogTest, TheShippedTableCoversEveryClassWithPricesPicturesSlotsAndGeneratedClips) {
  Log::SetEcho(false);
  const WeaponCatalog& catalog = WeaponCatalog::Shared();
  // An assert, because the loops below would prove nothing on an empty table. The message tests
  // for an empty error list first, since front() on one is undefined.
  ASSERT_TRUE(catalog.ok()) << (catalog.errors().empty() ? "" : catalog.errors().front());
  EXPECT_GE(catalog.weapons().size(), 15u);
  // Walks the enum by number from 0, so RocketLauncher must stay the last class and the values
  // must have no gaps.
  for (int c = 0; c <= static_cast<int>(WeaponClass::RocketLauncher); ++c)
    EXPECT_FALSE(catalog.OfClass(static_cast<WeaponClass>(c)).empty())
        << WeaponData::ClassName(WeaponClass(c));
  std::set<std::string> pictures;
  for (const WeaponData& w : catalog.weapons()) {
    EXPECT_GE(w.price, 10) << w.name;
    // insert().second is false when the name is already in the set, so the second weapon to use a
    // picture fails here.
    EXPECT_TRUE(pictures.insert(w.picture).second) << w.picture << " twice";
    for (const std::string& clip : {w.fireClip, w.readyClip, w.reloadClip})
      EXPECT_NE(AudioLibrary::Find(clip), nullptr) << w.name << ": " << clip << " is not a generated clip";
    // Compares addresses, not contents: the lookup must return this very entry. Two weapons
    // sharing a name or a slot would fail for at least one of them.
    EXPECT_EQ(catalog.FindByName(w.name), &w);
    EXPECT_EQ(catalog.FindByInMissionId(w.inMissionId), &w);
  }
  // The fixed slots hold their weapon types; progress and reward slots are all filled.
  EXPECT_EQ(catalog.FindByInMissionId(kSlotHandgun)->weaponClass, WeaponClass::Pistol);
  EXPECT_EQ(catalog.FindByInMissionId(kSlotAssaultRifle)->weaponClass, WeaponClass::Rifle);
  EXPECT_EQ(catalog.FindByInMissionId(kSlotShotgun)->weaponClass, WeaponClass::Shotgun);
  // Both ends are included, so each slot number from the first progress slot to the last reward
  // slot needs a weapon.
  for (int slot = kSlotFirstProgress; slot <= kSlotLastReward; ++slot)
    EXPECT_NE(catalog.FindByInMissionId(slot), nullptr) << "slot " << slot;
  for (const WeaponData* shotgun : catalog.OfClass(WeaponClass::Shotgun)) EXPECT_GE(shotgun->pellets, 2);
  for (const WeaponData* rpg : catalog.OfClass(WeaponClass::RocketLauncher)) {
    EXPECT_EQ(rpg->projectile, ProjectileKind::Rocket);
    EXPECT_GT(rpg->explosionRadius, 0);
  }
}

TEST(KitCatalogTest, ABadFileNamesTheFileThePlaceAndTheFixAndGivesAnEmptyTable) {
  struct Case {
    const char* what;
    std::string text;
    const char* expected;
  };
  // Wraps one altered weapon in a complete file. It is the sole entry, which is why the expected
  // pointers begin with /weapons/0.
  auto with = [](auto change) {
    Json w = GoodWeapon();
    change(w);
    return Json{{"weapons", Json::array({w})}}.dump();
  };
  // The first weapon stays good and the second starts out equal to it, so each case must rename
  // the second and change either its id or its slot, leaving the other repeated. The error is
  // expected on the later entry, /weapons/1.
  auto twice = [](auto change) {
    Json second = GoodWeapon();
    change(second);
    return Json{{"weapons", Json::array({GoodWeapon(), second})}}.dump();
  };
  const Case cases[] = {
      {"not JSON", "{\"weapons\": [", "data/weapons.json: /: not valid JSON"},
      {"no list", "{\"guns\": []}", "data/weapons.json: /: expected {\"weapons\": [ ... ]}"},
      {"text damage", with([](Json& w) { w["damage"] = "ten"; }),
       "/weapons/0/damage: expected a whole number"},
      {"missing range", with([](Json& w) { w.erase("range"); }), "/weapons/0: no \"range\""},
      {"misspelt key", with([](Json& w) { w["damgae"] = 3; }), "/weapons/0/damgae: unknown key"},
      {"cheap", with([](Json& w) { w["price"] = 5; }), "/weapons/0/price: 5 is out of range"},
      {"bad class", with([](Json& w) { w["class"] = "bow"; }),
       "/weapons/0/class: \"bow\" is not a weapon class"},
      {"picture of another class", with([](Json& w) { w["picture"] = "wpn_rifle_1"; }),
       "/weapons/0/picture: \"wpn_rifle_1\" does not name a picture of its class (write wpn_pistol_N)"},
      {"clip", with([](Json& w) { w["reloadClip"] = "reload"; }),
       "/weapons/0/reloadClip: \"reload\" is not a reload clip"},
      {"shotgun without pellets", with([](Json& w) {
         // Class and picture change together, because a picture must belong to its weapon's class;
         // otherwise the picture would be at fault as well as the pellets.
         w["class"] = "shotgun";
         w["picture"] = "wpn_shotgun_1";
       }),
       "/weapons/0: no \"pellets\""},
      {"rocket without blast", with([](Json& w) { w["projectile"] = "rocket"; }),
       "/weapons/0: no \"explosionRadius\""},
      {"same id", twice([](Json& w) {
         w["name"] = "Other";
         w["inMissionId"] = 1;
       }),
       "/weapons/1/id: 0 is used twice"},
      {"same slot", twice([](Json& w) {
         w["name"] = "Other";
         w["id"] = 1;
       }),
       "/weapons/1/inMissionId: 0 is used twice"},
  };
  for (const Case& c : cases) {
    WeaponCatalog catalog = WeaponCatalog::Parse(c.text, "data/weapons.json");
    EXPECT_FALSE(catalog.ok()) << c.what;
    // One bad entry empties the whole table: in the two "same" cases the first weapon is good, yet
    // it must not be found either.
    EXPECT_TRUE(catalog.weapons().empty()) << c.what;
    EXPECT_EQ(catalog.FindById(0), nullptr) << c.what;
    bool found = false;
    // The expected text may sit inside any of the errors, so a case still passes if its change
    // causes further messages.
    for (const std::string& e : catalog.errors()) found = found || e.find(c.expected) != std::string::npos;
    EXPECT_TRUE(found) << c.what << ": got "
                       << (catalog.errors().empty() ? "no error" : catalog.errors().front());
  }
  // The control case: the same builder with no change must parse, which shows that the failures
  // above come from the changes.
  EXPECT_TRUE(WeaponCatalog::Parse(with([](Json&) {}), "data/weapons.json").ok())
      << "the base weapon is good";
}

TEST(KitCatalogTest, AMissingFileIsReportedWithItsPath) {
  // The first argument is the path opened and the second the name used in messages; the error must
  // carry both.
  WeaponCatalog catalog = WeaponCatalog::Read("/nonexistent/weapons.json", "data/weapons.json");
  ASSERT_EQ(catalog.errors().size(), 1u);
  EXPECT_NE(catalog.errors()[0].find("data/weapons.json: /: cannot be read from /nonexistent/weapons.json"),
            std::string::npos);
}

}  // namespace
}  // namespace tps
