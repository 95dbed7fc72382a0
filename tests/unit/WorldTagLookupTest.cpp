// Look-ups by tag keep their answer between structure changes; every change that can alter it shows.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/device/Log.h"

namespace tps {
namespace {

// Each change below follows a look-up that has already given an answer, so an answer kept past the
// change would fail the next check.
TEST(WorldTagLookup, FollowsActivationCopiesDestructionAndParents) {
  Log::SetEcho(false);
  World world;
  GameObject* a = world.CreateGameObject("A");
  a->tag = "Enemy";
  GameObject* holder = world.CreateGameObject("Holder");
  GameObject* b = world.CreateGameObject("B", holder);
  b->tag = "Enemy";
  // Vector equality checks order as well as content: a, created first, must come before b.
  EXPECT_EQ(world.FindGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{a, b}));
  EXPECT_EQ(world.FindWithTag("Enemy"), a);

  a->SetActive(false);
  EXPECT_EQ(world.FindWithTag("Enemy"), b) << "an inactive object is not found";
  holder->SetActive(false);
  EXPECT_EQ(world.FindWithTag("Enemy"), nullptr) << "nor one under an inactive parent";
  holder->SetActive(true);
  a->SetActive(true);

  // The copy takes the tag along, so the three are a, b and the copy.
  GameObject* copy = world.Instantiate(*a);
  EXPECT_EQ(world.FindGameObjectsWithTag("Enemy").size(), 3u) << "a copy counts at once";
  world.DestroyImmediate(copy);
  // The holder is active again by now, so only destruction can take b out of the answer.
  world.DestroyImmediate(b);
  EXPECT_EQ(world.FindGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{a}));
  EXPECT_TRUE(world.FindGameObjectsWithTag("Player").empty());
}

}  // namespace
}  // namespace tps
