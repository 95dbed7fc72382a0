// Weapon timing on the stepped clock (fire rate, magazine, timed reload on scaled time), spread from
// the seeded random source, pellets, the muzzle flash and rockets.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "../testbed/KitTestFixture.h"
#include "kit/Projectile.h"

namespace tps {
namespace {

// Steps a weapon through fixed frames and checks what it fired, loaded and hit. Gun() hands out a
// weapon aimed along +z with 100 rounds, so ammunition matters only where a test lowers it. A held
// trigger fires as the clock advances and an emptied magazine starts a reload, while Fire() and
// FireForward() shoot directly. Rockets fly as separate projectiles and need further frames before
// they do damage.
constexpr glm::vec3 kAhead{0.f, 0.f, 1.f};

class KitWeaponTest : public KitTest {
 protected:
  ShooterWeapon* Gun() {
    Health* shooter = Character("Shooter");
    auto* weapon =
        World::Current().CreateGameObject("Gun", &shooter->gameObject())->AddComponent<ShooterWeapon>();
    // PullTrigger() and FireForward() take no ray, so the aim is set here; tests calling Fire()
    // pass their own.
    weapon->SetAim(glm::vec3(0.f), kAhead);
    weapon->magazineSize = weapon->ammoInMagazine = 100;
    return weapon;
  }
};

TEST_F(KitWeaponTest, HeldTriggersFireAtTheWeaponsRateAndSingleFireOncePerPress) {
  struct Case {
    float rate;
    bool automatic;
    double seconds;
    int shots;
  };
  // A held automatic fires at both ends of the span, so the count is rate times seconds plus one:
  // 14 x 1.0 + 1 = 15, though 1/14 s is about 4.3 frames. Single fire stays at one however long it
  // is held.
  const Case cases[] = {
      {10, true, 1.0, 11},  // at 0, 0.1 ... 1.0
      {14, true, 1.0, 15},  // the cadence survives frames that do not divide it
      {10, true, 0.5, 6},
      {3, false, 1.0, 1},
  };
  for (const Case& c : cases) {
    World fresh;
    ShooterWeapon* weapon = Gun();
    weapon->fireRate = c.rate;
    weapon->autoFire = c.automatic;
    weapon->PullTrigger();
    Run(c.seconds);
    EXPECT_EQ(weapon->shotsFired(), c.shots) << c.rate << "/s for " << c.seconds << " s";
    weapon->ReleaseTrigger();
    Run(0.5);
    EXPECT_EQ(weapon->shotsFired(), c.shots) << "released";
  }
}

TEST_F(KitWeaponTest, PressesFasterThanTheRateAreRefused) {
  ShooterWeapon* weapon = Gun();
  weapon->fireRate = 4;  // 0.25 s apart
  int fired = 0;
  for (int frame = 0; frame < 60; ++frame) {  // a press every 5 frames for 1 s
    // The press comes before the frame is stepped, so frame 15 is exactly 0.25 s. Presses at
    // frames 5 and 10 are dropped, not saved up: of 12 presses, 4 fire.
    if (frame % 5 == 0) fired += weapon->FireForward() ? 1 : 0;
    world.Frame(1.0 / 60);
  }
  EXPECT_EQ(fired, 4) << "at 0, 0.25 (frame 15), 0.5, 0.75";
}

TEST_F(KitWeaponTest, AnEmptyMagazineReloadsFromTheReserveAfterTheReloadTime) {
  ShooterWeapon* weapon = Gun();
  weapon->fireRate = 10;
  weapon->autoFire = true;
  weapon->magazineSize = weapon->ammoInMagazine = 3;
  // With the 3 loaded this makes 7 rounds in all, the final shot count. The first reload takes 3
  // and leaves 1; the second loads that last one.
  weapon->reserveAmmo = 4;
  weapon->reloadTime = 1.5f;
  std::vector<std::string> reloads;
  // The listener hears the start of the reload, when the magazine still holds 0, and runs before
  // the rule.
  weapon->AddReloadListener(
      [&](ShooterWeapon& w) { reloads.push_back("event@" + std::to_string(w.ammoInMagazine)); });
  ShooterWeapon::AddReloadRule(
      "voice", [&](ShooterWeapon&, GameObject& who) { reloads.push_back("rule:" + who.name); });

  weapon->PullTrigger();
  Run(0.2);  // rounds at 0, 0.1, 0.2, then the reload starts
  EXPECT_EQ(weapon->shotsFired(), 3);
  EXPECT_TRUE(weapon->isReloading());
  EXPECT_EQ(reloads, (std::vector<std::string>{"event@0", "rule:Shooter"}));
  Run(0.75);
  // Half of the 1.5 s reload, which began at 0.2 s.
  EXPECT_NEAR(weapon->reloadProgress(), 0.5f, 0.02f);
  Run(0.7);  // 1.65 s: still 0.05 s to go
  EXPECT_EQ(weapon->shotsFired(), 3) << "no shot while reloading";
  Run(0.05);  // 1.7 s: reloaded and firing again
  EXPECT_EQ(weapon->shotsFired(), 4);
  EXPECT_EQ(weapon->ammoInMagazine, 2);
  EXPECT_EQ(weapon->reserveAmmo, 1);
  // Rounds go at 1.8 and 1.9 s, then the reload ends at 3.4 s and the seventh follows at once.
  Run(0.2 + 1.5);  // the second magazine, then a reload of the last round
  EXPECT_EQ(weapon->shotsFired(), 7);
  Run(0.5);
  EXPECT_EQ(weapon->shotsFired(), 7) << "out of rounds";
  EXPECT_EQ(weapon->reserveAmmo, 0);
  EXPECT_FALSE(weapon->Reload()) << "nothing left to load";
  // The refused Reload() above must not announce anything, or this count would be higher.
  EXPECT_EQ(reloads.size(), 4u) << "two reloads, each an event and the rule";
}

TEST_F(KitWeaponTest, ReloadRunsOnScaledTime) {
  ShooterWeapon* weapon = Gun();
  weapon->ammoInMagazine = 0;
  weapon->reloadTime = 1;
  // At half speed the 1 s reload takes 2 s of Run(), which counts unscaled time.
  Time::SetTimeScale(0.5f);
  ASSERT_TRUE(weapon->Reload());
  Run(1.95);
  EXPECT_TRUE(weapon->isReloading()) << "0.975 scaled seconds";
  Run(0.05);
  EXPECT_FALSE(weapon->isReloading());
  EXPECT_EQ(weapon->ammoInMagazine, 100);
}

TEST_F(KitWeaponTest, SpreadStaysInItsConeAndRepeatsWithTheSeed) {
  auto directions = [&](uint32_t seed) {
    // Seeding right before the shot makes the same seed give the same 20 draws, whatever used the
    // random source earlier.
    Random::Seed(seed);
    ShooterWeapon* weapon = Gun();
    weapon->spread = 5;
    weapon->pellets = 20;
    weapon->Fire(glm::vec3(0.f), kAhead);
    std::vector<glm::vec3> out;
    for (const Shot& s : weapon->lastShots()) out.push_back(s.direction);
    return out;
  };
  std::vector<glm::vec3> first = directions(11), again = directions(11), other = directions(12);
  ASSERT_EQ(first.size(), 20u);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  float widest = 0;
  for (const glm::vec3& d : first) {
    EXPECT_NEAR(glm::length(d), 1.f, 1e-5f);
    // Rounding can push the dot product just above 1, where acos gives NaN, so it is capped first.
    widest = std::max(widest, glm::degrees(std::acos(std::min(1.f, glm::dot(d, kAhead)))));
  }
  EXPECT_LE(widest, 5.001f);
  EXPECT_GT(widest, 1.f) << "the pellets do scatter";
}

TEST_F(KitWeaponTest, EveryPelletOfAShotgunBlastDealsItsDamageForOneRound) {
  ShooterWeapon* weapon = Gun();
  weapon->pellets = 8;
  weapon->damage = 12;
  weapon->spread = 6;
  // A 6 degree cone is about 1 m wide to each side at 10 m, well inside this sphere of radius 4,
  // so no pellet can miss.
  GameObject* wall = Target("Bot", "Enemy", {0.f, 0.f, 10.f}, nullptr, 4.f);
  auto* health = wall->AddComponent<Health>();
  health->maxHealth = health->currentHealth = 200;
  weapon->Fire(glm::vec3(0.f), kAhead);
  EXPECT_EQ(weapon->lastShots().size(), 8u);
  // 8 pellets of 12 make 96. The 200 health leaves room for all of it, so the sum is not cut off
  // at zero.
  EXPECT_EQ(health->currentHealth, 200 - 96);
  EXPECT_EQ(weapon->ammoInMagazine, 99);
}

TEST_F(KitWeaponTest, TheMuzzleFlashShowsForItsTimeAfterEachShot) {
  ShooterWeapon* weapon = Gun();
  GameObject* flash = world.CreateGameObject("Flash", &weapon->gameObject());
  flash->SetActive(false);
  weapon->muzzleFlash = flash;
  weapon->muzzleFlashTime = 0.05f;
  weapon->FireForward();
  EXPECT_TRUE(flash->activeSelf());
  // Two frames are 0.033 s, still short of the 0.05 s.
  Frames(2);
  EXPECT_TRUE(flash->activeSelf());
  Frames(1);
  EXPECT_FALSE(flash->activeSelf()) << "three frames make 0.05 s";
}

TEST_F(KitWeaponTest, ARocketFliesHitsAndItsBlastFallsOffWithDistance) {
  ShooterWeapon* weapon = Gun();
  weapon->projectile = ProjectileKind::Rocket;
  weapon->projectileSpeed = 30;
  weapon->damage = 150;
  weapon->explosionRadius = 5;
  weapon->explosionDamage = 200;
  weapon->shootByID = 2;
  GameObject* target = Target("Tank", "Enemy", {0.f, 0.f, 10.f});
  auto* hit = target->AddComponent<Health>();
  // Enough health for the direct hit and the blast together, so the full loss can be read.
  hit->maxHealth = hit->currentHealth = 1000;
  Health* bystander = Character("Bystander", 1000, {3.f, 0.f, 10.f});
  Health* far = Character("Far", 1000, {0.f, 0.f, 20.f});
  std::vector<int> identities;
  ShotHitRules::Add("Enemy", [&](const ShotHit& h) { identities.push_back(h.shot.shootByID); });

  weapon->FireForward();
  ASSERT_EQ(FindObjectsOfType<Projectile>().size(), 1u);
  Run(0.25);
  EXPECT_EQ(hit->currentHealth, 1000) << "7.2 m flown";
  Run(0.1);
  // The blast falls off linearly to nothing at its 5 m radius: 0.5 m away leaves 90 % of 200,
  // which is 180. The bystander, 3 m aside and 0.5 m on, gets 200 x (1 - 3.04 / 5), about 78. The
  // far one is 10.5 m off and gets none.
  EXPECT_EQ(hit->currentHealth, 1000 - 150 - 180) << "direct hit, then the blast 0.5 m from the centre";
  EXPECT_EQ(bystander->currentHealth, 1000 - 78) << "3.04 m away: 39 % of the blast";
  EXPECT_EQ(far->currentHealth, 1000);
  // The tank is hurt twice, by the hit and by the blast, yet its rule runs once.
  EXPECT_EQ(identities, std::vector<int>{2});
  EXPECT_TRUE(FindObjectsOfType<Projectile>().empty()) << "the rocket is gone";
}

}  // namespace
}  // namespace tps
