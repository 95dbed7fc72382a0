// Template copies through reflection, and calls by name.
#include <gtest/gtest.h>

#include "../testbed/EngineProbes.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"

namespace tps {
namespace {

// The hook journal is shared by all recorders and outlives a test, so it is cleared before each
// one.
class Copies : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    HookRecorder::Journal().clear();
  }
  World world;
};

TEST_F(Copies, DeepCopyRemapsReferencesInsideTheTemplate) {
  GameObject* outside = world.CreateGameObject("outside");
  GameObject* original = world.CreateGameObject("enemy");
  GameObject* gun = world.CreateGameObject("gun", original);
  auto* rec = gun->AddComponent<HookRecorder>();
  rec->label = "gun";
  auto* holder = original->AddComponent<RefHolder>();
  holder->target = gun;
  holder->recorder = rec;
  // One reference into the template and one out of it, so a single list shows both rules.
  holder->targets = {gun, outside};
  holder->numbers = {1, 2, 3};
  holder->text = "hello";
  // Adding the recorder to a live object has already run its hooks. Clearing leaves only what the
  // copy causes.
  HookRecorder::Journal().clear();

  GameObject* copy = world.Instantiate(*original);
  // The label in these entries shows that field values are copied before Awake runs; otherwise the
  // name would be missing.
  EXPECT_EQ(HookRecorder::JournalText(), "gun:Awake gun:OnEnable") << "an active copy is created before it returns";
  auto* copied = copy->GetComponent<RefHolder>();
  // Only the root gets the (Clone) suffix, so the child is found under its old name.
  GameObject* copiedGun = copy->Find("gun");
  ASSERT_NE(copiedGun, nullptr);
  EXPECT_EQ(copy->name, "enemy(Clone)");
  // A plain copy of the field would still point to the template's gun.
  EXPECT_EQ(copied->target.Get(), copiedGun);
  EXPECT_EQ(copied->recorder.Get(), copiedGun->GetComponent<HookRecorder>());
  EXPECT_EQ(copied->targets[0].Get(), copiedGun);
  EXPECT_EQ(copied->targets[1].Get(), outside) << "references out of the template stay";
  EXPECT_EQ(copied->numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(copied->text, "hello");
  EXPECT_EQ(copiedGun->GetComponent<HookRecorder>()->label, "gun");
}

TEST_F(Copies, InactiveTemplateCopiesStayInactiveAndPlacedCopiesArePlaced) {
  GameObject* original = world.CreateGameObject("t");
  // Switched off before the recorder is added, so that neither the template nor its copy runs a
  // hook and the journal stays empty.
  original->SetActive(false);
  original->AddComponent<HookRecorder>();
  GameObject* copy = world.Instantiate(*original);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(HookRecorder::JournalText(), "");
  original->SetActive(true);
  HookRecorder::Journal().clear();
  // glm takes w first, so this quaternion is no rotation.
  GameObject* placed = world.Instantiate(*original, {1, 2, 3}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(placed->transform.Position(), glm::vec3(1, 2, 3));
}

TEST_F(Copies, OperationsByNameConvertArgumentsAndReportMisuse) {
  GameObject* g = world.CreateGameObject("g");
  auto* probe = g->AddComponent<TimeProbe>();
  EXPECT_TRUE(world.CallOperation(*probe, "Ping", {}, "test"));
  EXPECT_EQ(probe->pings, 1);
  // The number of arguments is part of the lookup: Ping exists, but not with one argument, so the
  // call fails and the log says why.
  EXPECT_FALSE(world.CallOperation(*probe, "Ping", {Value(3)}, "test"));
  EXPECT_TRUE(Log::Contains("TimeProbe has no operation Ping taking 1 arguments"));

  const FieldInfo* interval = TimeProbe::StaticType().FindField("interval");
  ASSERT_NE(interval, nullptr);
  std::string error;
  EXPECT_TRUE(interval->set(*probe, Value(2), error)) << "an int is a fine float";
  EXPECT_FLOAT_EQ(probe->interval, 2.f);
  // A value that cannot be converted is refused, and the reason comes back through the last
  // argument.
  EXPECT_FALSE(interval->set(*probe, Value("fast"), error));
  EXPECT_EQ(error, "expected float, got \"fast\"");
  EXPECT_TRUE(TimeProbe::StaticType().IsA(Behaviour::StaticType()));
  // Looking a type up by name gives the same object as StaticType, not an equal copy.
  EXPECT_EQ(TypeInfo::Find("TimeProbe"), &TimeProbe::StaticType());
}

}  // namespace
}  // namespace tps
