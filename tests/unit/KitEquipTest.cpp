// Equip slots: a slot number activates the weapon that answers to it and puts the others away.
#include <gtest/gtest.h>

#include "../testbed/KitTestFixture.h"
#include "kit/WeaponCatalog.h"
#include "kit/WeaponEquip.h"

namespace tps {
namespace {

// Drives WeaponEquip on a small hand-built character and checks which gun objects end up active.
// The fixture hangs five guns under one "Hands" object and then adds the equip component there.
// The tests switch by slot number or by stepping, and read the result back through Active() and
// currentSlot(). The last test adds a sixth gun whose numbers come from the shared weapon
// catalogue.
class KitEquipTest : public KitTest {
 protected:
  // A character carrying weapons for slots 0, 1, 2, 5 and 12, the handgun in hand.
  void SetUp() override {
    KitTest::SetUp();
    GameObject* character = &Character("Player")->gameObject();
    GameObject* hands = world.CreateGameObject("Hands", character);
    for (int slot : {0, 1, 2, 5, 12}) {
      GameObject* gun = world.CreateGameObject("Slot" + std::to_string(slot), hands);
      gun->AddComponent<ShooterWeapon>()->inMissionId = slot;
      // Only slot 0 starts active; the first test relies on this when it expects slot 0 before any
      // equip call.
      gun->SetActive(slot == 0);
    }
    equip = hands->AddComponent<WeaponEquip>();
  }
  /// The slots whose weapon objects are active.
  std::vector<int> Active() const {
    // activeSelf is each gun's own flag, and the result follows the order of Slots().
    std::vector<int> active;
    for (int slot : equip->Slots())
      if (equip->WeaponInSlot(slot)->gameObject().activeSelf()) active.push_back(slot);
    return active;
  }
  WeaponEquip* equip = nullptr;
};

TEST_F(KitEquipTest, EquippingASlotLeavesOnlyItsWeaponActive) {
  EXPECT_EQ(equip->currentSlot(), 0) << "the weapon the scene left in hand";
  // Each entry differs from the slot held before it, so no step is a repeat, and the final 0
  // brings back a gun that was put away earlier.
  for (int slot : {5, 1, 12, 2, 0}) {
    equip->EquipedWeaponByID(slot);
    EXPECT_EQ(Active(), std::vector<int>{slot});
    EXPECT_EQ(equip->currentSlot(), slot);
  }
}

TEST_F(KitEquipTest, AnUnknownSlotKeepsTheWeaponInHandAndSaysWhy) {
  // Slot 1 rather than the starting 0, so that falling back to the first gun would be noticed.
  equip->EquipedWeaponByID(1);
  equip->EquipedWeaponByID(7);
  EXPECT_EQ(Active(), std::vector<int>{1});
  EXPECT_TRUE(Log::Contains("has no weapon for slot 7"));
}

TEST_F(KitEquipTest, SwitchingWalksTheSlotsInOrderAndWraps) {
  std::vector<int> seen;
  for (int i = 0; i < 6; ++i) {
    equip->NextWeapon();
    seen.push_back(equip->currentSlot());
  }
  // From slot 0 the steps follow the slots carried, not the numbers, so 2 leads to 5; after 12
  // comes 0 again.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 5, 12, 0, 1}));
  equip->PreviousWeapon();
  equip->PreviousWeapon();
  // Two steps back from 1: first 0, then round to 12.
  EXPECT_EQ(equip->currentSlot(), 12);
  equip->Unequip();
  EXPECT_TRUE(Active().empty());
}

TEST_F(KitEquipTest, AWeaponNamedInTheCatalogueAnswersToItsSlotAndTakesItsNumbers) {
  const WeaponCatalog& catalog = WeaponCatalog::Shared();
  ASSERT_TRUE(catalog.ok());
  const WeaponData* rpg = catalog.OfClass(WeaponClass::RocketLauncher).at(0);
  GameObject* gun = world.CreateGameObject("Launcher", &equip->gameObject());
  // Switched off before the component is added, so that catalogId can be set before the weapon
  // starts up and reads it.
  gun->SetActive(false);
  auto* weapon = gun->AddComponent<ShooterWeapon>();
  weapon->catalogId = rpg->id;
  gun->SetActive(true);  // created now: the numbers come in
  EXPECT_EQ(weapon->inMissionId, rpg->inMissionId);
  EXPECT_EQ(weapon->projectile, ProjectileKind::Rocket);
  EXPECT_EQ(weapon->magazineSize, rpg->magazine);
  equip->EquipedWeaponByID(rpg->inMissionId);
  EXPECT_EQ(equip->currentWeapon(), weapon);
  EXPECT_EQ(Active(), std::vector<int>{rpg->inMissionId});
}

}  // namespace
}  // namespace tps
