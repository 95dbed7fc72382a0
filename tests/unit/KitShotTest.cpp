// Shots that strike: the game's rule for the struck tag runs with the shot's identity before the
// damage lands on the health of the struck object or its parent; rays go through physics when it runs.
#include <gtest/gtest.h>

#include "../testbed/KitTestFixture.h"
#include "../testbed/PhysicsTestScene.h"
#include "kit/HeadHitZone.h"
#include "kit/ShotHit.h"
#include "kit/ShotResolver.h"
#include "platform/physics/Physics.h"

namespace tps {
namespace {

// Fires weapons along +z at targets in their path and checks which rule ran, who lost health and
// where the shot ended. Gun() supplies a shooter with a known identity, and RecordRules() logs the
// rule that the struck tag picks. A shot finds its target through the caster, runs the tag's rule,
// then damages the health and reports to the hit confirms. Rules and confirms are registered
// statically rather than on a weapon or a world, so a handler that captures a local must be gone
// before that local is.
constexpr glm::vec3 kAhead{0.f, 0.f, 1.f};

class KitShotTest : public KitTest {
 protected:
  /// A weapon held by a shooter character at the origin, carrying the identity (1, 3).
  ShooterWeapon* Gun(int damage = 25) {
    Health* shooter = Character("Shooter");
    // Created in the current world, so a table case with its own World gets its gun there rather
    // than in the fixture's.
    GameObject* gun = World::Current().CreateGameObject("Gun", &shooter->gameObject());
    auto* weapon = gun->AddComponent<ShooterWeapon>();
    weapon->damage = damage;
    weapon->shootByID = 1;
    weapon->shooterID = 3;
    // Comes back as the weaponId of the damage, which the death credit test reads.
    weapon->catalogId = 4;
    return weapon;
  }
  // Every rule writes "TAG:object:shootByID/shooterID" and copies the identity, as the game's rules do.
  void RecordRules(std::vector<std::string>& log) {
    for (const char* tag : {"Player", "Enemy", "CompanionAI", "Headshot"})
      ShotHitRules::Add(tag, [&log, tag](const ShotHit& hit) {
        log.push_back(std::string(tag) + ":" + hit.object()->name + ":" + std::to_string(hit.shot.shootByID) +
                      "/" + std::to_string(hit.shot.shooterID));
        // Null when the struck object has no health of its own, as with a body part whose health
        // is on the parent; the identity is then not copied.
        if (Health* own = hit.OwnHealth()) hit.CopyIdentityTo(*own);
      });
  }
};

TEST_F(KitShotTest, TheStruckTagPicksTheRuleAndTheDamageGoesToTheHealthOnTheObjectOrAParent) {
  struct Case {
    const char* tag;
    bool healthOnParent;
    const char* rule;
    int healthAfter;
  };
  // Whichever rule runs, 100 health less 25 damage leaves 75. Untagged has no rule in RecordRules,
  // so it logs nothing and still takes the damage.
  const Case cases[] = {
      {"Enemy", false, "Enemy:Body:1/3", 75},
      {"Enemy", true, "Enemy:Body:1/3", 75},
      {"CompanionAI", false, "CompanionAI:Body:1/3", 75},
      {"Player", false, "Player:Body:1/3", 75},
      {"Headshot", true, "Headshot:Body:1/3", 75},
      {"Untagged", false, "", 75},
  };
  for (const Case& c : cases) {
    World fresh;
    std::vector<std::string> log;
    RecordRules(log);
    Health* victim = Character("Victim", 100, {0.f, 0.f, 10.f});
    GameObject* body =
        Target("Body", c.tag, {0.f, 0.f, 10.f}, c.healthOnParent ? &victim->gameObject() : nullptr);
    Health* health = victim;
    if (!c.healthOnParent) {
      // The body carries the health itself in this case, so the separate victim is removed and the
      // checks read the new component.
      health = body->AddComponent<Health>();
      fresh.DestroyImmediate(&victim->gameObject());
    }
    ShooterWeapon* weapon = Gun();
    ASSERT_TRUE(weapon->Fire(glm::vec3(0.f), kAhead));
    EXPECT_EQ(log, c.rule[0] ? std::vector<std::string>{c.rule} : std::vector<std::string>{}) << c.tag;
    EXPECT_EQ(health->currentHealth, c.healthAfter) << c.tag;
    const Shot& shot = weapon->lastShots().at(0);
    EXPECT_TRUE(shot.hit);
    EXPECT_EQ(shot.hitObject.Get(), body);
    // The target's centre is at 10 and its radius is 0.5.
    EXPECT_NEAR(shot.end.z, 9.5f, 1e-4f) << "the sphere's near face";
    // These rules refer to this iteration's log, which is about to go out of scope, and the next
    // case registers its own.
    ShotHitRules::Clear();
  }
}

TEST_F(KitShotTest, TheRuleCopiesTheShootersIdentityBeforeTheDeathRulesOfThatHitRun) {
  std::vector<std::string> log;
  RecordRules(log);
  GameObject* enemy = Target("Enemy", "Enemy", {0.f, 0.f, 5.f});
  auto* health = enemy->AddComponent<Health>();
  // Below the gun's 25 damage, so this one hit kills and the death rule runs within it.
  health->currentHealth = 20;
  std::string credited;
  // Reads the identity from the health, which holds 1/3 at this point only if the hit rule ran
  // before the damage.
  Health::AddDeathRule("credit", [&](Health& h, GameObject&) {
    credited = std::to_string(h.shootByID) + "/" + std::to_string(h.shooterID);
  });
  int weaponSeen = -2;
  health->AddDamagedListener([&](const Damage& d) { weaponSeen = d.weaponId; });

  Gun()->Fire(glm::vec3(0.f), kAhead);
  EXPECT_EQ(credited, "1/3");
  EXPECT_EQ(weaponSeen, 4) << "the damage names the weapon";
}

TEST_F(KitShotTest, AHeadWithoutHealthRunsItsRuleAndTheBodyAboveTakesTheDamage) {
  std::vector<std::string> log;
  ShotHitRules::Add("Enemy", [&](const ShotHit& hit) {
    log.push_back(hit.OwnHealth() ? "body" : "head");
    EXPECT_EQ(hit.health->gameObject().name, "Enemy") << "the damage goes to the parent's health";
  });
  Health* enemy = Character("Enemy", 100, {0.f, 0.f, 5.f});
  // The head has no Health, so OwnHealth() is null while hit.health is the parent's. It has no
  // HeadHitZone either, so the plain 40 is dealt.
  Target("Head", "Enemy", {0.f, 0.f, 5.f}, &enemy->gameObject());
  Gun(40)->Fire(glm::vec3(0.f), kAhead);
  EXPECT_EQ(log, std::vector<std::string>{"head"});
  EXPECT_EQ(enemy->currentHealth, 60);
}

TEST_F(KitShotTest, AHeadZoneMultipliesTheDamageAndTheConfirmTellsHeadAndKill) {
  struct Confirmed {
    bool head;
    int dealt;
    bool killed;
  };
  std::vector<Confirmed> confirms;
  ShotResolver::AddHitConfirm("test", [&](const ShotHit& hit, bool killed) {
    confirms.push_back({hit.shot.headshot, hit.shot.damageDealt, killed});
  });
  struct Case {
    bool head;
    float multiplier;
    int health;
    int dealt;
    int healthAfter;
    bool killed;
  };
  // Damage dealt is 40 times the multiplier, rounded, and at least 40: 0.5 would give 20, but 40
  // lands. The body row has a multiplier of 2.5 too, which does nothing without a head zone.
  const Case cases[] = {
      {false, 2.5f, 100, 40, 60, false},   // a body hit: the weapon's damage
      {true, 2.5f, 200, 100, 100, false},  // a head: 40 x 2.5
      {true, 1.26f, 200, 50, 150, false},  // rounded: 50.4
      {true, 2.5f, 100, 100, 0, true},     // the head hit that kills
      {true, 0.5f, 200, 40, 160, false},   // a multiplier below 1 never makes a head weaker than a body
  };
  for (const Case& c : cases) {
    World fresh;
    // The confirm stays registered across the cases, so its record is emptied to keep the count at
    // one per shot.
    confirms.clear();
    Health* enemy = Character("Enemy", c.health, {0.f, 0.f, 5.f});
    GameObject* part = Target(c.head ? "Head" : "Body", "Enemy", {0.f, 0.f, 5.f}, &enemy->gameObject());
    if (c.head) part->AddComponent<HeadHitZone>();
    ShooterWeapon* gun = Gun(40);
    gun->headshotMultiplier = c.multiplier;
    gun->Fire(glm::vec3(0.f), kAhead);
    EXPECT_EQ(enemy->currentHealth, c.healthAfter) << c.head << " x" << c.multiplier;
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_EQ(confirms[0].head, c.head);
    EXPECT_EQ(confirms[0].dealt, c.dealt);
    EXPECT_EQ(confirms[0].killed, c.killed);
  }
  // A dead character hit again is no second kill.
  confirms.clear();
  Health* dead = Character("Dead", 10, {0.f, 0.f, 5.f});
  Target("Body", "Enemy", {0.f, 0.f, 5.f}, &dead->gameObject());
  Gun(40)->Fire(glm::vec3(0.f), kAhead);
  // No frame passes between the two shots, so a second gun keeps the first one's fire rate out of
  // the test.
  ShooterWeapon* again = Gun(40);
  again->Fire(glm::vec3(0.f), kAhead);
  // The hit on the dead character is still confirmed; just the kill flag differs.
  ASSERT_EQ(confirms.size(), 2u);
  EXPECT_TRUE(confirms[0].killed);
  EXPECT_FALSE(confirms[1].killed);
  // The handler refers to this test's local list, so it is removed before the list goes.
  ShotResolver::RemoveHitConfirm("test");
}

TEST_F(KitShotTest, ShotsPassTheirOwnShooterAndKeepToTheLayerMask) {
  ShooterWeapon* weapon = Gun();
  // A sphere round the shooter itself must not stop its shots.
  Target("OwnCapsule", "Player", glm::vec3(0.f), &weapon->Character(), 1.f);
  GameObject* wall = Target("Wall", "Untagged", {0.f, 0.f, 4.f});
  // The wall stands nearer than the enemy, so the shot reaches the enemy only if the mask, which
  // clears bit 9 alone, skips it.
  wall->layer = 9;
  GameObject* enemy = Target("Enemy", "Enemy", {0.f, 0.f, 8.f});
  auto* health = enemy->AddComponent<Health>();

  weapon->layerMask = ~(1 << 9);
  weapon->Fire(glm::vec3(0.f), kAhead);
  EXPECT_EQ(weapon->lastShots().at(0).hitObject.Get(), enemy);
  EXPECT_EQ(health->currentHealth, 75);
}

TEST_F(KitShotTest, WithoutAnyCasterShotsMissAndEndAtTheirRange) {
  // Takes away the fixture's caster. As physics is not running either, nothing can find the enemy
  // 5 m ahead, and the shot ends at its range of 30.
  ShotResolver::ResetCaster();
  ShooterWeapon* weapon = Gun();
  weapon->range = 30;
  Target("Enemy", "Enemy", {0.f, 0.f, 5.f})->AddComponent<Health>();
  ASSERT_FALSE(Physics::IsRunning());
  weapon->Fire(glm::vec3(0.f), kAhead);
  const Shot& shot = weapon->lastShots().at(0);
  EXPECT_FALSE(shot.hit);
  EXPECT_NEAR(shot.end.z, 30.f, 1e-4f);
}

TEST_F(KitShotTest, WithPhysicsRunningShotsStrikeColliders) {
  // With the fixture's caster gone, the shot has to go through physics.
  ShotResolver::ResetCaster();
  Physics::Start();
  std::vector<std::string> log;
  RecordRules(log);
  GameObject* enemy = PhysicsTestScene::Box(world, "Crate", {0.f, 0.f, 6.f}, glm::vec3(1.f));
  enemy->tag = "Enemy";
  auto* health = enemy->AddComponent<Health>();
  ShooterWeapon* weapon = Gun();
  weapon->Fire(glm::vec3(0.f), kAhead);
  Physics::Stop();
  EXPECT_EQ(log, std::vector<std::string>{"Enemy:Crate:1/3"});
  EXPECT_EQ(health->currentHealth, 75);
  EXPECT_EQ(health->shootByID, 1);
  // The crate is 1 m deep and centred at 6, so its near face is at 5.5.
  EXPECT_NEAR(weapon->lastShots().at(0).end.z, 5.5f, 1e-3f);
}

}  // namespace
}  // namespace tps
