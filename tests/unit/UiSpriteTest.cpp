// The pictures the build generates: all there, all named as the game names them, all decodable, and
// every picture a test scene asks for exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "platform/ui/SpriteRegistry.h"

namespace tps {
namespace {

// The registry is shared by the tests that call this. The check is an EXPECT, so a missing list is
// reported with its folder and the test goes on to its own checks.
const SpriteRegistry& Sprites() {
  const SpriteRegistry& registry = SpriteRegistry::Default();
  EXPECT_TRUE(registry.IsLoaded()) << "no sprite list in " << SpriteRegistry::GeneratedFolder();
  return registry;
}

TEST(UiSpriteTest, EveryGroupHasThePicturesTheGameNames) {
  // The names run from flag_00 to flag_39. Comparing whole lists also fixes their order and rules
  // out extra flags.
  std::vector<std::string> flags;
  for (int i = 0; i < 40; ++i)
    flags.push_back(std::string("flag_") + (i < 10 ? "0" : "") + std::to_string(i));
  EXPECT_EQ(Sprites().NamesInGroup("flag"), flags);
  EXPECT_GE(Sprites().NamesInGroup("avatar").size(), 8u);
  std::vector<std::string> weapons = Sprites().NamesInGroup("weapon");
  EXPECT_GE(weapons.size(), 20u);
  // Each kind needs at least one weapon. The underscore after the kind keeps a longer kind name
  // that merely starts the same from counting.
  for (const char* kind : {"pistol", "rifle", "smg", "shotgun", "sniper", "rpg"})
    EXPECT_TRUE(std::any_of(weapons.begin(), weapons.end(), [&](const std::string& w) {
      return w.starts_with(std::string("weapon_") + kind + "_");
    })) << kind;
  for (const char* icon :
       {"coin", "star", "lock", "pause", "play", "settings", "sound_on", "sound_off", "back", "next", "plus",
        "video", "gift", "trophy", "crosshair", "grenade", "health", "skull"})
    EXPECT_NE(Sprites().Find(std::string("icon_") + icon), nullptr) << icon;
}

TEST(UiSpriteTest, EveryPictureDecodesAtItsListedSizeAndShowsSomething) {
  // With an empty list the loop below would pass without checking anything.
  ASSERT_FALSE(Sprites().All().empty());
  for (const SpriteInfo& sprite : Sprites().All()) {
    std::vector<unsigned char> rgba;
    std::string error;
    ASSERT_TRUE(Sprites().LoadPixels(sprite, rgba, error)) << error;
    size_t opaque = 0;
    // Pixels are four bytes with alpha last, so the count starts at index 3 and steps by 4.
    for (size_t i = 3; i < rgba.size(); i += 4) opaque += rgba[i] > 128;
    // More than a twentieth of the pixels must be mostly opaque. For 64x64 that is 4096 / 20 =
    // 204, so at least 205.
    EXPECT_GT(opaque, rgba.size() / 4 / 20) << sprite.name << " is (almost) empty";
    // Borders 0 and 2 share the width and 1 and 3 the height; together they may fill the picture
    // but not overlap.
    EXPECT_LE(sprite.border[0] + sprite.border[2], sprite.width) << sprite.name;
    EXPECT_LE(sprite.border[1] + sprite.border[3], sprite.height) << sprite.name;
  }
}

TEST(UiSpriteTest, TheDemoSceneShowsOnlyPicturesThatExist) {
  std::ifstream in(std::string(TPS_TEST_ASSETS_DIR) + "/scenes/UiDemo.json");
  ASSERT_TRUE(in);
  nlohmann::json scene = nlohmann::json::parse(in);
  int checked = 0;
  // A std::function with a name lets the lambda call itself, so sprite keys are found at any
  // depth.
  std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& j) {
    if (j.is_object()) {
      for (const char* key : {"sprite", "overrideSprite"})
        if (j.contains(key) && j[key].is_string()) {
          EXPECT_NE(Sprites().Find(j[key].get<std::string>()), nullptr) << j[key];
          ++checked;
        }
      for (const auto& [key, value] : j.items()) visit(value);
    } else if (j.is_array()) {
      for (const auto& item : j) visit(item);
    }
  };
  visit(scene);
  // Without this a scene with no sprite keys would pass unnoticed.
  EXPECT_GT(checked, 5);
}

TEST(UiSpriteTest, AMissingListIsReportedWithTheFix) {
  // A registry of its own keeps the failed load away from the shared default one.
  SpriteRegistry registry;
  std::string error;
  EXPECT_FALSE(registry.Load("/nonexistent/sprites", error));
  EXPECT_NE(error.find("/nonexistent/sprites/sprites.json"), std::string::npos) << error;
  EXPECT_NE(error.find("build"), std::string::npos) << error;
  // Looking up a name after a failed load gives null.
  EXPECT_EQ(registry.Find("flag_00"), nullptr);
}

}  // namespace
}  // namespace tps
