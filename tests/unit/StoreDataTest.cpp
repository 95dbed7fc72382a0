// The stores' tables (characters, companions, shop categories and the weapon table's store fields):
// the shipped files, what a bad file says, and the character a mission dresses the player as.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "core/MMStatsHolder.h"
#include "core/MissionCharacter.h"
#include "core/SaveKeys.h"
#include "kit/WeaponCatalog.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/store/Prefs.h"
#include "platform/ui/SpriteRegistry.h"
#include "stores/CharacterCatalog.h"
#include "stores/CompanionCatalog.h"
#include "stores/ShopCatalog.h"
#include "stores/StoreCoins.h"
#include "stores/TPSMMCharacterHandlerScript.h"

namespace tps {
namespace {

using Json = nlohmann::json;

// Looks for `expected` as a substring of any single error, so a case may give just the tail of a
// message, from the place in the JSON onwards, and leave out the file's name. Further errors in
// the list do no harm, and an empty list gives false.
bool HasError(const std::vector<std::string>& errors, const std::string& expected) {
  for (const std::string& e : errors)
    if (e.find(expected) != std::string::npos) return true;
  return false;
}

// Reads the three store catalogs and the weapon table through their Shared() instances, so a
// change to the shipped data is what makes this test fail.
TEST(StoreDataTest, TheShippedTablesHoldEveryStoreItemWithTheFirstRunKeys) {
  Log::SetEcho(false);
  const CharacterCatalog& characters = CharacterCatalog::Shared();
  // The message after << is evaluated only when the check fails, so front() is not called on the
  // empty error list of a good table.
  ASSERT_TRUE(characters.ok()) << characters.errors().front();
  // Must stop the test on a mismatch, as the loop below indexes the list up to kCharacters.
  ASSERT_EQ(characters.characters().size(), static_cast<size_t>(keys::kCharacters));
  for (int i = 0; i < keys::kCharacters; ++i) {
    const CharacterData& c = characters.characters()[i];
    // The list counts from 0 and the keys from 1: entry 0 goes with CharacterOwned(1). The order
    // of the table is therefore tied to the save; a character put in the middle would shift the
    // key expected of each one after it.
    EXPECT_EQ(c.ownershipKey, keys::CharacterOwned(i + 1)) << c.name;
    EXPECT_GE(c.price, 10) << c.name;
    // One product covers the three bars: a single bar at 0 makes it 0 and fails the check.
    EXPECT_GT(c.agility * c.power * c.recoveryPower, 0) << c.name;
  }

  const CompanionCatalog& companions = CompanionCatalog::Shared();
  ASSERT_TRUE(companions.ok()) << companions.errors().front();
  // A lower bound, unlike the exact count for characters, so a companion can be added without a
  // change here.
  ASSERT_GE(companions.companions().size(), 3u);
  std::set<std::string> skins;
  for (size_t i = 0; i < companions.companions().size(); ++i) {
    const CompanionData& c = companions.companions()[i];
    EXPECT_EQ(c.ownershipKey, keys::CompanionOwned(static_cast<int>(i) + 1)) << c.name;
    // insert() gives false in `second` when the skin is already in the set, which makes the later
    // of two companions with one skin fail.
    EXPECT_TRUE(skins.insert(c.skin).second) << c.name << " shares a skin";
  }

  // The menu's ten weapons (both weapon stores) carry what the stores show.
  const WeaponCatalog& weapons = WeaponCatalog::Shared();
  ASSERT_TRUE(weapons.ok());
  for (int id = 0; id < 10; ++id) {
    const WeaponData* w = weapons.FindById(id);
    // Stops the test here, since the checks below read through w.
    ASSERT_NE(w, nullptr) << id;
    EXPECT_FALSE(w->description.empty()) << w->name;
    EXPECT_FALSE(w->ownershipKey.empty()) << w->name;
    EXPECT_GE(w->price, 10) << w->name;
    // The parser takes a left-out bar as 0, so this is what obliges the shipped file to give all
    // five bars for the menu's weapons.
    for (float bar : {w->bars.damage, w->bars.power, w->bars.range, w->bars.grip, w->bars.fireRate})
      EXPECT_TRUE(bar > 0 && bar <= 1) << w->name;
  }
  EXPECT_EQ(weapons.FindById(0)->ownershipKey, keys::kPistol1);
  EXPECT_EQ(weapons.FindById(1)->ownershipKey, keys::kIsRifle);
  // For these ten weapons the id and inMissionId have to be the same number, so neither can be
  // renumbered alone.
  for (int id = 0; id < 10; ++id) EXPECT_EQ(weapons.FindById(id)->inMissionId, id) << "menu slot " << id;

  // A character's name is no word of a weapon's name ("Viper" beside "Viper 9" read as the gun), and
  // no two characters share one.
  std::set<std::string> weaponWords, characterNames;
  // Lower-cases a copy, so names are compared without regard to case. The cast to unsigned char is
  // needed because std::tolower is undefined for negative values, which a plain char can hold for
  // bytes outside ASCII.
  auto lower = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  for (const WeaponData& w : weapons.weapons())
    for (size_t at = 0; at < w.name.size();) {
      // Takes one word per turn. For "Viper 9" the space is at 5, so "viper" goes in and `at`
      // becomes 6; the next search finds nothing, min() turns npos into the size 7, "9" goes in,
      // and `at` becomes 8, which ends the loop.
      const size_t space = std::min(w.name.find(' ', at), w.name.size());
      weaponWords.insert(lower(w.name.substr(at, space - at)));
      at = space + 1;
    }
  for (const CharacterData& c : characters.characters()) {
    // The whole name of the character is looked up among single words, so "viper" matches a word
    // of "Viper 9" although the full names differ.
    EXPECT_EQ(weaponWords.count(lower(c.name)), 0u) << c.name << " is also a weapon's name";
    EXPECT_TRUE(characterNames.insert(lower(c.name)).second) << c.name << " names two characters";
  }

  const ShopCatalog& shop = ShopCatalog::Shared();
  ASSERT_TRUE(shop.ok()) << shop.errors().front();
  // The count must hold before categories()[0] is read further down.
  ASSERT_EQ(shop.categories().size(), 6u);
  for (const ShopCategory& category : shop.categories()) {
    EXPECT_FALSE(category.weapons.empty()) << category.title;
    for (const ShopEntry& e : category.weapons)
      EXPECT_NE(SpriteRegistry::Default().Find(e.icon), nullptr) << e.icon << " is not a generated picture";
  }
  // The shop's first entry carries the same key as weapon id 0 above, so reordering the pistols in
  // the shop file fails here.
  EXPECT_EQ(shop.categories()[0].weapons[0].ownershipKey, keys::kPistol1);
}

// The valid character that the bad cases start from. It is parsed anew on each call, so a change
// made for one case can't leak into the next.
Json GoodCharacter() {
  return Json::parse(R"({"name": "A", "head": "sphere", "hair": "Hair_Brown", "skin": "Skin",
    "bodyMaterial": "Cloth_Blue", "price": 100, "ownershipKey": "isCharacter_1",
    "bars": {"agility": 0.5, "power": 0.5, "recoveryPower": 0.5}})");
}

TEST(StoreDataTest, ABadTableNamesTheFileAndThePlaceAndGivesNothing) {
  // `expected` is matched with HasError and so may be part of a message; `text` is a std::string
  // because most cases build theirs at run time.
  struct Case {
    const char* what;
    std::string text;
    const char* expected;
  };
  // Applies one change to a good character and wraps it as {"characters": [c]}. With a single
  // change per case, the error looked for has a single cause.
  auto character = [](auto change) {
    Json c = GoodCharacter();
    change(c);
    return Json{{"characters", Json::array({c})}}.dump();
  };
  // The first two cases also pin the file's name at the head of the message, the others just the
  // place and the reason. A price of 9 is one below the lowest allowed. A missing "bars" is
  // reported at /characters/0, the object that lacks it, while a wrong value is reported at its
  // own path.
  const Case characterCases[] = {
      {"not JSON", "{\"characters\": [", "data/characters.json: /: not valid JSON"},
      {"no list", "{\"heroes\": []}", "data/characters.json: /: expected {\"characters\": [ ... ]}"},
      {"text price", character([](Json& c) { c["price"] = "cheap"; }),
       "/characters/0/price: expected a whole number"},
      {"price under 10", character([](Json& c) { c["price"] = 9; }),
       "/characters/0/price: 9 is out of range"},
      {"bar above 1", character([](Json& c) { c["bars"]["power"] = 1.5; }),
       "/characters/0/bars/power: 1.5 is out of range"},
      {"no bars", character([](Json& c) { c.erase("bars"); }), "/characters/0: no \"bars\""},
      {"unknown material", character([](Json& c) { c["bodyMaterial"] = "Velvet"; }),
       "/characters/0/bodyMaterial: \"Velvet\" is not a material"},
      {"unknown head", character([](Json& c) { c["head"] = "plane"; }),
       "/characters/0/head: \"plane\" is not a head shape"},
      {"misspelt key", character([](Json& c) { c["prise"] = 3; }), "/characters/0/prise: unknown key"},
  };
  for (const Case& c : characterCases) {
    CharacterCatalog catalog = CharacterCatalog::Parse(c.text, "data/characters.json");
    // One bad entry empties the whole list; a caller gets no partly filled catalog.
    EXPECT_TRUE(catalog.characters().empty()) << c.what;
    EXPECT_TRUE(HasError(catalog.errors(), c.expected))
        << c.what << ": got " << (catalog.errors().empty() ? "no error" : catalog.errors().front());
  }
  // The control: the unchanged character is accepted, so the failures above come from the changes
  // and not from the base.
  EXPECT_TRUE(CharacterCatalog::Parse(character([](Json&) {}), "data/characters.json").ok());
  // Two equal characters, and the clash is reported on the second, /characters/1, whose key was
  // already taken by the first.
  Json twice{{"characters", Json::array({GoodCharacter(), GoodCharacter()})}};
  EXPECT_TRUE(HasError(CharacterCatalog::Parse(twice.dump(), "data/characters.json").errors(),
                       "/characters/1/ownershipKey: \"isCharacter_1\" is used twice"));

  CompanionCatalog companion = CompanionCatalog::Parse(
      R"({"companions": [{"name": "F", "skin": "Fur", "price": 50, "ownershipKey": "isCompanion_1",
          "bars": {"power": 0.5, "stamina": "lots", "agility": 0.5}}]})",
      "data/companions.json");
  EXPECT_TRUE(companion.companions().empty());
  EXPECT_TRUE(
      HasError(companion.errors(), "data/companions.json: /companions/0/skin: \"Fur\" is not a material"));
  // The same parse reported the unknown skin as well, so the parser carries on after its first
  // error and lists both.
  EXPECT_TRUE(HasError(companion.errors(), "/companions/0/bars/stamina: expected a number"));

  // The shop is checked against the shipped weapon table, so the cases below depend on it: weapon
  // 1 has to remain a rifle named "Falcon AR" for its message to match.
  const WeaponCatalog& weapons = WeaponCatalog::Shared();
  // Puts the given category ahead of five good ones, which makes the full six in the order pistol,
  // rifle, smg, shotgun, sniper, rpg. Faults are thus confined to /categories/0.
  auto shop = [](Json firstCategory) {
    Json list = Json::parse(R"([{"title": "R", "class": "rifle", "weapons": [{"weapon": 1, "icon": "i"}]},
      {"title": "S", "class": "smg", "weapons": [{"weapon": 5, "icon": "i"}]},
      {"title": "G", "class": "shotgun", "weapons": [{"weapon": 2, "icon": "i"}]},
      {"title": "N", "class": "sniper", "weapons": [{"weapon": 4, "icon": "i"}]},
      {"title": "K", "class": "rpg", "weapons": [{"weapon": 9, "icon": "i"}]}])");
    list.insert(list.begin(), firstCategory);
    return Json{{"categories", list}}.dump();
  };
  // In the third case weapon 9 does belong to class rpg, so only the category's position is wrong.
  // The fourth case bypasses shop() and holds one category alone, which is the count its message
  // gives.
  const Case shopCases[] = {
      {"unknown weapon",
       shop(Json::parse(R"({"title": "P", "class": "pistol", "weapons": [{"weapon": 99, "icon": "i"}]})")),
       "data/shop.json: /categories/0/weapons/0/weapon: 99 is not a weapon of data/weapons.json"},
      {"weapon of another class",
       shop(Json::parse(R"({"title": "P", "class": "pistol", "weapons": [{"weapon": 1, "icon": "i"}]})")),
       "/categories/0/weapons/0/weapon: \"Falcon AR\" is a rifle, not a pistol"},
      {"out of order",
       shop(Json::parse(R"({"title": "P", "class": "rpg", "weapons": [{"weapon": 9, "icon": "i"}]})")),
       "/categories/0/class: \"rpg\" is out of order"},
      {"five categories",
       Json{{"categories",
             Json::array({Json::parse(
                 R"({"title": "P", "class": "pistol", "weapons": [{"weapon": 0, "icon": "i"}]})")})}}
           .dump(),
       "/categories: holds 1 categories"},
      {"no icon", shop(Json::parse(R"({"title": "P", "class": "pistol", "weapons": [{"weapon": 0}]})")),
       "/categories/0/weapons/0: no \"icon\""},
  };
  for (const Case& c : shopCases) {
    ShopCatalog catalog = ShopCatalog::Parse(c.text, "data/shop.json", weapons);
    EXPECT_TRUE(catalog.categories().empty()) << c.what;
    EXPECT_TRUE(HasError(catalog.errors(), c.expected))
        << c.what << ": got " << (catalog.errors().empty() ? "no error" : catalog.errors().front());
  }
  // The control for the shop cases: a proper pistol category in front of the same five is
  // accepted.
  EXPECT_TRUE(
      ShopCatalog::Parse(
          shop(Json::parse(R"({"title": "P", "class": "pistol", "weapons": [{"weapon": 0, "icon": "i"}]})")),
          "data/shop.json", weapons)
          .ok());
}

TEST(StoreDataTest, TheWeaponTableChecksItsStoreBars) {
  Json w = Json::parse(R"({"id": 0, "name": "P", "class": "pistol", "damage": 10, "fireRate": 2, "range": 40,
    "spread": 1, "magazine": 8, "reloadTime": 1.2, "projectile": "hitscan", "price": 100, "description": "d",
    "picture": "wpn_pistol_1", "fireClip": "wpn_pistol_fire1", "readyClip": "wpn_pistol_ready1",
    "reloadClip": "wpn_pistol_reload1", "inMissionId": 0, "bars": {"damage": 0.4, "grip": 0.9}})");
  WeaponCatalog good = WeaponCatalog::Parse(Json{{"weapons", Json::array({w})}}.dump(), "data/weapons.json");
  ASSERT_TRUE(good.ok());
  EXPECT_FLOAT_EQ(good.weapons()[0].bars.grip, 0.9f);
  EXPECT_FLOAT_EQ(good.weapons()[0].bars.power, 0.f) << "a bar left out is empty";
  // Replaces the whole "bars" object with one value over the limit of 1 and one name that isn't a
  // bar. Both must be reported from the same parse.
  w["bars"] = Json::parse(R"({"damage": 1.2, "reach": 0.5})");
  WeaponCatalog bad = WeaponCatalog::Parse(Json{{"weapons", Json::array({w})}}.dump(), "data/weapons.json");
  EXPECT_TRUE(bad.weapons().empty());
  EXPECT_TRUE(HasError(bad.errors(), "data/weapons.json: /weapons/0/bars/damage: is above 1"));
  EXPECT_TRUE(HasError(bad.errors(), "/weapons/0/bars/reach: unknown bar"));
}

TEST(StoreDataTest, BarsEndOnTheFirstStepOfTwoHundredthsNotBelowTheTarget) {
  // Targets and where the bar ends, in steps of 0.02: 0.33 is 16.5 steps and so ends after 17, at
  // 0.34. 0.86 is exactly 43 steps and must stay there, so float rounding may not add a 44th.
  const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {0.33f, 0.34f}, {0.0f, 0.0f},
                                           {1.0f, 1.0f}, {0.01f, 0.02f}, {0.86f, 0.86f}};
  for (auto [target, end] : cases) EXPECT_NEAR(BarFiller::EndValue(target), end, 1e-6) << target;
}

// A mission asks which character to dress the player as: the store's choice only when it was made this
// run and the character is owned, otherwise the saved one.
class MissionCharacterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    store.OpenInMemory();
    // Makes this in-memory store the one that the code under test reads, so it has to come before
    // anything that asks for a saved value.
    SetPrefs(&store);
    // Keys count from 1 and player IDs from 0, so keys 1 to 3 make IDs 0, 1 and 2 owned. The saved
    // choice, 2, is among them.
    for (int c = 1; c <= 3; ++c) store.SetInt(keys::CharacterOwned(c), 1);
    store.SetInt(keys::kCharacterSelected, 2);
    holder = world.CreateGameObject("holder")->AddComponent<MMStatsHolder>();
  }
  // Clears the global pointer while the store still exists; the fixture's members are destroyed
  // after TearDown.
  void TearDown() override { SetPrefs(nullptr); }
  SettingsStore store;
  World world;
  MMStatsHolder* holder = nullptr;
};

TEST_F(MissionCharacterTest, TheSavedChoiceUnlessTheStoreShowedAnOwnedCharacter) {
  // Written straight into the holder, past the store's handler. ID 0 is owned, yet the answer
  // stays 2, because a bare value in the holder doesn't count as a choice.
  holder->selectedPlayerID = 0;
  EXPECT_EQ(MissionCharacter::PlayerID(), 2) << "never set by the store";

  GameObject* panel = world.CreateGameObject("panel");
  auto* characters = panel->AddComponent<TPSMMCharacterHandlerScript>();
  // Adding the handler is enough to move the holder from 0 to the saved 2.
  EXPECT_EQ(holder->selectedPlayerID, 2);
  characters->SelectCharacterByTheirID(1);
  EXPECT_EQ(MissionCharacter::PlayerID(), 1) << "owned, shown last";
  // The holder follows what is shown even when it isn't owned, so ownership has to be checked when
  // the mission asks.
  characters->SelectCharacterByTheirID(7);
  EXPECT_EQ(holder->selectedPlayerID, 7);
  EXPECT_EQ(MissionCharacter::PlayerID(), 2) << "shown last but not owned";
  // Key 8 belongs to ID 7. Nothing is selected again before the next check, so the answer changes
  // through ownership alone.
  store.SetInt(keys::CharacterOwned(8), 1);
  EXPECT_EQ(MissionCharacter::PlayerID(), 7) << "bought since";
  holder->selectedPlayerID = 40;
  EXPECT_EQ(MissionCharacter::PlayerID(), 2) << "no such character";
}

TEST_F(MissionCharacterTest, ANewRunsHolderHasNotBeenSetByTheStore) {
  auto* characters = world.CreateGameObject("panel")->AddComponent<TPSMMCharacterHandlerScript>();
  characters->SelectCharacterByTheirID(1);
  ASSERT_EQ(MissionCharacter::PlayerID(), 1);
  // Stands in for the end of a run. `holder` dangles from here on and must not be used again in
  // this test.
  World::Current().DestroyImmediate(&holder->gameObject());
  auto* next = world.CreateGameObject("holder2")->AddComponent<MMStatsHolder>();
  // The same ID that the store chose before, and an owned one, so the answer 2 can only come from
  // this new holder not having been set by the store.
  next->selectedPlayerID = 1;
  EXPECT_EQ(MissionCharacter::PlayerID(), 2);
}

}  // namespace
}  // namespace tps
