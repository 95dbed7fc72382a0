// Finding the component that implements a typed contract: the order of the answers, and the kept answer
// following every change to the objects.
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"

namespace tps {
namespace {

// Looks up a component by a C++ interface instead of its own type: NumberSource is the contract,
// NumberProbe a behaviour that fulfils it, and the number returned tells which object answered.
// Found gives that number, or -1 for none. The first test changes one world step by step and asks
// after each change, so an outdated kept answer shows up as a wrong number.
class NumberSource {
 public:
  virtual int Number() const = 0;

 protected:
  // Protected and not virtual: nobody can delete a component through the contract, so a look-up's
  // result is only borrowed.
  ~NumberSource() = default;
};

class NumberProbe : public Behaviour, public NumberSource {
  TPS_TYPE(NumberProbe)
 public:
  int number = 0;
  int Number() const override { return number; }
};

TPS_REFLECT(NumberProbe, Behaviour) {
  type.Field("number", &NumberProbe::number);
}

class ContractLookup : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetEcho(false); }
  GameObject* Source(const std::string& name, int number, GameObject* parent = nullptr) {
    GameObject* g = world.CreateGameObject(name, parent);
    g->AddComponent<NumberProbe>()->number = number;
    return g;
  }
  int Found() {
    const NumberSource* source = FindObjectImplementing<NumberSource>();
    return source ? source->Number() : -1;
  }
  World world;
};

TEST_F(ContractLookup, ActiveImplementersComeFirstAndTheKeptAnswerFollowsEveryChange) {
  EXPECT_EQ(Found(), -1) << "none in the world";
  world.CreateGameObject("plain");
  EXPECT_EQ(Found(), -1) << "a component that does not implement it is not taken";

  GameObject* sleeping = Source("sleeping", 1);
  sleeping->SetActive(false);
  EXPECT_EQ(Found(), 1) << "an inactive implementer serves when no active one is there";
  EXPECT_EQ(FindObjectImplementing<NumberSource>(false), nullptr) << "unless active ones only are asked for";

  GameObject* holder = world.CreateGameObject("holder");
  GameObject* awake = Source("awake", 2, holder);
  EXPECT_EQ(Found(), 2) << "an active one comes before an inactive one earlier in the scene";
  EXPECT_EQ(Found(), 2) << "asked again with nothing changed";

  // Only the parent is switched; awake's own flag stays on. The kept answer has to notice changes
  // further up the hierarchy too.
  holder->SetActive(false);
  EXPECT_EQ(Found(), 1) << "both inactive: scene order";
  holder->SetActive(true);
  sleeping->SetActive(true);
  EXPECT_EQ(Found(), 1) << "both active: scene order";

  world.DestroyImmediate(sleeping);
  EXPECT_EQ(Found(), 2) << "a destroyed implementer is forgotten";
  // Unlike DestroyImmediate above, this takes effect when the frame ends, so a frame is run before
  // asking.
  world.Destroy(awake);
  world.Frame(1.0 / 60);
  EXPECT_EQ(Found(), -1) << "one destroyed at the end of the frame too";

  world.CreateGameObject("late")->AddComponent<NumberProbe>()->number = 3;
  EXPECT_EQ(Found(), 3) << "an implementer added to an existing object is found";
}

TEST_F(ContractLookup, OnAnObjectItsChildrenCountActiveOrNot) {
  GameObject* enemy = world.CreateGameObject("enemy");
  EXPECT_EQ(FindImplementingIn<NumberSource>(*enemy), nullptr);
  GameObject* body = Source("body", 7, world.CreateGameObject("rig", enemy));
  body->SetActive(false);
  // Active and outside enemy, so a search of the whole world would prefer it to the inactive body.
  Source("elsewhere", 8);
  const NumberSource* found = FindImplementingIn<NumberSource>(*enemy);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Number(), 7);
}

}  // namespace
}  // namespace tps
