// Both hands on the held weapon in every pose that holds one, on the part-built humanoid: the right
// hand is the grip, the left hand sits on the barrel's line ahead of it, and the weapon points ahead
// (the fault this guards against: a weapon turned up over the head by a pose written for another rest).
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/animation/BoneRig.h"
#include "platform/animation/ProceduralPoses.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/render/Humanoid.h"
#include "platform/render/SkinnedMeshData.h"

namespace tps {
namespace {

class WeaponHoldTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetEcho(false); }

  // Poses the figure with the kind at `phase`, its parameters at their defaults but `carry`.
  void Pose(BoneRig& rig, const char* id, float phase, float carry) {
    const PoseKind* kind = ProceduralPoses::Find(id);
    ASSERT_NE(kind, nullptr) << id;
    float params[kMaxPoseParameters] = {};
    for (size_t i = 0; i < kind->parameters.size(); ++i) params[i] = kind->parameters[i].defaultValue;
    if (int c = kind->ParameterIndex("carry"); c >= 0) params[c] = carry;
    PoseInput in;
    in.phase = phase;
    in.time = phase;
    in.params = params;
    in.hipHeight = rig.shape().hipHeight;
    tps::Pose pose;
    pose.Clear();
    kind->evaluate(in, pose);
    rig.Apply(pose);
  }

  World world_;
};

TEST_F(WeaponHoldTest, TheWeaponPointsAheadWithBothHandsOnItInEveryHoldingPose) {
  GameObject* soldier = world_.CreateGameObject("Soldier");
  BuildHumanoid(*soldier, HumanoidLook{});
  BoneRig rig;
  rig.Bind(*soldier);
  GameObject* socket = soldier->Find("Body/ArmR/ForearmR/WeaponSocket");
  GameObject* forearmL = soldier->Find("Body/ArmL/ForearmL");
  ASSERT_NE(socket, nullptr);
  struct Case {
    const char* pose;
    float carry;
    float lowest;  // the grip's height above the feet at least, and at most `highest`
    float highest;
  };
  const Case cases[] = {
      {"aim", 0, 1.25f, 1.55f}, {"fire", 0, 1.25f, 1.6f},  {"reload", 0, 1.0f, 1.45f},
      {"idle", 1, 1.1f, 1.35f}, {"talk", 1, 1.1f, 1.45f},  {"walk", 1, 0.95f, 1.35f},
      {"run", 1, 0.95f, 1.4f},  {"crouch", 1, 0.6f, 1.2f},
  };
  for (const Case& c : cases)
    for (float phase : {0.f, 0.3f, 0.7f}) {
      SCOPED_TRACE(std::string(c.pose) + " at " + std::to_string(phase));
      Pose(rig, c.pose, phase, c.carry);
      const glm::mat4 hand = socket->transform.LocalToWorld();
      const glm::vec3 grip(hand[3]);
      const glm::vec3 ahead = glm::normalize(glm::vec3(hand[2]));
      EXPECT_GT(ahead.z, c.pose == std::string("reload") ? 0.6f : 0.85f) << "the muzzle points ahead";
      EXPECT_GT(grip.y, c.lowest);
      EXPECT_LT(grip.y, c.highest);
      EXPECT_GT(grip.z, 0.1f) << "the grip is before the body";
      // The left hand: the end of its forearm, where the palm is.
      const glm::vec3 left = forearmL->transform.TransformPoint(HumanoidJoints::WeaponGrip(1.8f));
      const glm::vec3 along = left - grip;
      const float onLine = glm::length(along - ahead * glm::dot(along, ahead));
      if (c.pose != std::string("reload")) {
        EXPECT_GT(glm::dot(along, ahead), 0.05f) << "the left hand is ahead of the right";
        EXPECT_LT(onLine, 0.1f) << "and on the weapon";
      }
    }
  // Dancing, the arms are free and the weapon hangs from the right hand, never up over the head.
  for (const char* dance : {"dance1", "dance2", "dance3", "dance4", "dance5", "dance6"})
    for (float phase : {0.f, 0.2f, 0.45f, 0.7f}) {
      SCOPED_TRACE(std::string(dance) + " at " + std::to_string(phase));
      Pose(rig, dance, phase, 0);
      const glm::mat4 hand = socket->transform.LocalToWorld();
      EXPECT_LT(glm::normalize(glm::vec3(hand[2])).y, -0.6f) << "the muzzle points down";
    }
  // Free hands (carry 0): the arms hang, the weapon points ahead from the hanging hand.
  Pose(rig, "idle", 0.2f, 0);
  EXPECT_LT(socket->transform.Position().y, 1.f);
}

}  // namespace
}  // namespace tps
