// The pictures the build generates: all there, all named as the game names them, all decodable, and
// every picture a test scene asks for exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteCamera.h"
#include "platform/ui/SpriteRegistry.h"

namespace tps {
namespace {

// Checks the generated picture list as data, and the registry and sprite cameras as code. Tests of
// the data read the shared registry through this helper, which records a failure when nothing is
// loaded but still returns it, so the caller carries on. Tests that load or change a list make a
// registry of their own and leave the shared one as it was. The camera test uses no list at all:
// it enables cameras by hand and asks which of them are due.
const SpriteRegistry& Sprites() {
  const SpriteRegistry& registry = SpriteRegistry::Default();
  EXPECT_TRUE(registry.IsLoaded()) << "no sprite list in " << SpriteRegistry::GeneratedFolder();
  return registry;
}

TEST(UiSpriteTest, EveryGroupHasThePicturesTheGameNames) {
  std::vector<std::string> flags;
  // Builds flag_00 to flag_39, padding numbers below 10 with a zero. The lists are compared whole,
  // so a missing, extra or misordered flag fails.
  for (int i = 0; i < 40; ++i)
    flags.push_back(std::string("flag_") + (i < 10 ? "0" : "") + std::to_string(i));
  EXPECT_EQ(Sprites().NamesInGroup("flag"), flags);
  EXPECT_GE(Sprites().NamesInGroup("avatar").size(), 8u);
  std::vector<std::string> weapons = Sprites().NamesInGroup("weapon");
  EXPECT_GE(weapons.size(), 20u);
  for (const char* kind : {"pistol", "rifle", "smg", "shotgun", "sniper", "rpg"})
    EXPECT_TRUE(std::any_of(weapons.begin(), weapons.end(), [&](const std::string& w) {
      // The underscore after the kind is part of the match, so a name has to go on after it:
      // weapon_rpg alone would not count.
      return w.starts_with(std::string("weapon_") + kind + "_");
    })) << kind;
  // EXPECT lets the loop go on and prints the name, so one run reports every missing icon.
  for (const char* icon :
       {"coin", "star", "lock", "pause", "play", "settings", "sound_on", "sound_off", "back", "next", "plus",
        "video", "gift", "trophy", "crosshair", "grenade", "health", "skull"})
    EXPECT_NE(Sprites().Find(std::string("icon_") + icon), nullptr) << icon;
}

TEST(UiSpriteTest, EveryPictureDecodesAtItsListedSizeAndShowsSomething) {
  // With an empty list the loop below would check nothing and pass.
  ASSERT_FALSE(Sprites().All().empty());
  for (const SpriteInfo& sprite : Sprites().All()) {
    std::vector<unsigned char> rgba;
    std::string error;
    // ASSERT, because the pixel counts below mean nothing when decoding failed.
    ASSERT_TRUE(Sprites().LoadPixels(sprite, rgba, error)) << error;
    size_t opaque = 0;
    // Alpha is the fourth byte of each pixel, so the walk starts at 3 and steps by 4, adding 1
    // where it is above 128.
    for (size_t i = 3; i < rgba.size(); i += 4) opaque += rgba[i] > 128;
    // size / 4 is the pixel count and a twentieth of it is 5 percent. A 64x64 picture has 4096
    // pixels, so it needs more than 204 opaque ones.
    EXPECT_GT(opaque, rgba.size() / 4 / 20) << sprite.name << " is (almost) empty";
    // Entries 0 and 2 are opposite borders across the width, 1 and 3 across the height. A pair may
    // meet but not overlap.
    EXPECT_LE(sprite.border[0] + sprite.border[2], sprite.width) << sprite.name;
    EXPECT_LE(sprite.border[1] + sprite.border[3], sprite.height) << sprite.name;
  }
}

TEST(UiSpriteTest, TheDemoSceneShowsOnlyPicturesThatExist) {
  std::ifstream in(std::string(TPS_TEST_ASSETS_DIR) + "/scenes/UiDemo.json");
  // Stops here if the file cannot be opened, since parsing an empty stream would throw.
  ASSERT_TRUE(in);
  nlohmann::json scene = nlohmann::json::parse(in);
  int checked = 0;
  // A std::function, captured by reference, so that the lambda can call itself at any depth of the
  // scene.
  std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& j) {
    if (j.is_object()) {
      // contains comes first because indexing a const object with a key it lacks is not allowed.
      // Values that are not strings are not looked up here, just walked like the rest.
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
  // Guards the walk itself: if the keys were renamed, no lookup would run and the test would pass
  // without having checked anything.
  EXPECT_GT(checked, 5);
}

TEST(UiSpriteTest, AMissingListIsReportedWithTheFix) {
  SpriteRegistry registry;
  std::string error;
  EXPECT_FALSE(registry.Load("/nonexistent/sprites", error));
  EXPECT_NE(error.find("/nonexistent/sprites/sprites.json"), std::string::npos) << error;
  EXPECT_NE(error.find("build"), std::string::npos) << error;
  // After a failed load a lookup still works and finds nothing.
  EXPECT_EQ(registry.Find("flag_00"), nullptr);
}

// A picture drawn while the game runs (a sprite camera's) joins the list by name, in name order, and
// replaces itself when drawn again; each change is counted for the atlas. Bad sizes are ignored.
TEST(UiSpriteTest, ADrawnPictureIsListedAndReplacedWhenDrawnAgain) {
  SpriteRegistry registry;
  std::string error;
  ASSERT_TRUE(registry.Load(SpriteRegistry::GeneratedFolder(), error)) << error;
  const size_t before = registry.All().size();
  const unsigned version = registry.version();
  // Two pixels of four bytes each, so the second pixel starts at byte 4 with the value 5, which is
  // checked below.
  registry.SetDrawn("portrait_test", 2, 1, {1, 2, 3, 4, 5, 6, 7, 8});
  ASSERT_NE(registry.Find("portrait_test"), nullptr);
  EXPECT_EQ(registry.All().size(), before + 1);
  EXPECT_TRUE(std::is_sorted(registry.All().begin(), registry.All().end(),
                             [](const SpriteInfo& a, const SpriteInfo& b) { return a.name < b.name; }));
  EXPECT_NE(registry.Find("flag_00"), nullptr);  // the index still finds the generated ones
  std::vector<unsigned char> rgba;
  ASSERT_TRUE(registry.LoadPixels(*registry.Find("portrait_test"), rgba, error)) << error;
  EXPECT_EQ(rgba[4], 5);

  // Same name but a smaller size: the size and the pixels must both change while the number of
  // entries stays the same.
  registry.SetDrawn("portrait_test", 1, 1, {9, 9, 9, 255});
  EXPECT_EQ(registry.All().size(), before + 1);
  EXPECT_EQ(registry.Find("portrait_test")->width, 1);
  ASSERT_TRUE(registry.LoadPixels(*registry.Find("portrait_test"), rgba, error));
  EXPECT_EQ(rgba, (std::vector<unsigned char>{9, 9, 9, 255}));
  EXPECT_EQ(registry.version(), version + 2);

  // A 2x2 picture needs 16 bytes and gets 3. It must neither be listed nor raise the version.
  registry.SetDrawn("portrait_bad", 2, 2, {1, 2, 3});  // too few pixels
  EXPECT_EQ(registry.Find("portrait_bad"), nullptr);
  EXPECT_EQ(registry.version(), version + 2);
}

TEST(UiSpriteTest, APictureShownIsDrawnAtOnceAndTheOthersOneAFrame) {
  World world;
  std::vector<SpriteCamera*> cameras;
  // The order fixes the indexes used below: 0 is hidden, 1 is shown, 2 is later.
  for (const char* name : {"portrait_hidden", "portrait_shown", "portrait_later"}) {
    auto* camera = world.CreateGameObject(name)->AddComponent<SpriteCamera>();
    camera->spriteName = name;
    camera->OnEnable();
    cameras.push_back(camera);
  }
  world.CreateGameObject("Shows")->AddComponent<Image>()->sprite.name = "portrait_shown";
  GameObject* behind = world.CreateGameObject("Behind");
  behind->AddComponent<Image>()->sprite.name = "portrait_hidden";
  // An Image on an inactive object does not make its picture count as shown, so camera 0 has to
  // wait its turn.
  behind->SetActive(false);

  EXPECT_EQ(SpriteCamera::DueNow(false), std::vector<SpriteCamera*>{cameras[1]}) << "a first frame";
  // With true, one waiting camera joins the shown one: camera 0, the earliest made, after camera
  // 1.
  EXPECT_EQ(SpriteCamera::DueNow(true), (std::vector<SpriteCamera*>{cameras[1], cameras[0]}));
  // Rendered ends a camera's turn even with no pixels passed, so the next call has only camera 2
  // left.
  cameras[1]->Rendered({});
  cameras[0]->Rendered({});
  EXPECT_EQ(SpriteCamera::DueNow(true), std::vector<SpriteCamera*>{cameras[2]});
  // DueNow is static and knows the enabled cameras, so these must leave before the world that
  // holds them goes.
  for (SpriteCamera* camera : cameras) camera->OnDisable();
}

}  // namespace
}  // namespace tps
