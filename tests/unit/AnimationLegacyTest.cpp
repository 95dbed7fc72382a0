// The legacy player: clips by name, once or looping, and its playing flag.
#include "AnimationTestFixture.h"
#include "platform/animation/LegacyAnimation.h"

namespace tps {
namespace {

// Both clips last 0.25 s, or 15 frames, and differ in their own loop flag. Their event at time 0
// puts one Hit in the journal per start or loop, which lets a test count the passes.
class AnimationLegacyTest : public AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    AddClip(Clip("Shot", 0.25f, false, "fire", {AnimationEvent{0, "Hit", {}}}));
    AddClip(Clip("Spin", 0.25f, true, "none", {AnimationEvent{0, "Hit", {}}}));
  }
  LegacyAnimation* Player(bool playAutomatically = false) {
    GameObject* g = world.CreateGameObject("Gun");
    g->AddComponent<AnimationTestReceiver>();
    auto* player = g->AddComponent<LegacyAnimation>();
    player->clips = {"Shot", "Spin"};
    player->playAutomatically = playAutomatically;
    return player;
  }
};

TEST_F(AnimationLegacyTest, WrapModeOnceStopsAtTheEndAndLoopGoesOn) {
  struct Case {
    const char* clip;
    WrapMode mode;
    bool loops;
  };
  // Default follows the clip's own flag, while Once and Loop override it, so the last two rows
  // turn each clip's flag around.
  const Case cases[] = {{"Shot", WrapMode::Default, false},
                        {"Spin", WrapMode::Default, true},
                        {"Spin", WrapMode::Once, false},
                        {"Shot", WrapMode::Loop, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clip) + " wrap " + std::to_string(static_cast<int>(c.mode)));
    AnimationTestReceiver::Journal().clear();
    LegacyAnimation* player = Player();
    player->wrapMode = c.mode;
    ASSERT_TRUE(player->Play(c.clip));
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->clip, c.clip);
    // 14 frames are 0.233 s, just short of the end; the next frame reaches 0.25 s.
    Step(14);
    EXPECT_TRUE(player->isPlaying());
    Step(1);  // 0.25 s
    EXPECT_EQ(player->isPlaying(), c.loops);
    Step(45);
    EXPECT_EQ(player->isPlaying(), c.loops);
    // By now 60 frames, 1 s, have passed. A looping clip hits at 0, 0.25, 0.5, 0.75 and 1 s, five
    // times; one that stops hits once.
    EXPECT_EQ(AnimationTestReceiver::Journal().size(), c.loops ? 5u : 1u) << Journal();
    // Otherwise a looping player would go on adding hits to the next row's journal.
    world.DestroyImmediate(&player->gameObject());
  }
}

TEST_F(AnimationLegacyTest, PlayRestartsStopEndsAndOnlyListedClipsPlay) {
  LegacyAnimation* player = Player();
  player->wrapMode = WrapMode::Loop;
  player->Play("Spin");
  Step(10);
  EXPECT_NEAR(player->time(), 10.f / 60, 1e-5f);
  EXPECT_TRUE(player->IsPlaying("Spin"));
  EXPECT_FALSE(player->IsPlaying("Shot"));
  player->Play("Spin");
  EXPECT_FLOAT_EQ(player->time(), 0.f) << "playing again starts over";
  EXPECT_FALSE(player->Play("Reload"));
  // Refused again, but logged once in all, and the refusal leaves the current clip as it was.
  EXPECT_FALSE(player->Play("Reload"));
  EXPECT_EQ(LogLinesWith("/Gun cannot play \"Reload\": it is not in its list of clips"), 1);
  EXPECT_EQ(player->clip, "Spin");
  player->Stop();
  EXPECT_FALSE(player->isPlaying());
  player->Play("Shot");
  player->gameObject().SetActive(false);
  EXPECT_FALSE(player->isPlaying()) << "an inactive player stops";
}

TEST_F(AnimationLegacyTest, PlayAutomaticallyStartsTheClipWhenThePlayerBecomesLive) {
  GameObject* g = world.CreateGameObject("Fan");
  // Inactive first, so the clip list and the clip can be filled in before the player goes live.
  // playAutomatically is not set, so the test relies on it being on by default.
  g->SetActive(false);
  auto* player = g->AddComponent<LegacyAnimation>();
  player->clips = {"Spin"};
  player->clip = "Spin";
  EXPECT_FALSE(player->isPlaying());
  g->SetActive(true);
  EXPECT_TRUE(player->isPlaying());
  Value played;
  ASSERT_TRUE(world.CallOperation(*player, "Play", {Value("Spin")}, "test", &played));
  EXPECT_EQ(played, Value(true));
  // The assertion covers the call being made; Play's own answer comes back in the last argument.
  // Refusing a clip is therefore still a successful call.
  ASSERT_TRUE(world.CallOperation(*player, "Play", {Value("Nope")}, "test", &played));
  EXPECT_EQ(played, Value(false));
}

}  // namespace
}  // namespace tps
