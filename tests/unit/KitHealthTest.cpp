// The current-health rule of the kit's Health: death once per death with the game's rules in order,
// alive again on positive health, and the order of damage, displays and events.
#include <gtest/gtest.h>

#include "../testbed/KitTestFixture.h"
#include "kit/PlayerHealth.h"

namespace tps {
namespace {

using KitHealthTest = KitTest;

// Drives Health through TakeDamage, SetCurrentHealth and the healing calls, and records what runs
// in lists and counters so that both number and order are checked. Death rules and damage displays
// are registered on the class by name, while listeners and scene bindings belong to one character.
// A fatal hit lowers the health, fires the death event, runs the death rules, then the displays,
// and last the damage event. A new death needs a return to life first.
TEST_F(KitHealthTest, DeathRulesRunOncePerDeathInRegistrationOrderAfterTheDeathEvent) {
  Health* health = Character("Enemy", 120);
  std::vector<std::string> order;
  health->AddDeadListener([&](GameObject& who) { order.push_back("event:" + who.name); });
  Health::AddDeathRule("count", [&](Health& h, GameObject& who) {
    // isDead is already set when the rules run, so a rule can rely on it.
    order.push_back("count:" + who.name + (h.isDead ? ":dead" : ":alive"));
  });
  Health::AddDeathRule("credit", [&](Health&, GameObject&) { order.push_back("credit"); });

  Damage hit;
  hit.value = 70;
  health->TakeDamage(hit);
  EXPECT_TRUE(order.empty()) << "50 of 120 left";
  // 50 - 70 passes zero: this is the one death that the list below expects.
  health->TakeDamage(hit);
  health->TakeDamage(hit);  // already dead: no second death
  health->SetCurrentHealth(0);
  health->SetCurrentHealth(-5);
  EXPECT_EQ(order, (std::vector<std::string>{"event:Enemy", "count:Enemy:dead", "credit"}));
  // SetCurrentHealth stores negative values as they are, whereas TakeDamage stops at 0.
  EXPECT_EQ(health->currentHealth, -5) << "the rule stores the value it is given";

  order.clear();
  health->SetCurrentHealth(500);
  EXPECT_FALSE(health->isDead) << "positive health brings the character back";
  EXPECT_TRUE(order.empty()) << "coming back runs no rule";
  health->SetCurrentHealth(0);
  EXPECT_EQ(order, (std::vector<std::string>{"event:Enemy", "count:Enemy:dead", "credit"}))
      << "a second death";
}

TEST_F(KitHealthTest, TheRuleMovesBetweenAliveAndDeadOnlyAcrossZero) {
  struct Case {
    bool dead;
    int value;
    bool deadAfter;
    int deaths;
  };
  // Zero counts as dead. Of the six moves, only those from alive to 0 or below count a death; dead
  // to 0 or -1 changes nothing, and dead to 1 revives without running the rule.
  const Case cases[] = {
      {false, 1, false, 0}, {false, 0, true, 1}, {false, -3, true, 1},
      {true, 0, true, 0},   {true, 1, false, 0}, {true, -1, true, 0},
  };
  for (const Case& c : cases) {
    Health* health = Character("C");
    // The fields are written directly to set the starting state. Going through SetCurrentHealth(0)
    // would itself be a death.
    health->currentHealth = c.dead ? 0 : 50;
    health->isDead = c.dead;
    int deaths = 0;
    // Using the same name each time replaces the hook of the previous case, which holds a
    // reference to a counter that no longer exists.
    Health::AddDeathRule("count", [&](Health&, GameObject&) { ++deaths; });
    health->SetCurrentHealth(c.value);
    EXPECT_EQ(health->isDead, c.deadAfter) << "from " << (c.dead ? "dead" : "alive") << " to " << c.value;
    EXPECT_EQ(deaths, c.deaths) << "from " << (c.dead ? "dead" : "alive") << " to " << c.value;
  }
}

TEST_F(KitHealthTest, DamageDisplaysSeeTheLoweredHealthAfterTheDeathRuleAndBeforeTheDamageEvent) {
  Health* health = Character("Enemy", 120);
  std::vector<std::string> order;
  Health::AddDeathRule("rule", [&](Health&, GameObject&) { order.push_back("rule"); });
  Health::AddDamageDisplay("bar", [&](Health& h, const Damage& d) {
    order.push_back("display " + std::to_string(h.currentHealth) + "/" + std::to_string(h.maxHealth) +
                    " by " + std::to_string(d.value));
  });
  health->AddDamagedListener([&](const Damage& d) { order.push_back("event " + std::to_string(d.value)); });

  Damage hit;
  hit.value = 75;
  health->TakeDamage(hit);
  // 120 - 75 = 45, so the character lives and the rule does not appear. The display already sees
  // the lowered health.
  EXPECT_EQ(order, (std::vector<std::string>{"display 45/120 by 75", "event 75"}));
  // 45 / 120 = 0.375.
  EXPECT_NEAR(health->fraction(), 0.375f, 1e-6f);

  order.clear();
  health->TakeDamage(hit);
  // 45 - 75 would be -30, but the health stops at 0. The display and the event still carry the
  // full 75 of the hit, not the 45 that was left.
  EXPECT_EQ(order, (std::vector<std::string>{"rule", "display 0/120 by 75", "event 75"}))
      << "damage stops at 0 and the death rule runs before the display";
}

TEST_F(KitHealthTest, SceneBindingsHearTheDeathWithTheCharacterAndTheDamageWithItsValue) {
  Health* health = Character("Bot", 30);
  GameObject* listener = world.CreateGameObject("Listener");
  listener->AddComponent<KitTestProbe>();
  health->onDeadTargets = {listener};
  health->onDeadOperations = {"OnCharacterDead"};
  // Targets and operations pair up by position, so the listener is named twice to receive both
  // "OnDamaged" and "Ping".
  health->onDamagedTargets = {listener, listener};
  health->onDamagedOperations = {"OnDamaged", "Ping"};
  health->onDamagedArguments = {"", ""};

  Damage hit;
  // Equal to the full health, so a single hit sets off both the death and the damage bindings.
  hit.value = 30;
  health->TakeDamage(hit);
  EXPECT_EQ(KitTestProbe::Journal(), (std::vector<std::string>{"dead(Bot)", "damaged(30)", "ping"}));
}

TEST_F(KitHealthTest, HooksOfTheSameNameReplaceAndAFailingHookLeavesTheOthersRunning) {
  Health* health = Character("Enemy", 10);
  std::vector<std::string> ran;
  Health::AddDeathRule("a", [&](Health&, GameObject&) { ran.push_back("a1"); });
  // The error must be caught around each hook: "c" still runs, and the log names the rule and the
  // object's path.
  Health::AddDeathRule("b", [&](Health&, GameObject&) { throw NoneReferenceError("GameObject is none"); });
  Health::AddDeathRule("c", [&](Health&, GameObject&) { ran.push_back("c"); });
  // Takes over the first "a" together with its place. Had it been added at the end, the order
  // would be c, a2.
  Health::AddDeathRule("a", [&](Health&, GameObject&) { ran.push_back("a2"); });

  health->SetCurrentHealth(0);
  EXPECT_EQ(ran, (std::vector<std::string>{"a2", "c"})) << "a replaced in its place, b failed";
  EXPECT_TRUE(Log::Contains("kit: the death rule \"b\" failed on /Enemy: GameObject is none"));
}

TEST_F(KitHealthTest, HealingStopsAtTheMaximumAndNeverRevivesOnlyTheRuleDoes) {
  Health* health = Character("P", 100);
  health->SetCurrentHealth(40);
  health->AddHealth(80);
  // 40 + 80 = 120, cut to the maximum of 100.
  EXPECT_EQ(health->currentHealth, 100);
  health->SetCurrentHealth(0);
  // Healing does nothing to the dead: the health stays at 0, and it takes ResetHealth below to
  // revive.
  health->AddHealth(50);
  EXPECT_TRUE(health->isDead);
  EXPECT_EQ(health->currentHealth, 0);
  health->ResetHealth();
  EXPECT_FALSE(health->isDead);
  EXPECT_EQ(health->currentHealth, 100);
}

TEST_F(KitHealthTest, PlayerRefillRevivesAt500AndAFallKillsThroughTheRule) {
  Health* health = Character("Player", 500);
  auto* player = health->gameObject().AddComponent<PlayerHealth>();
  int deaths = 0;
  Health::AddDeathRule("solo", [&](Health&, GameObject&) { ++deaths; });

  player->DeadPlayerOnFall();
  // The second fall finds the player already dead, so the count stays at 1.
  player->DeadPlayerOnFall();
  EXPECT_TRUE(health->isDead);
  EXPECT_EQ(deaths, 1);

  player->RefillPlayerHealth();
  EXPECT_FALSE(health->isDead);
  EXPECT_EQ(health->currentHealth, 500);
  EXPECT_TRUE(Log::Contains("Respawned Player"));
  // Counts again only because the refill made the player alive; without it this fall would be
  // ignored like the second one.
  player->DeadPlayerOnFall();
  EXPECT_EQ(deaths, 2);
}

}  // namespace
}  // namespace tps
