/*
 * Builds the two weapon screens of the mission HUD, the small inventory panel and the full shop,
 * and gives the player the weapons the shop can equip. BuildMissionShop drives it: the shop
 * catalogue goes first to ArmPlayer, then the inventory is built because the shop keeps a pointer
 * to its handler, then each category gets a screen and its lists. Buttons reach the handlers
 * through an object, an operation name and a text argument. Shop buttons, locks, pictures, tags,
 * prices and in-mission ids are tied together only by position, so they must be filled in the same
 * order.
 */
#include "MissionShop.h"

#include <set>
#include <string>
#include <vector>

#include "SceneBuilder.h"
#include "UiObjects.h"
#include "core/CoinBalanceLabel.h"
#include "kit/ShooterWeapon.h"
#include "kit/WeaponCatalog.h"
#include "menu/RewardedCashScreenScript.h"
#include "platform/animation/Animator.h"
#include "platform/input/PadShortcut.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "stores/InGAmeWeaponSelectionHandler.h"
#include "stores/InGameINventoryHandler.h"
#include "stores/InGameInventoryHandlerScript.h"
#include "stores/ShopCatalog.h"

namespace tps::build {
namespace {

// While play holds the pad, the HUD's buttons it cannot point at answer a pad button, which a small
// prompt beside them names while a pad is connected.
void AddPadShortcut(World& world, Button* button, const char* padButton, const char* caption) {
  GameObject* object = &button->gameObject();
  GameObject* prompt = Box(world, object, "PadPrompt", {{0.f, 0.5f}, {-80.f, 0.f}, {140.f, 44.f}});
  Panel(world, prompt, "Pill", colors::kShade, "ui_pill");
  Text(world, prompt, "Caption", caption, {{0.5f, 0.5f}, {}, {130.f, 40.f}}, 20)->fontStyle =
      Label::FontStyle::Bold;
  // The prompt starts off. The shortcut component sits on the button and not on the prompt, so
  // switching the prompt off does not switch off the shortcut that refers to it.
  prompt->SetActive(false);
  auto* shortcut = object->AddComponent<PadShortcut>();
  shortcut->padButton = padButton;
  shortcut->prompt = prompt;
}

// The shop's equip operation per category, in the table's order.
const char* const kEquipOperations[] = {"EquipPistolWeapon",  "EquipRifleWeapon",  "EquipSMGWeapon",
                                        "EquipShotgunWeapon", "EquipSniperWeapon", "EquipRPGWeapon"};
// The inventory holds the kit's first three slots: handgun, assault rifle, shotgun.
constexpr int kInventorySlots = 3;
// The ad placement of the shop's rewarded video (the menu's free-coins screen has 0).
constexpr int kShopRewardedPlacement = 5;
constexpr float kWeaponButtonWidth = 340.f;
constexpr float kWeaponButtonGap = 40.f;

// Returns the object it was given, so a builder call can be wrapped in place and still yield the
// object.
GameObject* Hidden(GameObject* object) {
  object->SetActive(false);
  return object;
}

// An id the catalogue does not know still gets a readable name: id 12 would show as "Weapon 12".
std::string WeaponName(int weaponId) {
  const WeaponData* weapon = WeaponCatalog::Shared().FindById(weaponId);
  return weapon ? weapon->name : "Weapon " + std::to_string(weaponId);
}

/// A shade over a weapon button with the price on it; off once the weapon is owned.
GameObject* LockOver(World& world, GameObject* button, int price, const Place& pricePlace,
                     Label** priceLabel) {
  GameObject* lock = &Panel(world, button, "Lock", colors::kShade)->gameObject();
  Picture(world, lock, "Icon", "icon_lock", {{1.f, 1.f}, {-34.f, -34.f}, {44.f, 44.f}});
  Label* label = Text(world, lock, "Price", std::to_string(price), pricePlace, 36);
  label->color = colors::kGold;
  // The price label is optional: inventory slots ask for it so their handler can keep it, while
  // shop buttons pass null.
  if (priceLabel) *priceLabel = label;
  return lock;
}

/// Hands the player a weapon for every in-mission id the shop sells that it does not carry yet.
void ArmPlayer(World& world, GameObject* player, const std::vector<ShopCategory>& categories) {
  // Without a player, or without a "Hands" child on it, no weapons are added and the rest of the
  // build goes on.
  GameObject* hands = player ? player->Find("Hands") : nullptr;
  if (!hands) return;
  std::set<int> carried;
  // Only direct children of the hands are looked at, and weapons are told apart by in-mission id,
  // not by catalogue id.
  for (const auto& child : hands->children())
    if (auto* weapon = child->GetComponent<ShooterWeapon>()) carried.insert(weapon->inMissionId);
  for (const ShopCategory& category : categories)
    for (const ShopEntry& entry : category.weapons) {
      // The insert both tests and records the id, so a weapon already carried is skipped, and so
      // is a second shop entry with the same in-mission id.
      if (!carried.insert(entry.inMissionId).second) continue;
      GameObject* object = Hidden(Object(world, "Weapon" + std::to_string(entry.inMissionId), hands));
      auto* weapon = object->AddComponent<ShooterWeapon>();
      weapon->catalogId = entry.weaponId;
      weapon->inMissionId = entry.inMissionId;
    }
}

// Builds one hidden screen with a row of weapon buttons and hands their lists to the shop handler.
// The index selects the equip operation and the handler's fields, so it must stay below the six
// entries of kEquipOperations, and the caller must go through the categories in order because the
// screen and the title are appended.
void BuildCategoryScreen(World& world, GameObject* shopObject, InGAmeWeaponSelectionHandler& shop, int index,
                         const ShopCategory& category, GameObject* icons) {
  GameObject* screen = Hidden(Box(world, shopObject, "Screen" + std::to_string(index),
                                  {{0.5f, 0.5f}, {0.f, -20.f}, {1800.f, 520.f}}));
  screen->AddComponent<Animator>()->SetController("ShopScreen");
  shop.weaponScreens.emplace_back(screen);
  std::vector<Ref<Button>> buttons;
  std::vector<GameObjectRef> locks, pictures;
  const int count = static_cast<int>(category.weapons.size());
  for (int i = 0; i < count; ++i) {
    const ShopEntry& entry = category.weapons[i];
    // Centres the row around x = 0 with a step of 340 + 40 = 380. Three weapons land at -380, 0
    // and 380; four at -570, -190, 190 and 570. Four buttons span 1480 of the 1800 wide screen,
    // but five would need 1860.
    float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.f) *
              (kWeaponButtonWidth + kWeaponButtonGap);
    // The argument is the weapon's position in its category, not an id. The operation is named by
    // text, so the compiler will not notice if a handler operation is renamed.
    Button* button = ButtonAt(world, screen, "Button" + std::to_string(i), "",
                              {{0.5f, 0.5f}, {x, 0.f}, {kWeaponButtonWidth, 420.f}},
                              {{shopObject, kEquipOperations[index], std::to_string(i)}});
    GameObject* object = &button->gameObject();
    Picture(world, object, "Picture", entry.icon, {{0.5f, 0.5f}, {0.f, 50.f}, {300.f, 180.f}});
    Text(world, object, "Name", WeaponName(entry.weaponId), {{0.5f, 0.f}, {0.f, 105.f}, {320.f, 50.f}}, 34);
    if (const WeaponData* data = WeaponCatalog::Shared().FindById(entry.weaponId))
      Text(world, object, "FireMode", WeaponData::FireModeName(data->autoFire),
           {{0.5f, 0.f}, {0.f, 72.f}, {320.f, 30.f}}, 22)
          ->color = colors::kGold;
    // One lock is added per weapon whether or not it is owned, which keeps the lock list in step
    // with the buttons.
    locks.emplace_back(
        LockOver(world, object, entry.price, {{0.5f, 0.f}, {0.f, 40.f}, {320.f, 50.f}}, nullptr));
    buttons.emplace_back(button);
    // This second picture goes under the HUD's icon box. The pictures share one spot there, so
    // they start hidden and would overlap if several were on.
    pictures.emplace_back(
        Hidden(&Picture(world, icons, "Icon" + std::to_string(index) + "_" + std::to_string(i), entry.icon,
                        {{0.5f, 0.5f}, {0.f, 0.f}, {220.f, 110.f}})
                    ->gameObject()));
  }
  // The case order must match kEquipOperations and the list tables in BuildMissionShop; moving a
  // category in one place alone would pair its buttons with another category's data. Index 5 takes
  // the default branch.
  switch (index) {
    case 0:
      shop.btnPistols = buttons, shop.pistolsLock = locks, shop.pistolsSprites = pictures;
      break;
    case 1:
      shop.btnRifles = buttons, shop.riflesLock = locks, shop.riflesSprites = pictures;
      break;
    case 2:
      shop.btnSMG = buttons, shop.SMGLock = locks, shop.smgSprites = pictures;
      break;
    case 3:
      shop.btnShotguns = buttons, shop.shotgunLock = locks, shop.shotgunSprites = pictures;
      break;
    case 4:
      shop.btnSnipers = buttons, shop.sniperLock = locks, shop.snipersSprites = pictures;
      break;
    default:
      shop.btnRPG = buttons, shop.rpgLock = locks, shop.rpgsSprites = pictures;
  }
  shop.listNames.push_back(category.title);
}

// Builds the hidden panel and the HUD button that opens it, and returns the panel so that the shop
// can fetch its handler. Both inventory components sit on the panel object, which is therefore the
// target of the slot, close and open buttons.
GameObject* BuildInventory(World& world, GameObject* hud, GameObject* player) {
  const Place place{{1.f, 1.f}, {-480.f, -420.f}, {600.f, 260.f}};
  // An empty box with the panel's own placement serves as resetPos. It is a sibling of the panel,
  // so it does not move or hide with it.
  GameObject* home = Box(world, hud, "InventoryHome", place);
  GameObject* panelObject = Hidden(Box(world, hud, "InventoryPanel", place));
  panelObject->AddComponent<Image>()->color = colors::kPanel;
  auto* panel = panelObject->AddComponent<InGameINventoryHandler>();
  panel->resetPos = home;
  auto* inventory = panelObject->AddComponent<InGameInventoryHandlerScript>();
  inventory->playerHandlerScript = player;
  for (int slot = 0; slot < kInventorySlots; ++slot) {
    // The slot number doubles as the in-mission id for the lookup, so slot 0 shows the weapon with
    // id 0.
    const WeaponData* weapon = WeaponCatalog::Shared().FindByInMissionId(slot);
    // Slots sit at -190, 0 and 190, leaving 20 between buttons 170 wide. The 1 subtracted here
    // centres exactly three slots and has to change with kInventorySlots.
    float x = (static_cast<float>(slot) - 1.f) * 190.f;
    // Clear of the close button over the third slot's corner, the name clear of the lock's icon.
    Button* button = ButtonAt(world, panelObject, "Slot" + std::to_string(slot), "",
                              {{0.5f, 0.5f}, {x, -15.f}, {170.f, 150.f}},
                              {{panelObject, "OnWeaponClick", std::to_string(slot)}});
    Text(world, &button->gameObject(), "Name", weapon ? weapon->name : "",
         {{0.5f, 0.5f}, {0.f, 0.f}, {160.f, 50.f}}, 26);
    Label* price = nullptr;
    GameObject* lock = LockOver(world, &button->gameObject(), weapon ? weapon->price : 0,
                                {{0.5f, 0.f}, {0.f, 30.f}, {170.f, 50.f}}, &price);
    // Each slot adds one entry to every list, even when the catalogue has no weapon for it, so a
    // slot number stays a valid index into all of them.
    panel->btns.emplace_back(button);
    inventory->weaponTags.push_back(weapon ? weapon->ownershipKey : "");
    inventory->inGameAmount.push_back(weapon ? weapon->price : 0);
    inventory->inAppAmountTM.emplace_back(price);
    inventory->weaponsLock.emplace_back(lock);
  }
  Picture(world, panelObject, "CoinIcon", "icon_coin", {{0.f, 1.f}, {40.f, -30.f}, {36.f, 36.f}},
          colors::kGold);
  inventory->countTM = Text(world, panelObject, "Count", "", {{0.f, 1.f}, {160.f, -30.f}, {180.f, 50.f}}, 34,
                            TextAnchor::MiddleLeft);
  inventory->countTM->color = colors::kGold;
  inventory->dontCash = Hidden(&Text(world, panelObject, "DontCash", "You Don't Have Enough Cash!",
                                     {{0.5f, 0.f}, {0.f, -30.f}, {600.f, 50.f}}, 32)
                                    ->gameObject());
  ButtonAt(world, panelObject, "Close", "X", {{1.f, 1.f}, {-35.f, -35.f}, {60.f, 60.f}},
           {{panelObject, "DisableScreen", ""}}, colors::kBad);
  // The open button belongs to the HUD, because a button inside the hidden panel could not be
  // pressed to show it.
  Button* open = ButtonAt(world, hud, "InventoryButton", "GUNS", {{1.f, 1.f}, {-90.f, -275.f}, {150.f, 80.f}},
                          {{panelObject, "EnableScreen", ""}});
  AddPadShortcut(world, open, "dpad down", "D-PAD DOWN");
  return panelObject;
}

}  // namespace

void BuildMissionShop(World& world, GameObject* hud, GameObject* player) {
  const std::vector<ShopCategory>& categories = ShopCatalog::Shared().categories();
  ArmPlayer(world, player, categories);
  // The icon box hangs on the HUD and not on the shop, so closing the shop does not hide the
  // weapon pictures in it.
  GameObject* icons = Box(world, hud, "Icons", {{1.f, 1.f}, {-300.f, -150.f}, {220.f, 110.f}});
  GameObject* panel = BuildInventory(world, hud, player);

  GameObject* shopObject = Hidden(Fill(world, hud, "Shop"));
  auto* shop = shopObject->AddComponent<InGAmeWeaponSelectionHandler>();
  shop->playerHandler = player;
  shop->pistolHandler = panel->GetComponent<InGameINventoryHandler>();
  Panel(world, shopObject, "Backdrop", {0.06f, 0.07f, 0.09f, 0.9f});
  // Stops at the shorter of the catalogue and kCategories. The tables below have six entries each,
  // so kCategories must not grow past six without extending them.
  for (int c = 0; c < static_cast<int>(categories.size()) && c < InGAmeWeaponSelectionHandler::kCategories;
       ++c) {
    BuildCategoryScreen(world, shopObject, *shop, c, categories[c], icons);
    for (const ShopEntry& entry : categories[c].weapons) {
      // These tables turn the category index into the handler's separate lists. Entries are
      // appended in catalogue order, so position i matches button i of the same category's screen.
      std::vector<std::string>* tags[] = {&shop->pistolsTag,  &shop->riflesTag,  &shop->smgsTag,
                                          &shop->shotgunsTag, &shop->snipersTag, &shop->rpgsTag};
      std::vector<int>* amounts[] = {&shop->pistolsAmount,  &shop->riflesAmount,  &shop->smgsAmount,
                                     &shop->shotgunsAmount, &shop->snipersAmount, &shop->rpgAmount};
      std::vector<int>* ids[] = {&shop->pistolInGameID,  &shop->rifleInGameID,  &shop->smgInGameID,
                                 &shop->shotgunInGameID, &shop->sniperInGameID, &shop->rpgInGameID};
      tags[c]->push_back(entry.ownershipKey);
      amounts[c]->push_back(entry.price);
      ids[c]->push_back(entry.inMissionId);
    }
  }
  shop->listNameTM = Text(world, shopObject, "ListName", "", {{0.5f, 1.f}, {0.f, -130.f}, {800.f, 90.f}}, 60);
  Picture(world, shopObject, "CoinIcon", "icon_coin", {{0.f, 1.f}, {80.f, -130.f}, {60.f, 60.f}},
          colors::kGold);
  // One label is shared by the shop handler, the balance component and the rewarded video screen,
  // so it has to exist before the video button is wired.
  shop->coinsTM = Text(world, shopObject, "Coins", "", {{0.f, 1.f}, {280.f, -130.f}, {300.f, 70.f}}, 44,
                       TextAnchor::MiddleLeft);
  shop->coinsTM->color = colors::kGold;
  shop->coinsTM->gameObject().AddComponent<CoinBalanceLabel>();
  ButtonAt(world, shopObject, "Back", "<", {{0.5f, 1.f}, {-520.f, -130.f}, {140.f, 100.f}},
           {{shopObject, "BtnOnBackClick", ""}});
  ButtonAt(world, shopObject, "Next", ">", {{0.5f, 1.f}, {520.f, -130.f}, {140.f, 100.f}},
           {{shopObject, "BtnOnNextClick", ""}});

  GameObject* exit =
      &ButtonAt(world, shopObject, "Exit", "EXIT", {{0.5f, 0.f}, {-220.f, 110.f}, {320.f, 100.f}},
                {{shopObject, "DisableAllScreens", ""}, {shopObject, "SetActive", "false"}}, colors::kBad)
           ->gameObject();
  // A rewarded video of the shop's own placement pays coins while the shop is open; the coin label
  // counts up as in the menu's free-coins screen.
  Button* adOnButton = ButtonAt(world, shopObject, "AdOn", "FREE COINS",
                                {{0.5f, 0.f}, {220.f, 110.f}, {320.f, 100.f}}, {}, colors::kGood);
  GameObject* adOn = &adOnButton->gameObject();
  auto* rewarded = adOn->AddComponent<RewardedCashScreenScript>();
  rewarded->sceneID = kShopRewardedPlacement;
  rewarded->coinCashTM = shop->coinsTM;
  rewarded->btnNotAvailable = Hidden(
      &Text(world, adOn, "NotAvailable", "No video ready yet", {{0.5f, 0.f}, {0.f, -25.f}, {360.f, 40.f}}, 26)
           ->gameObject());
  // Bound only now because the target is the button's own object, which does not exist until
  // ButtonAt has returned.
  Bind(adOnButton, {{adOn, "BtnOnShowVideoClick", ""}});
  GameObject* lowBalance =
      Hidden(Box(world, shopObject, "NotEnoughCash", {{0.5f, 0.5f}, {0.f, 0.f}, {1000.f, 300.f}}));
  Panel(world, lowBalance, "Frame", colors::kPanel);
  Text(world, lowBalance, "Message", "You Don't Have Enough Cash!",
       {{0.5f, 0.5f}, {0.f, 0.f}, {960.f, 120.f}}, 52);
  GameObject* back = Hidden(&ButtonAt(world, shopObject, "NotEnoughCashBack", "BACK",
                                      {{0.5f, 0.f}, {0.f, 110.f}, {320.f, 100.f}}, {}, colors::kButton)
                                 ->gameObject());
  // BACK closes the message, hides itself and brings EXIT and FREE COINS back. It lies 220 from
  // the centre of each while the buttons are 320 wide, so it would overlap both if they were shown
  // together.
  Bind(back->GetComponent<Button>(), {{lowBalance, "SetActive", "false"},
                                      {back, "SetActive", "false"},
                                      {exit, "SetActive", "true"},
                                      {adOn, "SetActive", "true"}});
  shop->NotEnoughCashScreen = lowBalance;
  shop->btnExit = exit;
  shop->btnNotEnoughCashBAck = back;
  shop->btnAdOn = adOn;

  // Sits 95 above the GUNS button in the same column; with a height of 80 that leaves a gap of 15.
  Button* open = ButtonAt(world, hud, "ShopButton", "SHOP", {{1.f, 1.f}, {-90.f, -180.f}, {150.f, 80.f}},
                          {{shopObject, "SetActive", "true"}}, colors::kAccent);
  AddPadShortcut(world, open, "back", "BACK");
}

}  // namespace tps::build
