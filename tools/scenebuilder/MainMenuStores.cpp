/*
 * Fills the loadout screen with four store panels (weapons, characters, companions, armoury)
 * behind a row of tabs. BuildLoadoutStores first builds the stand, then the empty panels and tabs,
 * then runs one builder per panel, which puts a store component on the panel and hands it labels,
 * bars and buttons. Buttons carry the panel, an operation name and often an id as text, so a click
 * reaches the store on that panel. The stores share the hub's coin label, and all but the armoury
 * share the stand's camera rig. The hub's loadout screen and coin label must exist before the
 * call.
 */
#include "MainMenuStores.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "AudioObjects.h"
#include "CharacterPortraits.h"
#include "LoadoutStand.h"
#include "SceneBuilder.h"
#include "UiObjects.h"
#include "kit/HeldWeaponLook.h"
#include "kit/WeaponCatalog.h"
#include "kit/WeaponEquip.h"
#include "menu/MMHandler.h"
#include "platform/animation/Animator.h"
#include "platform/animation/LegacyAnimation.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "stores/CharacterCatalog.h"
#include "stores/CompanionCatalog.h"
#include "stores/PlayerUpGradationHandlerScript.h"
#include "stores/TPSMMCharacterHandlerScript.h"
#include "stores/TPSMMCompanionHandlerScript.h"
#include "stores/TPSMMWeaponHandlerScript.h"
#include "stores/ViewDrag.h"
#include "stores/ViewDragScriptHandler.h"
#include "stores/WeaponSelectionHandler.h"
#include "utilities/AutoDisabler.h"

namespace tps::build {
namespace {

// Works on its own copy, byte by byte. The cast to unsigned char is needed because toupper is
// undefined for negative values, which a plain char above 127 can become.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

/// The picture of a weapon-table entry: the next one of its class.
std::string WeaponSprite(const WeaponData& weapon) {
  // Counts the weapons of the same class that come earlier in the table; the third and later ones
  // share picture 3. With three earlier ones n is 4, and the name still ends in _03.
  int n = 1;
  for (const WeaponData& other : WeaponCatalog::Shared().weapons()) {
    if (other.id == weapon.id) break;
    if (other.weaponClass == weapon.weaponClass) ++n;
  }
  return std::string("weapon_") + WeaponData::ClassName(weapon.weaponClass) + "_0" +
         std::to_string(std::min(n, 3));
}

/// What one store panel shows on the right: its title and its bars.
struct SidePanel {
  Label* title;
  std::vector<Image*> bars;
  std::vector<Label*> captions;
};

// Returns the new labels and bars for the caller to fill or hand to its store, since the texts are
// left empty here. The object must keep the name Side: three of the store builders find it again
// by that name to hang their buy holder on it.
SidePanel BuildSidePanel(World& w, GameObject* panel, int bars) {
  GameObject* side = Box(w, panel, "Side", {{1.f, 0.5f}, {-290, 20}, {500, 660}});
  Panel(w, side, "Background", colors::kPanel, "ui_panel");
  SidePanel out;
  out.title = Text(w, side, "Title", "", {{0.5f, 1.f}, {0, -50}, {460, 60}}, 44);
  out.title->fontStyle = Label::FontStyle::Bold;
  out.title->color = colors::kAccent;
  for (int i = 0; i < bars; ++i) {
    const float y = -130.f - i * 85.f;
    out.captions.push_back(Text(w, side, "Caption" + std::to_string(i), "", {{0.5f, 1.f}, {0, y}, {420, 36}},
                                26, TextAnchor::MiddleLeft));
    GameObject* track = Box(w, side, "Bar" + std::to_string(i), {{0.5f, 1.f}, {0, y - 34}, {420, 20}});
    Panel(w, track, "Track", colors::kShade, "ui_pill");
    Image* fill = Panel(w, track, "Fill", colors::kAccent, "ui_white");
    // Filled makes fillAmount, from 0 to 1, the visible share of the bar, so a store has only one
    // number to set. The bar starts empty.
    fill->type = Image::ImageType::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0.f;
    out.bars.push_back(fill);
  }
  return out;
}

/// A button of an item list with its highlight, a bar along its left edge.
Button* ItemButton(World& w, GameObject* parent, const std::string& name, const std::string& caption,
                   const Place& place, const Binding& binding, std::vector<GameObjectRef>& highlights) {
  Button* button = ButtonAt(w, parent, name, caption, place, {binding});
  GameObject* highlight =
      Box(w, &button->gameObject(), "Highlight", {{0.f, 0.5f}, {6, 0}, {12, place.size.y - 10}});
  highlight->AddComponent<Image>()->color = colors::kAccent;
  highlight->SetActive(false);
  // The caller's list gets one highlight per button in the order they are made, so both can be
  // reached by the same index.
  highlights.push_back(highlight);
  return button;
}

// Hands the object back so that a holder can be built, hidden and stored in one expression.
GameObject* Hidden(GameObject* object) {
  object->SetActive(false);
  return object;
}

/// "You Don't Have Enough Cash!" over the middle of the screen.
GameObject* CashPanel(World& w, GameObject* parent) {
  GameObject* panel = Box(w, parent, "NotEnoughCash", {{0.5f, 0.5f}, {0, 40}, {760, 170}});
  Panel(w, panel, "Background", colors::kBad, "ui_panel");
  Text(w, panel, "Message", "You Don't Have Enough Cash!", {{0.5f, 0.5f}, {0, 0}, {700, 120}}, 40);
  return Hidden(panel);
}

/// The lock marker above the character, right of the tab bar so no tab covers it.
GameObject* LockMarker(World& w, GameObject* parent) {
  GameObject* lock = Box(w, parent, "Lock", {{0.5f, 1.f}, {200, -250}, {260, 64}});
  Panel(w, lock, "Pill", colors::kShade, "ui_pill");
  Picture(w, lock, "Icon", "icon_lock", {{0.f, 0.5f}, {40, 0}, {44, 44}}, colors::kGold);
  Text(w, lock, "Caption", "LOCKED", {{0.5f, 0.5f}, {24, 0}, {180, 56}}, 32);
  return Hidden(lock);
}

/// Price and buy button; `price` gets the price label.
GameObject* BuyHolder(World& w, GameObject* side, GameObject* store, const std::string& operation,
                      Label*& price, Label** caption = nullptr) {
  // The holder hangs on the side panel, but its Buy button calls `operation` on `store`, the panel
  // object that has the store component.
  GameObject* holder = Box(w, side, "Buying", {{0.5f, 0.f}, {0, 90}, {460, 120}});
  Label* title = Text(w, holder, "Title", "PRICE", {{0.f, 0.5f}, {60, 24}, {120, 40}}, 26);
  Picture(w, holder, "Icon", "icon_coin", {{0.f, 0.5f}, {40, -22}, {40, 40}}, colors::kGold);
  price = Text(w, holder, "Price", "0", {{0.f, 0.5f}, {130, -22}, {140, 44}}, 34, TextAnchor::MiddleLeft);
  price->color = colors::kGold;
  ButtonAt(w, holder, "Buy", "BUY", {{1.f, 0.5f}, {-100, 0}, {190, 90}}, {{store, operation, ""}},
           colors::kGood);
  if (caption) *caption = title;
  return Hidden(holder);
}

// The panel object carries the store, and each item button calls it back with a catalogue id. The
// buy holder and the OWNED caption are both made hidden at the same spot of the side panel, so
// only one of them should show at a time.
void BuildWeaponPanel(World& w, GameObject* panel, const LoadoutStand& s, Label* coins) {
  auto* store = panel->AddComponent<TPSMMWeaponHandlerScript>();
  // List position and catalogue id are the same number here. The buttons and highlights below are
  // added in that order too, which holds only as long as every id from 0 to kMenuWeapons - 1 is in
  // the catalogue.
  for (int i = 0; i < kMenuWeapons; ++i) store->catalogWeaponIDs.push_back(i);
  store->tagName = "WEAPONS";
  store->specNames = {"DAMAGE", "GRIP", "FIRE RATE"};
  // Two columns: the same weapons as the armoury, in table order.
  GameObject* list = Box(w, panel, "List", {{0.f, 0.5f}, {310, -50}, {520, 560}});
  for (int i = 0; i < kMenuWeapons; ++i) {
    const WeaponData* weapon = WeaponCatalog::Shared().FindById(i);
    if (!weapon) continue;
    // Even ids go left, odd ones right, and i / 2 is the row: i = 3 gives x = 131 and y = -56 -
    // 112 = -168.
    const float x = i % 2 == 0 ? -131.f : 131.f;
    const float y = -56.f - static_cast<float>(i / 2) * 112.f;
    Button* button = ItemButton(w, list, "Weapon" + std::to_string(i), "", {{0.5f, 1.f}, {x, y}, {254, 100}},
                                {panel, "OnEquipedWeaponByID", std::to_string(i)}, store->highLighter);
    Picture(w, &button->gameObject(), "Icon", WeaponSprite(*weapon), {{0.f, 0.5f}, {66, 0}, {96, 54}});
    Text(w, &button->gameObject(), "Caption", Upper(weapon->name), {{0.f, 0.5f}, {184, 14}, {136, 40}}, 21,
         TextAnchor::MiddleLeft);
    Text(w, &button->gameObject(), "FireMode", WeaponData::FireModeName(weapon->autoFire),
         {{0.f, 0.5f}, {184, -22}, {136, 26}}, 16, TextAnchor::MiddleLeft)
        ->color = colors::kGold;
    store->btnWeaponSelection.push_back(button);
  }
  SidePanel side = BuildSidePanel(w, panel, 3);
  store->tag = side.title;
  store->coinsCounter = coins;
  for (Image* bar : side.bars) store->specialitiesFiller.push_back(bar);
  for (Label* caption : side.captions) store->specTM.push_back(caption);
  GameObject* sideObject = panel->Find("Side");
  Label* price = nullptr;
  Label* priceTitle = nullptr;
  // BuyHolder fills in priceTitle and price, so this call must come before buyingTM takes them;
  // until then both are null.
  store->buyingHolder = BuyHolder(w, sideObject, panel, "btnOnInGameBuy", price, &priceTitle);
  store->buyingTM = {priceTitle, price};
  GameObject* owned = Box(w, sideObject, "Next", {{0.5f, 0.f}, {0, 90}, {460, 100}});
  Label* ownedCaption = Text(w, owned, "Caption", "OWNED", {{0.5f, 0.5f}, {0, 0}, {420, 80}}, 40);
  ownedCaption->color = colors::kGood;
  store->nextWeaponHolder = Hidden(owned);
  store->isLocked = LockMarker(w, panel);
  store->notEnoughCashPanel = CashPanel(w, panel);
  store->weaponHolder = s.holsters;
  store->playerWeaponHandler = s.equip;
  // One rig serves both camera fields.
  store->playerLookCam = s.rig;
  store->mmPlayercameraAnim = s.rig;
}

struct SelectButton {
  GameObject* holder;  // hidden until an owned item is shown
  Label* caption;
};

// The side panel's select button, in a holder the store shows for owned items.
SelectButton BuildSelectButton(World& w, GameObject* side, const char* holderName, GameObject* panel,
                               const char* operation, const char* text) {
  // Sits where BuyHolder puts its own holder, 90 above the bottom edge of the side panel. Both are
  // made hidden, and only one of them fits there at a time.
  GameObject* holder = Box(w, side, holderName, {{0.5f, 0.f}, {0, 90}, {460, 110}});
  Button* select = ButtonAt(w, holder, "Select", "", {{0.5f, 0.5f}, {0, 0}, {320, 96}},
                            {{panel, operation, ""}}, colors::kGood);
  // The button's own caption is left empty and this label used instead, because the caller needs a
  // label it can pass to the store.
  Label* caption = Text(w, &select->gameObject(), "Caption", text, {{0.5f, 0.5f}, {0, 0}, {300, 80}}, 40);
  caption->fontStyle = Label::FontStyle::Bold;
  return {Hidden(holder), caption};
}

// The index in the character catalogue is the id used throughout: it names the tile, picks the
// portrait and goes back to SelectCharacterByTheirID. The number of tiles follows the catalogue,
// where the weapon panel uses a fixed count.
void BuildCharacterPanel(World& w, GameObject* panel, const LoadoutStand& s, Label* coins) {
  auto* store = panel->AddComponent<TPSMMCharacterHandlerScript>();
  store->tagName = "CHARACTERS";
  store->specNames = {"AGILITY", "POWER", "RECOVERY"};
  GameObject* grid = Box(w, panel, "List", {{0.f, 0.5f}, {310, -50}, {520, 560}});
  const auto& characters = CharacterCatalog::Shared().characters();
  // Each tile shows the character's portrait (drawn from its figure when the menu starts) over its name.
  for (size_t i = 0; i < characters.size(); ++i) {
    const float x = -170.f + static_cast<float>(i % 3) * 170.f;
    const float y = -68.f - static_cast<float>(i / 3) * 138.f;
    Button* button =
        ItemButton(w, grid, "Character" + std::to_string(i), "", {{0.5f, 1.f}, {x, y}, {160, 130}},
                   {panel, "SelectCharacterByTheirID", std::to_string(i)}, store->highlighter);
    Picture(w, &button->gameObject(), "Portrait", PortraitSprite(static_cast<int>(i)),
            {{0.5f, 1.f}, {4, -50}, {88, 88}});
    Label* name = Text(w, &button->gameObject(), "Caption", Upper(characters[i].name),
                       {{0.5f, 0.f}, {4, 20}, {150, 30}}, 21);
    name->fontStyle = Label::FontStyle::Bold;
  }
  SidePanel side = BuildSidePanel(w, panel, 3);
  store->tag = side.title;
  store->coinsCounter = coins;
  for (Image* bar : side.bars) store->specialitiesFiller.push_back(bar);
  for (Label* caption : side.captions) store->specTM.push_back(caption);
  GameObject* sideObject = panel->Find("Side");
  Label* price = nullptr;
  store->buyingDataHolder = BuyHolder(w, sideObject, panel, "BtnOnInGameBuy", price);
  store->btnInGameAmountText = price;
  SelectButton select =
      BuildSelectButton(w, sideObject, "Selection", panel, "OnCharacterSelectClick", "SELECT");
  store->btnSelectCharacterText = select.caption;
  store->selectionDataHolder = select.holder;
  store->isLocked = LockMarker(w, panel);
  store->notEnoughCashPanel = CashPanel(w, panel);
  store->characterFaceObj = s.faces;
  store->playerBody = s.body;
  store->playerMainAnim = s.playerAnimator;
  store->mmPlayercameraAnim = s.rig;
}

// Wired like the character panel, but the list is one column of captioned buttons without
// pictures, and the store gets the fox's model, body and animator instead of the figure's.
void BuildCompanionPanel(World& w, GameObject* panel, const LoadoutStand& s, Label* coins) {
  auto* store = panel->AddComponent<TPSMMCompanionHandlerScript>();
  store->tagName = "COMPANIONS";
  store->specText = {"POWER", "STAMINA", "AGILITY"};
  GameObject* list = Box(w, panel, "List", {{0.f, 0.5f}, {310, -50}, {520, 560}});
  const auto& companions = CompanionCatalog::Shared().companions();
  // i is unsigned, but i * 112 turns to float before it is subtracted, so the rows go down without
  // wrapping: i = 2 gives y = -284.
  for (size_t i = 0; i < companions.size(); ++i)
    ItemButton(w, list, "Companion" + std::to_string(i), Upper(companions[i].name),
               {{0.5f, 1.f}, {0, -60.f - i * 112}, {500, 96}},
               {panel, "ChangeCompanionByID", std::to_string(i)}, store->highLighter);
  SidePanel side = BuildSidePanel(w, panel, 3);
  store->tag = side.title;
  store->coinsCounter = coins;
  for (Image* bar : side.bars) store->fillers.push_back(bar);
  for (Label* caption : side.captions) store->specTM.push_back(caption);
  GameObject* sideObject = panel->Find("Side");
  Label* price = nullptr;
  store->companionBuyingHolder = BuyHolder(w, sideObject, panel, "BtnOnBuyInGame", price);
  store->inGameCashTM = price;
  SelectButton select = BuildSelectButton(w, sideObject, "Next", panel, "BtnSelect", "Select");
  store->selectTM = select.caption;
  store->companionNextHolder = select.holder;
  store->isLocked = LockMarker(w, panel);
  store->notEnoughCashPanel = CashPanel(w, panel);
  store->foxModel = s.fox;
  store->foxBody = s.foxBody;
  store->foxAnimator = s.foxAnimator;
  store->mmPlayercameraAnim = s.rig;
}

// Display models of the armoury; they sit under its panel, so they show only while it is open, in
// the rig's rest view: laid on the crate beside the figure (the companion's, empty while the armoury is
// open), so they cover neither the figure nor the weapon in its hands.
void BuildShowcase(World& w, GameObject* panel, WeaponSelectionHandler* store) {
  GameObject* showcase = Object(w, "Showcase", panel);
  showcase->transform.localPosition = kStandPosition + kCrateTop + glm::vec3(0.f, 0.17f, 0.f);
  showcase->transform.localRotation = Degrees(0, 90, 0);
  // A fire clip (its events play the model's shot, then the action worked after it) and a finish for
  // each class of weapon.
  struct Look {
    const char* material;
    const char* clip;
  };
  // Indexed by the numeric value of weaponClass, so the six rows must stay in the order of that
  // enum; a new class needs a row here, or the lookup reads past the end.
  const Look looks[] = {{"Metal", "ShowcasePistolFire"}, {"Metal", "ShowcaseRifleFire"},
                        {"Metal", "ShowcaseSMGFire"},    {"Wood", "ShowcaseShotgunFire"},
                        {"Metal", "ShowcaseSniperFire"}, {"Cloth_Green", "ShowcaseRPGFire"}};
  for (int i = 0; i < kMenuWeapons; ++i) {
    const WeaponData* weapon = WeaponCatalog::Shared().FindById(i);
    if (!weapon) continue;
    const Look& look = looks[static_cast<int>(weapon->weaponClass)];
    // The held weapon's receiver and its detail parts (barrel, grip, magazine, sight by class), larger.
    constexpr float kScale = 1.f;
    // kScale is 1, so the body has the size of the held weapon's shape. Part positions and sizes
    // are multiplied by the same factor, which keeps the parts in place on the body if it changes.
    const glm::vec3 size = HeldWeaponLook::ShapeOf(weapon->weaponClass).size * kScale;
    GameObject* model = Object(w, "Model" + std::to_string(i), showcase);
    auto* body = model->AddComponent<MeshRenderer>();
    body->size = size;
    body->material = look.material;
    for (const HeldWeaponLook::Detail& d : HeldWeaponLook::DetailsOf(weapon->weaponClass)) {
      if (!d.used) continue;
      const std::string finish = std::string(d.name) == "Sight" ? "Metal_Dark" : look.material;
      MeshPart(w, model, d.name, d.mesh, d.at * kScale, d.size * kScale, finish)
          ->gameObject()
          .transform.localRotation = Degrees(d.pitch, 0, 0);
    }
    // With playAutomatically off and the mode Once, showing a model does not fire it, and each
    // start runs the clip a single time.
    auto* fire = model->AddComponent<LegacyAnimation>();
    fire->playAutomatically = false;
    fire->clips = {look.clip};
    fire->clip = look.clip;
    fire->wrapMode = WrapMode::Once;
    // The point passed is 0.8 of the body's length along the model's z axis: for a length of 0.5
    // that is 0.4 from the origin.
    AddShowcaseSounds(w, model, *weapon, {0.f, 0.f, size.z * 0.8f});
    model->SetActive(false);
    store->weaponModels.push_back(model);
  }
}

// Takes nothing from the stand, unlike the other three panels: it shows models of its own from
// BuildShowcase. The buttons call the WeaponSelectionHandler on this same panel, some of them with
// two operations for one click.
void BuildArmouryPanel(World& w, GameObject* panel, Label* coins) {
  auto* store = panel->AddComponent<WeaponSelectionHandler>();
  for (int i = 0; i < kMenuWeapons; ++i) store->catalogWeaponIDs.push_back(i);
  BuildShowcase(w, panel, store);

  GameObject* info = Box(w, panel, "Info", {{0.f, 0.5f}, {310, -50}, {520, 560}});
  Panel(w, info, "Background", colors::kPanel, "ui_panel");
  store->weaponName = Text(w, info, "Name", "", {{0.5f, 1.f}, {0, -60}, {480, 70}}, 48);
  store->weaponName->fontStyle = Label::FontStyle::Bold;
  store->weaponName->color = colors::kAccent;
  store->weaponInfo = Text(w, info, "Description", "", {{0.5f, 1.f}, {0, -170}, {460, 120}}, 30);
  store->weaponInfo->richText = false;
  Image* priceIcon =
      Picture(w, info, "PriceIcon", "icon_coin", {{0.5f, 1.f}, {-90, -280}, {48, 48}}, colors::kGold);
  store->weaponInGameAmountTM =
      Text(w, info, "Price", "0", {{0.5f, 1.f}, {40, -280}, {200, 56}}, 40, TextAnchor::MiddleLeft);
  store->weaponInGameAmountTM->color = colors::kGold;
  Label* bought = Text(w, info, "Purchased", "OWNED", {{0.5f, 1.f}, {0, -340}, {400, 50}}, 32);
  bought->color = colors::kGood;
  // Two groups with opposite meaning: the OWNED caption for a bought weapon, the coin and price
  // for one still to buy. Only the first is hidden here, so the panel starts out showing a price.
  store->unlockData = {Hidden(&bought->gameObject())};
  store->lockedData = {&priceIcon->gameObject(), &store->weaponInGameAmountTM->gameObject()};
  Button* buy = ButtonAt(w, info, "Buy", "BUY", {{0.5f, 0.f}, {-120, 150}, {220, 90}},
                         {{panel, "BtnOnBuyClick", ""}}, colors::kGood);
  store->btnBuyInGame = &buy->gameObject();
  ButtonAt(w, info, "Equip", "EQUIP", {{0.5f, 0.f}, {120, 150}, {220, 90}},
           {{panel, "BtnOnEquipClick", ""}, {panel, "TriggerBtnEquipedSFX", ""}}, colors::kAccent);
  ButtonAt(w, info, "TestFire", "TEST FIRE", {{0.5f, 0.f}, {-120, 50}, {220, 80}},
           {{panel, "WeaponFireTesterClick", ""}});
  ButtonAt(w, info, "Done", "DONE", {{0.5f, 0.f}, {120, 50}, {220, 80}},
           {{panel, "TriggerBtnBackSFX", ""}, {panel, "MMSceneTrigger", ""}});

  // Despite the field's name this is the left arrow that mirrors NextWeapon, at x = -330 against
  // 330; DONE is a separate button. The icon call after it finds the object by the name Previous,
  // so the two must change together.
  store->btnBack = ButtonAt(w, panel, "Previous", "", {{0.5f, 0.5f}, {-330, 0}, {100, 100}},
                            {{panel, "OnBtnBackClick", ""}, {panel, "TriggerBtnBackSFX", ""}});
  Picture(w, panel->Find("Previous"), "Icon", "icon_back", {{0.5f, 0.5f}, {0, 0}, {64, 64}});
  store->btnNext = ButtonAt(w, panel, "NextWeapon", "", {{0.5f, 0.5f}, {330, 0}, {100, 100}},
                            {{panel, "OnBtnNextClick", ""}, {panel, "TriggerBtnEquipedSFX", ""}});
  Picture(w, panel->Find("NextWeapon"), "Icon", "icon_next", {{0.5f, 0.5f}, {0, 0}, {64, 64}});

  SidePanel side = BuildSidePanel(w, panel, 4);
  side.title->text = "ARMOURY";
  store->coinsCounter = coins;
  // This order must match the four assignments below: captions[0], POWER, labels side.bars[0],
  // which becomes powerBar. The texts are fixed here, while the other stores are handed their
  // caption labels and a list of names.
  const char* captions[4] = {"POWER", "DAMAGE", "RANGE", "GRIP"};
  for (int i = 0; i < 4; ++i) side.captions[i]->text = captions[i];
  store->powerBar = side.bars[0];
  store->damageBar = side.bars[1];
  store->rangeBar = side.bars[2];
  store->gripBar = side.bars[3];

  // The message is its own panel: the picture draws first, the text over it.
  GameObject* messagePanel = Box(w, panel, "NotEnoughCash", {{0.5f, 0.5f}, {0, 40}, {760, 170}});
  auto* messageBackground = messagePanel->AddComponent<Image>();
  messageBackground->sprite = {"ui_panel"};
  messageBackground->type = Image::ImageType::Sliced;
  messageBackground->color = colors::kBad;
  auto* message = messagePanel->AddComponent<Label>();
  message->fontSize = 36;
  message->alignment = TextAnchor::MiddleCenter;
  message->color = colors::kText;
  message->richText = false;
  store->dialogueNotEnoughCash = message;
  messagePanel->AddComponent<AutoDisabler>()->time = 2.5f;
  // The label sits on messagePanel itself, so hiding its object hides the background with it, and
  // showing it brings both back.
  Hidden(&message->gameObject());

  GameObject* loading = Fill(w, panel, "Loading");
  loading->AddComponent<Image>()->color = colors::kBackdrop;
  Text(w, loading, "Caption", "LOADING...", {{0.5f, 0.5f}, {0, 0}, {600, 100}}, 56);
  store->loadingScreen = Hidden(loading);
  // Reuses the OWNED caption and the message, so unlockData has to be filled first; taking entry 0
  // of an empty list would be out of range.
  store->objToDisable = {store->unlockData[0], &message->gameObject()};
}

}  // namespace

void BuildLoadoutStores(MenuContext& menu) {
  World& w = menu.world;
  LoadoutStand s = BuildLoadoutStand(w);
  // Index 4 is the fifth screen added, as AddScreen appends to this list, so the screens up to the
  // loadout must be built in their fixed order before this runs.
  GameObject* screen = menu.hub->screen[4].Get();

  // The model viewer pans the stand while the loadout is open.
  auto* drag = s.stand->AddComponent<ViewDrag>();
  // The drag is centred on the stand and limited to 1.2 either way. It starts disabled; the
  // handler on the loadout screen holds it so that it can be switched on with that screen.
  drag->posOffset = kStandPosition;
  drag->maxlimit = 1.2f;
  drag->minLimit = -1.2f;
  drag->SetEnabled(false);
  screen->AddComponent<ViewDragScriptHandler>()->viewDrag = drag;
  Label* hint = Text(w, screen, "DragHint", "Drag to look around", {{0.5f, 0.f}, {0, 205}, {500, 40}}, 26);
  hint->color = {1.f, 1.f, 1.f, 0.6f};

  // The character panel sits before the tabs and starts open: the first time the loadout opens, it
  // dresses the menu character as the saved choice before the tabs close it for the weapons.
  GameObject* characterPanel = Fill(w, screen, "CharacterPanel");
  GameObject* config = Fill(w, screen, "Config");
  auto* tabs = config->AddComponent<PlayerUpGradationHandlerScript>();
  tabs->playerAnim = s.playerAnimator;
  tabs->mmCam = s.camera;
  const char* tabCaptions[4] = {"WEAPONS", "CHARACTERS", "COMPANIONS", "ARMOURY"};
  const char* panelNames[4] = {"WeaponPanel", "CharacterPanel", "CompanionPanel", "ArmouryPanel"};
  for (int i = 0; i < 4; ++i) {
    // Tabs are 230 apart and 220 wide, which leaves 10 between them: their centres lie at x = 125,
    // 355, 585 and 815.
    Button* tab = ButtonAt(w, config, std::string("Tab") + std::to_string(i), tabCaptions[i],
                           {{0.f, 1.f}, {125.f + i * 230.f, -280}, {220, 70}},
                           {{config, "OnPanelClickByID", std::to_string(i)}});
    GameObject* highlight = Box(w, &tab->gameObject(), "Highlight", {{0.5f, 0.f}, {0, 4}, {200, 8}});
    highlight->AddComponent<Image>()->color = colors::kAccent;
    tabs->highLighter.push_back(Hidden(highlight));
    tabs->buttons.push_back(tab);
    // panelIDs follows the tab order, and a tab sends its own index. Tab 1 points at the character
    // panel made above, outside Config, so panelNames[1] creates nothing; the other three panels
    // are made here, hidden.
    tabs->panelIDs.push_back(i == 1 ? characterPanel : Hidden(Fill(w, config, panelNames[i])));
  }
  // Every store counts the top bar's balance, which the hub shows on every visit.
  Label* coins = menu.hub->coinsCounter.Get();
  BuildWeaponPanel(w, tabs->panelIDs[0].Get(), s, coins);
  BuildCharacterPanel(w, tabs->panelIDs[1].Get(), s, coins);
  BuildCompanionPanel(w, tabs->panelIDs[2].Get(), s, coins);
  BuildArmouryPanel(w, tabs->panelIDs[3].Get(), coins);

  // The attract walker's camera gives way: the first enabled main camera is the one drawn.
  if (GameObject* walkerHead = w.FindByPath("/Attract/Walker/Head"))
    if (auto* walkerCamera = walkerHead->GetComponent<Camera>()) walkerCamera->isMain = false;
}

}  // namespace tps::build
