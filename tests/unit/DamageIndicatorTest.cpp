// Damage direction indicators: which sources count as out of sight, one indicator per source, the
// turn toward the source and the fade, which stands still while the game is stopped.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "hud/DI_System.h"
#include "hud/DamageIndicator.h"
#include "kit/ShotHit.h"
#include "kit/ShotHitRules.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/window/Screen.h"

namespace tps {
namespace {

// Degrees in (-180, 180].
float Wrapped(float degrees) {
  float d = std::fmod(degrees, 360.f);
  if (d <= -180) d += 360;
  if (d > 180) d -= 360;
  return d;
}

float Roll(const GameObject& indicator) {
  const glm::vec3 x = indicator.transform.localRotation * glm::vec3(1.f, 0.f, 0.f);
  return glm::degrees(std::atan2(x.y, x.x));
}

// A HUD with the system, a camera at the origin looking along +z, the player beside it facing the
// same way, and an indicator template whose group starts transparent.
class DamageIndicators : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Screen::SetSize({1280, 720}, {1280, 720});
    camera = world.CreateGameObject("Main Camera")->AddComponent<Camera>();
    player = world.CreateGameObject("Player");
    player->tag = "Player";
    GameObject* hud = world.CreateGameObject("HUD");
    hud->AddComponent<Canvas>();
    holder = world.CreateGameObject("Indicators", hud);
    GameObject* original = world.CreateGameObject("Indicator", hud);
    original->AddComponent<CanvasGroup>()->alpha = 0;
    original->AddComponent<DamageIndicator>();
    original->SetActive(false);
    system = hud->AddComponent<DI_System>();
    system->indicatorTemplate = original;
    system->holder = holder;
    system->camera = camera;
    system->player = player;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(1.0 / 60);
  }
  GameObject* Source(glm::vec3 at) {
    GameObject* gun = world.CreateGameObject("Gun");
    gun->transform.localPosition = at;
    return gun;
  }
  glm::vec3 AtViewport(float x, float y, float z) { return camera->ViewportToWorldPoint({x, y, z}); }

  World world;
  Camera* camera = nullptr;
  GameObject* player = nullptr;
  GameObject* holder = nullptr;
  DI_System* system = nullptr;
};

TEST_F(DamageIndicators, OnlySourcesStrictlyInsideTheViewAndInFrontAreInSight) {
  struct Case {
    const char* what;
    glm::vec3 at;
    bool inSight;
  };
  const Case cases[] = {
      {"the middle of the view", AtViewport(0.5f, 0.5f, 10), true},
      {"just inside the left edge", AtViewport(0.001f, 0.5f, 10), true},
      {"on the left edge", AtViewport(0.f, 0.5f, 10), false},
      {"on the right edge", AtViewport(1.f, 0.5f, 10), false},
      {"on the top edge", AtViewport(0.5f, 0.f, 10), false},
      {"on the bottom edge", AtViewport(0.5f, 1.f, 10), false},
      {"on the camera plane", {0.5f, 0.f, 0.f}, false},
      {"behind, projecting inside the view", {0.f, 0.f, -10.f}, false},
  };
  for (const Case& c : cases) {
    GameObject* gun = Source(c.at);
    EXPECT_EQ(system->InSight(gun), c.inSight) << c.what;
    DI_System::ReportThreat(gun);
    EXPECT_EQ(system->IndicatorOf(gun) != nullptr, !c.inSight) << c.what;
  }
}

TEST_F(DamageIndicators, OneIndicatorPerSourceAndARepeatedHitStartsItsStayOver) {
  GameObject* left = Source({-10, 0, 0});
  GameObject* right = Source({10, 0, 0});
  DI_System::ReportThreat(left);
  DI_System::ReportThreat(right);
  EXPECT_EQ(system->IndicatorCount(), 2);
  EXPECT_EQ(holder->children().size(), 2u);

  DamageIndicator* first = system->IndicatorOf(left);
  Frames(60 * 3);
  EXPECT_LT(first->timer, DamageIndicator::MaxTimer);
  DI_System::ReportThreat(left);
  EXPECT_EQ(system->IndicatorCount(), 2);
  EXPECT_EQ(system->IndicatorOf(left), first);
  // Fully faded in already, it takes its first tick of the five at once.
  EXPECT_EQ(first->timer, DamageIndicator::MaxTimer - 1);

  // The right one ends 0.25 + 5 + 0.5 s after its hit; the restarted left one 3 s later.
  Frames(60 * 3);
  EXPECT_EQ(system->IndicatorOf(right), nullptr);
  EXPECT_NE(system->IndicatorOf(left), nullptr);
  Frames(60 * 3);
  EXPECT_EQ(system->IndicatorCount(), 0);
  EXPECT_TRUE(holder->children().empty());
}

TEST_F(DamageIndicators, FadesInTicksFiveSecondsAndFadesOut) {
  GameObject* gun = Source({0, 0, -20});
  DI_System::ReportThreat(gun);
  CanvasGroup* group = system->IndicatorOf(gun)->gameObject().GetComponent<CanvasGroup>();
  Frames(8);
  EXPECT_NEAR(group->alpha, 8 * 4 / 60.f, 1e-4f);
  Frames(8);
  EXPECT_EQ(group->alpha, 1.f);
  Frames(60 * 5);
  EXPECT_LT(group->alpha, 1.f);
  EXPECT_GT(group->alpha, 0.5f);
  Frames(30);
  EXPECT_EQ(system->IndicatorCount(), 0);
}

TEST_F(DamageIndicators, TurnsTowardTheSourceEvenWhileTheGameIsStopped) {
  GameObject* gun = Source({0, 0, 30});  // straight ahead of the player, but the view is turned away
  camera->gameObject().transform.SetEulerAngles({0, 180, 0});
  DI_System::ReportThreat(gun);
  GameObject& indicator = system->IndicatorOf(gun)->gameObject();
  Frames(1);
  EXPECT_NEAR(std::abs(Wrapped(Roll(indicator))), 180.f, 1e-3f);

  Time::SetTimeScale(0.00001f);
  CanvasGroup* group = indicator.GetComponent<CanvasGroup>();
  const float alpha = group->alpha;
  player->transform.SetEulerAngles({0, 90, 0});  // a quarter turn clockwise
  Frames(120);
  EXPECT_NEAR(group->alpha, alpha, 1e-3f) << "no fade to the eye while stopped";
  EXPECT_NEAR(Wrapped(Roll(indicator) - 180.f), 90.f, 1e-3f);
  Time::SetTimeScale(1);

  // A destroyed source leaves the indicator pointing at where it was.
  world.DestroyImmediate(gun);
  player->transform.SetEulerAngles({0, 0, 0});
  Frames(1);
  EXPECT_NEAR(std::abs(Wrapped(Roll(indicator))), 180.f, 1e-3f);
}

TEST_F(DamageIndicators, ShotsAtThePlayerReportTheirWeaponAndNoSystemMeansNoIndicator) {
  DI_System::InstallHitReport();
  ShotHit hit;
  hit.tag = "Player";
  hit.contact.gameObject = player;
  ShotHitRules::Run(hit);  // no weapon recorded
  EXPECT_EQ(system->IndicatorCount(), 0);
  GameObject* gun = Source({0, 0, -15});
  hit.shot.weapon = gun;
  ShotHitRules::Run(hit);
  EXPECT_NE(system->IndicatorOf(gun), nullptr);

  system->SetEnabled(false);
  GameObject* other = Source({0, 0, -25});
  DI_System::ReportThreat(other);
  DI_System::CreateIndicator.Raise(other);
  system->SetEnabled(true);
  EXPECT_EQ(system->IndicatorOf(other), nullptr);
}

TEST(DamageIndicatorRoll, IsTheHeadingLessTheCompassOfTheShot) {
  struct Case {
    glm::vec3 source;
    float heading, roll;
  };
  const Case cases[] = {
      {{0, 0, 10}, 0, 180},   // ahead: up
      {{0, 0, -10}, 0, 0},    // behind: down, as drawn
      {{10, 0, 0}, 0, 90},    // right: counter-clockwise a quarter, pointing right
      {{0, 0, 10}, 90, -90},  // ahead, player turned right: it points left
      {{0, 5, -10}, 0, 0},    // height plays no part
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Wrapped(DamageIndicator::RollDegrees(c.source, {0, 0, 0}, c.heading) - c.roll), 0.f, 1e-3f)
        << c.source.x << "," << c.source.z << " heading " << c.heading;
}

}  // namespace
}  // namespace tps
