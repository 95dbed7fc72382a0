// What the procedural poses do to the bones, and how states blend.
#include <cmath>

#include "AnimationTestFixture.h"
#include "platform/animation/LegacyAnimation.h"
#include "platform/animation/ProceduralPoses.h"
#include "platform/render/Humanoid.h"

namespace tps {
namespace {

/// Where a bone's tip points: its local down axis (limbs hang along -y) turned by its local rotation.
glm::vec3 Hanging(GameObject* bone) {
  return bone->transform.localRotation * glm::vec3(0, -1, 0);
}

// Gives the angle in degrees of the turn between two rotations. The absolute value makes q and -q,
// which are the same rotation, count as equal, and the cap at 1 keeps rounding from pushing acos
// out of its range into NaN. A dot product of 0.5 gives 2 * 60 = 120 degrees.
float Angle(const glm::quat& a, const glm::quat& b) {
  return glm::degrees(2.f * std::acos(std::min(1.f, std::abs(glm::dot(a, b)))));
}

class AnimationPoseTest : public AnimationTest {
 protected:
  // Each call overwrites animator, so the member refers to the newest soldier only and dangles
  // once that soldier is destroyed. Bone() finds its object by a path from the world's root, so a
  // test should have one soldier alive at a time.
  GameObject* Soldier(const std::string& controller) {
    GameObject* root = AnimationTestRig::Build(world);
    animator = MakeAnimator(controller, root);
    return root;
  }
  GameObject* Bone(const char* path) { return world.FindByPath(std::string("/Soldier/") + path); }
  Animator* animator = nullptr;
};

TEST_F(AnimationPoseTest, RunningSwingsTheLegsAgainstEachOtherAndTheArmsAgainstTheLegs) {
  Soldier("TestSoldier");
  animator->SetBool("isRun", true);
  // One frame takes the transition, and nine more at 1/60 s are 0.15 s for the blend.
  Step(1 + 9);  // through the blend
  GameObject* legL = Bone("Hips/LegL");
  GameObject* legR = Bone("Hips/LegR");
  GameObject* armL = Bone("Hips/Spine/ArmL");
  float lastSign = 0;
  int swaps = 0;
  for (int frame = 0; frame < 48; ++frame) {  // 0.8 s of 0.8 s clip at speed 1.25: more than a stride
    Step();
    float l = Hanging(legL).z, r = Hanging(legR).z;
    // Near the crossing both legs hang almost straight down and their signs mean little, so only
    // frames with the left leg well out are judged. A z of 0.2 on a unit vector is about 11.5
    // degrees.
    if (std::abs(l) > 0.2f) {
      EXPECT_LT(l * r, 0) << "frame " << frame << ": one leg forward, the other back";
      EXPECT_LT(l * Hanging(armL).z, 0) << "frame " << frame << ": the left arm swings against the left leg";
      // Counts a swap when the left leg is on the other side than in the last judged frame.
      // lastSign starts at 0, so the first judged frame never counts.
      if (lastSign != 0 && (l > 0) != (lastSign > 0)) ++swaps;
      lastSign = l;
    }
  }
  EXPECT_GE(swaps, 2) << "the legs swap over more than once a stride";
}

TEST_F(AnimationPoseTest, DyingForwardOrBackwardLaysTheBodyOnTheGroundThatWay) {
  for (const char* pose : {"deathForward", "deathBackward"}) {
    SCOPED_TRACE(pose);
    // The one string serves as pose id, clip name and controller name, so the two passes do not
    // share a clip or a controller.
    AddClip(Clip(pose, 1.2f, false, pose));
    AddController(Controller(pose, {pose}));
    GameObject* root = Soldier(pose);
    root->transform.localPosition = {5, 0, 0};
    // 90 frames are 1.5 s, past the end of the 1.2 s clip, so the checks see the pose it ends in.
    Step(90);
    glm::vec3 head = Bone("Hips/Spine/Head")->transform.Position();
    glm::vec3 foot = Bone("Hips/LegL/ShinL")->transform.Position();
    EXPECT_LT(head.y, 0.3f) << "the head is down";
    EXPECT_LT(std::abs(foot.y), 0.3f);
    // Flips the sign for the backward fall, so one check covers both: the head must lie beyond z =
    // 1 forward or beyond z = -1 backward.
    float way = std::string(pose) == "deathForward" ? 1.f : -1.f;
    EXPECT_GT(way * head.z, 1.f) << "it fell the right way";
    EXPECT_NEAR(root->transform.localPosition.x, 5.f, 1e-6f) << "the root is the game's to move";
    // The next pass builds another soldier under the same path, and Bone() must not find this one.
    world.DestroyImmediate(root);
  }
}

TEST_F(AnimationPoseTest, APartBuiltHumanoidFallsAndRunsThroughItsBody) {
  AddClip(Clip("deathForward", 1.2f, false, "deathForward"));
  AddController(Controller("Fall", {"deathForward"}));
  GameObject* root = world.CreateGameObject("Figure");
  BuildHumanoid(*root, HumanoidLook{});
  // This figure has a Body where the test rig has Hips, so the turn of the whole figure is read
  // from there.
  GameObject* body = root->Find("Body");
  MakeAnimator("Fall", root);
  Step(90);
  EXPECT_GT(Angle(body->transform.localRotation, glm::quat(1, 0, 0, 0)), 60.f) << "the body tips over";
  EXPECT_LT(root->Find("Body/Head")->transform.Position().y, 0.4f) << "the head is down";
  world.DestroyImmediate(root);

  root = world.CreateGameObject("Runner");
  BuildHumanoid(*root, HumanoidLook{});
  body = root->Find("Body");
  animator = MakeAnimator("TestSoldier", root);
  animator->SetBool("isRun", true);
  float turned = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    // The turn swings to and fro through zero, so a single frame could catch it in the middle. The
    // largest over a second is what counts.
    turned = std::max(turned, Angle(body->transform.localRotation, glm::quat(1, 0, 0, 0)));
  }
  EXPECT_GT(turned, 2.f) << "the hips turn with the stride";
}

TEST_F(AnimationPoseTest, ATransitionBlendsThePoseOverItsDuration) {
  AddClip(Clip("Ahead", 1, true, "offset"));
  AnimationClip up = Clip("Up", 1, true, "offset");
  up.bone = "Head";
  // Up tilts the head by 60 degrees while Ahead has no parameters and leaves it at rest, so the
  // head's angle from rest shows directly how far the blend has come.
  up.params = {{"rx", -60}};
  AddClip(up);
  AnimatorController c = Controller("Nod", {"Ahead", "Up"}, {Param("look", ParameterType::Bool)});
  State(c, "Ahead").transitions.push_back(To("Up", {Cond("look", ConditionMode::If)}, 0.5f));
  AddController(c);
  Soldier("Nod");
  GameObject* head = Bone("Hips/Spine/Head");
  Step();
  animator->SetBool("look", true);
  Step(15);  // the first frame takes the transition, 14 more are 0.23 s of 0.5
  // 14 frames are 0.233 s, or 47% of the blend, which is about 28 degrees of the 60 for an even
  // blend. The wide bounds only ask that the head is neither at the start nor at the end.
  float part = Angle(head->transform.localRotation, glm::quat(1, 0, 0, 0));
  EXPECT_GT(part, 15.f);
  EXPECT_LT(part, 45.f);
  // Now 34 frames, or 0.57 s, have passed since the transition was taken, so the 0.5 s blend is
  // over and only Up is left.
  Step(20);
  EXPECT_NEAR(Angle(head->transform.localRotation, glm::quat(1, 0, 0, 0)), 60.f, 0.01f);
}

TEST_F(AnimationPoseTest, BonesAPoseDoesNotSetAreLeftToTheGame) {
  Soldier("TestSoldier");  // idle: no legs
  GameObject* shin = Bone("Hips/LegL/ShinL");
  glm::quat bent = glm::angleAxis(glm::radians(30.f), glm::vec3(1, 0, 0));
  shin->transform.localRotation = bent;
  Step(30);
  // Compared exactly on purpose: the bone must not be written at all, not even with nearly the
  // same rotation. The arm check below shows that the animator was running meanwhile.
  EXPECT_TRUE(shin->transform.localRotation == bent);
  EXPECT_GT(Angle(Bone("Hips/Spine/ArmL")->transform.localRotation, glm::quat(1, 0, 0, 0)), 1.f)
      << "arms are posed";
}

TEST_F(AnimationPoseTest, WeaponClipsMoveAPropThatHasNoBonesOfItsOwn) {
  AddClip(Clip("Kick", 0.3f, false, "fire"));
  GameObject* gun = world.CreateGameObject("Rifle");
  gun->transform.localPosition = {0, 1, 0};
  world.CreateGameObject("Barrel", gun);
  auto* player = gun->AddComponent<LegacyAnimation>();
  player->clips = {"Kick"};
  player->Play("Kick");
  // Three frames are 0.05 s into the 0.3 s clip, while the kick still shows. The 30 frames further
  // down go well past its end.
  Step(3);
  EXPECT_LT(gun->transform.localPosition.z, -0.02f) << "kicked back";
  Step(30);
  EXPECT_NEAR(gun->transform.localPosition.z, 0.f, 1e-4f) << "and back in place when the clip ends";
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(AnimationPoseTest, EveryPoseKindMovesTheRigSmoothlyAndLoopsWithoutASeam) {
  for (const char* id :
       {"idle", "walk", "run", "aim", "fire", "reload", "throw", "deathForward", "deathBackward", "dance1",
        "dance2", "dance3", "dance4", "dance5", "dance6", "talk", "wave", "crouch", "jump"})
    EXPECT_NE(ProceduralPoses::Find(id), nullptr) << id;
  const std::vector<std::string> ids = ProceduralPoses::Ids();
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    AnimationClip clip = Clip("Pose_" + id, 1.f, true, id);
    // These two kinds take their movement from the parameters. Without any they would stay still
    // and fail the check below that something moves.
    if (id == "offset") clip.params = {{"y", 0.5f}};
    if (id == "glide") clip.params = {{"toY", 0.5f}, {"toRy", 40.f}};
    std::vector<std::string> errors;
    ASSERT_TRUE(clip.Prepare(errors));
    float most = 0;
    Pose previous;
    // The sample at time 0 seeds the comparison, so the first step is checked for a jump as well.
    clip.Sample(0, RigShape(), previous);
    for (int i = 1; i <= 1000; ++i) {
      Pose pose;
      clip.Sample(static_cast<float>(i) / 1000, RigShape(), pose);
      for (int c = 0; c < kPoseChannelCount; ++c) {
        auto channel = static_cast<PoseChannel>(c);
        const BonePose& b = pose.Get(channel);
        ASSERT_TRUE(std::isfinite(b.rotation.w) && std::isfinite(b.position.y)) << Pose::ChannelName(channel);
        float angle = Angle(b.rotation, glm::quat(1, 0, 0, 0));
        // Puts turns and shifts on one scale: a degree counts as much as a hundredth of a unit of
        // position. The limit of 2 below is met by a turn of over 2 degrees or a shift of over
        // 0.02.
        most = std::max({most, angle, 100 * glm::length(b.position)});
        // No jump between samples 1 ms apart (the spin turns 0.36 degrees).
        ASSERT_LT(Angle(b.rotation, previous.Get(channel).rotation), 5.f)
            << Pose::ChannelName(channel) << " at " << i;
      }
      previous = pose;
    }
    if (id == "none") {
      // Unlike "rest" below, this kind sets no channel at all, so it leaves every bone to others.
      EXPECT_EQ(previous.setMask(), 0u);
      continue;
    }
    if (id == "rest") {
      EXPECT_EQ(most, 0.f) << "every bone it sets is at rest";
      // The angles alone could not tell "rest" from "none", since both stay at zero, so the set
      // channels are checked too. Root stays unset, which leaves the object's own place alone.
      EXPECT_TRUE(previous.IsSet(PoseChannel::Hips) && previous.IsSet(PoseChannel::ShinR) &&
                  previous.IsSet(PoseChannel::ArmR) && !previous.IsSet(PoseChannel::Root));
      continue;
    }
    EXPECT_GT(most, 2.f) << "the pose visibly moves something";
  }
  // The looping kinds come back to where they began.
  for (const char* id : {"idle", "walk", "run", "crouch", "aim", "talk", "wave", "dance1", "dance2", "dance3",
                         "dance4", "dance5", "dance6"}) {
    SCOPED_TRACE(id);
    AnimationClip clip = Clip(id, 1.f, true, id);
    std::vector<std::string> errors;
    ASSERT_TRUE(clip.Prepare(errors));
    Pose start, end;
    clip.Sample(0, RigShape(), start);
    clip.Sample(1, RigShape(), end);
    for (int c = 0; c < kPoseChannelCount; ++c) {
      auto channel = static_cast<PoseChannel>(c);
      EXPECT_LT(Angle(start.Get(channel).rotation, end.Get(channel).rotation), 0.5f)
          << Pose::ChannelName(channel);
      EXPECT_LT(glm::length(start.Get(channel).position - end.Get(channel).position), 1e-3f);
    }
  }
}

TEST_F(AnimationPoseTest, GlideCarriesItsBoneFromOneOffsetToTheOtherEasingInAndOut) {
  AnimationClip clip = Clip("Glide", 4.f, false, "glide");
  // No start is given for y, so it must begin at 0, as the first case below expects.
  clip.params = {{"x", -10.f}, {"ry", -30.f}, {"toX", 10.f}, {"toY", 2.f}, {"toRy", 30.f}};
  std::vector<std::string> errors;
  ASSERT_TRUE(clip.Prepare(errors));
  struct Case {
    float time, x, y, yaw;
  };
  // Smoothstep: a quarter of the way in time is 15.6% of the way, half is half.
  for (const Case& c : {Case{0.f, -10.f, 0.f, -30.f}, Case{1.f, -6.875f, 0.3125f, -20.625f},
                        Case{2.f, 0.f, 1.f, 0.f}, Case{4.f, 10.f, 2.f, 30.f}}) {
    SCOPED_TRACE(c.time);
    Pose pose;
    clip.Sample(c.time, RigShape(), pose);
    const BonePose& root = pose.Get(PoseChannel::Root);
    EXPECT_NEAR(root.position.x, c.x, 1e-3f);
    EXPECT_NEAR(root.position.y, c.y, 1e-3f);
    // The y angle from eulerAngles comes from an arc sine and covers only -90 to 90 degrees. Yaws
    // added here must stay inside that range to read back as given.
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(root.rotation).y), c.yaw, 0.05f);
  }
}

TEST_F(AnimationPoseTest, TheDancesAreDifferentMoves) {
  std::vector<Pose> poses;
  for (int n = 1; n <= 6; ++n) {
    AnimationClip clip = Clip("d", 2.f, true, "dance" + std::to_string(n));
    std::vector<std::string> errors;
    ASSERT_TRUE(clip.Prepare(errors));
    poses.emplace_back();
    clip.Sample(0.3f, RigShape(), poses.back());
  }
  for (size_t a = 0; a < poses.size(); ++a)
    for (size_t b = a + 1; b < poses.size(); ++b) {
      float difference = 0;
      for (int c = 0; c < kPoseChannelCount; ++c) {
        auto channel = static_cast<PoseChannel>(c);
        // Summed over all channels, so two dances may share some bones' moves as long as the whole
        // pose differs. Six dances make 15 pairs.
        difference += Angle(poses[a].Get(channel).rotation, poses[b].Get(channel).rotation);
      }
      EXPECT_GT(difference, 30.f) << "dance" << a + 1 << " and dance" << b + 1;
    }
}

TEST_F(AnimationPoseTest, StartingOverPutsTheBonesBackToRest) {
  GameObject* root = Soldier("TestSoldier");
  animator->SetTrigger("isDie");
  Step(90);
  GameObject* hips = Bone("Hips");
  EXPECT_GT(Angle(hips->transform.localRotation, glm::quat(1, 0, 0, 0)), 60.f);
  root->SetActive(false);
  // No frame runs between switching on and the checks, so the bones must be back at rest by the
  // time SetActive returns, not one frame later.
  root->SetActive(true);
  EXPECT_LT(Angle(hips->transform.localRotation, glm::quat(1, 0, 0, 0)), 1e-3f);
  // Rest is the place the rig was built with, which for the hips is not zero, so the position must
  // be restored along with the rotation.
  EXPECT_NEAR(hips->transform.localPosition.y, AnimationTestRig::kHipHeight, 1e-6f);
}

}  // namespace
}  // namespace tps
