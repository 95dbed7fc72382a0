/*
 * Builds the on-screen pad of joystick, look area and buttons, and merges what they ask into one
 * ShooterActions. Awake creates the missing pieces and then collects pointers to the controls;
 * enabling puts the component in a shared registry, which the static calls walk. Whether the pad
 * is wanted is a global matter, decided by the desktop switch or a touch screen, while isShown
 * also checks this component and the canvases above it. Each layout brings the pad's visibility
 * into line with that global answer.
 */
#include "platform/input/TouchControls.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/TouchButton.h"
#include "platform/input/TouchJoystick.h"
#include "platform/input/TouchLookArea.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace tps {

TPS_REFLECT(TouchControls, UiBehaviour) {
  type.Property("isShown", &TouchControls::isShown);
  type.Operation("ReleaseAll", &TouchControls::ReleaseAll);
  type.Operation("Collect", &TouchControls::Collect);
}

namespace {

// Shared by every TouchControls. The entries are Refs, so a reader has to test what Get() returns
// before using it.
struct Registry {
  std::vector<Ref<TouchControls>> controls;
  bool shownOnDesktop = false;
};

Registry& Controls() {
  static Registry registry;
  return registry;
}

// The buttons on a 1920x1080 canvas, placed from the lower right corner (or the top for Weapon).
struct ButtonLayout {
  // Also the key BuildControls looks for under Pad: after a rename, a pad that still holds the old
  // name gets a second button.
  const char* name;
  const char* action;
  glm::vec2 anchor;
  glm::vec2 position;
  float size;
  // Its first character picks the face: an icon when there is one, otherwise the label.
  const char* icon;  // a sprite, or empty for a text
  const char* text;
  bool toggle;
  bool dragLooks;
};

constexpr ButtonLayout kButtons[] = {
    {"Fire", "fire", {1, 0}, {-300, 300}, 210, "icon_crosshair", "", false, true},
    {"Aim", "aim", {1, 0}, {-560, 190}, 130, "icon_target", "", true, false},
    {"Reload", "reload", {1, 0}, {-330, 560}, 110, "icon_ammo", "", false, false},
    {"Jump", "jump", {1, 0}, {-110, 130}, 140, "", "JUMP", false, false},
    {"Crouch", "crouch", {1, 0}, {-110, 470}, 120, "", "CROUCH", true, false},
    {"Grenade", "grenade", {1, 0}, {-560, 420}, 110, "icon_grenade", "", false, false},
    {"Weapon", "weaponNext", {0.5f, 1}, {0, -90}, 120, "icon_next", "", false, false},
};

constexpr Color kButtonColor{1.f, 1.f, 1.f, 0.3f};

}  // namespace

void TouchControls::SetShownOnDesktop(bool shown) {
  Controls().shownOnDesktop = shown;
}

bool TouchControls::Wanted() {
  // Needs no instance, so PointerLock can ask it even when no touch controls exist.
  return Controls().shownOnDesktop || Input::TouchScreenFirst();
}

void TouchControls::AddAllTo(ShooterActions& actions) {
  for (const Ref<TouchControls>& c : Controls().controls)
    if (const TouchControls* controls = c.Get()) controls->AddTo(actions);
}

bool TouchControls::AnyHolds(int pointerId) {
  for (const Ref<TouchControls>& c : Controls().controls) {
    const TouchControls* controls = c.Get();
    // A finger still listed on hidden controls does not count as holding them.
    if (!controls || !controls->isShown()) continue;
    for (const auto& b : controls->buttons_)
      if (const TouchButton* button = b.Get(); button && button->HoldsFinger(pointerId)) return true;
    for (const auto& j : controls->joysticks_)
      if (const TouchJoystick* stick = j.Get(); stick && stick->finger() == pointerId) return true;
    for (const auto& l : controls->lookAreas_)
      if (const TouchLookArea* area = l.Get(); area && area->finger() == pointerId) return true;
  }
  return false;
}

bool TouchControls::isShown() const {
  if (!Wanted() || !isActiveAndEnabled()) return false;
  // The walk starts at this object and goes up to the root; one disabled Canvas on the way is
  // enough to hide the controls.
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    if (const Canvas* canvas = o->GetComponent<Canvas>(); canvas && !canvas->enabled()) return false;
  return true;
}

void TouchControls::AddTo(ShooterActions& actions) const {
  if (!isShown()) return;
  // The lists are filled once, so each control's state is checked again here, on every call. One
  // that was switched off or destroyed since Collect adds nothing.
  for (const auto& j : joysticks_)
    if (const TouchJoystick* stick = j.Get(); stick && stick->isActiveAndEnabled()) stick->AddTo(actions);
  for (const auto& l : lookAreas_)
    if (const TouchLookArea* area = l.Get(); area && area->isActiveAndEnabled()) area->AddTo(actions);
  for (const auto& b : buttons_)
    if (const TouchButton* button = b.Get(); button && button->CanBeUsed()) button->AddTo(actions);
}

void TouchControls::ReleaseAll() {
  for (const auto& b : buttons_)
    if (TouchButton* button = b.Get()) button->Release();
  for (const auto& j : joysticks_)
    if (TouchJoystick* stick = j.Get()) stick->Release();
  for (const auto& l : lookAreas_)
    if (TouchLookArea* area = l.Get()) area->Release();
}

// Rebuilds the three lists from the objects below this one. A control added later is ignored by
// AddTo, AnyHolds and ReleaseAll until this runs again.
void TouchControls::Collect() {
  buttons_.clear();
  joysticks_.clear();
  lookAreas_.clear();
  for (TouchButton* b : gameObject().GetComponentsInChildren<TouchButton>(true)) buttons_.push_back(b);
  for (TouchJoystick* j : gameObject().GetComponentsInChildren<TouchJoystick>(true)) joysticks_.push_back(j);
  for (TouchLookArea* l : gameObject().GetComponentsInChildren<TouchLookArea>(true)) lookAreas_.push_back(l);
}

void TouchControls::Awake() {
  if (!gameObject().GetComponent<Canvas>()) gameObject().AddComponent<Canvas>();
  // Building comes before collecting; the other way round, the controls just created would be
  // missing from the lists.
  BuildControls(gameObject());
  Collect();
}

void TouchControls::OnEnable() {
  Controls().controls.push_back(this);
}

void TouchControls::OnDisable() {
  // Entries whose object has gone are swept out along with this one.
  std::erase_if(Controls().controls, [this](const Ref<TouchControls>& c) { return !c || c.Get() == this; });
  ShowPad(false);
}

void TouchControls::OnLayout(const UiNode&) {
  // Wanted() can change while the game runs, so it is asked at each layout; a change shows at the
  // next one.
  ShowPad(Wanted());
}

void TouchControls::ShowPad(bool shown) {
  // Hidden controls stay in place (the game may be switching them), they just cannot be seen or touched.
  GameObject* pad = gameObject().Find("Pad");
  CanvasGroup* group = pad ? pad->GetComponent<CanvasGroup>() : nullptr;
  // Nothing happens when the pad or its group does not exist, as when OnDisable runs on an object
  // whose pad was removed.
  if (!group) return;
  group->alpha = shown ? 1.f : 0.f;
  group->interactable = shown;
  group->blocksRaycasts = shown;
}

// Finds or creates. A child that already exists comes back as it stands, and only a new one is
// given a UiRect, so the callers' use of that component relies on existing children having one.
GameObject* TouchControls::Child(GameObject* parent, const char* name) {
  if (GameObject* found = parent->Find(name)) return found;
  GameObject* child = World::Current().CreateGameObject(name, parent);
  child->AddComponent<UiRect>();
  return child;
}

// Fills gaps by name: a Joystick, Look or button already under Pad is left untouched, with its own
// place and settings, and only absent ones are made. Running it twice therefore adds nothing the
// second time.
void TouchControls::BuildControls(GameObject& canvasObject) {
  GameObject* pad = Child(&canvasObject, "Pad");
  pad->GetComponent<UiRect>()->SetStretched();
  if (!pad->GetComponent<CanvasGroup>()) pad->AddComponent<CanvasGroup>();

  if (!pad->Find("Joystick")) {
    GameObject* zone = Child(pad, "Joystick");
    UiRect* rect = zone->GetComponent<UiRect>();
    rect->SetStretched();
    // The zone where a thumb may land is the left 40% of the width and the lower 80% of the
    // height, 768 by 864 on a 1920x1080 canvas.
    rect->anchorMax = {0.4f, 0.8f};
    zone->AddComponent<TouchJoystick>();
    for (const char* part : {"Base", "Knob"}) {
      Image* image = Child(zone, part)->AddComponent<Image>();
      image->sprite.name = part == std::string_view("Base") ? "ui_circle" : "ui_knob";
      image->color =
          part == std::string_view("Base") ? Color{1.f, 1.f, 1.f, 0.2f} : Color{1.f, 1.f, 1.f, 0.8f};
      // The pictures must not catch the finger, which is meant for the TouchJoystick on the zone
      // around them.
      image->raycastTarget = false;
    }
  }
  if (!pad->Find("Look")) {
    GameObject* look = Child(pad, "Look");
    UiRect* rect = look->GetComponent<UiRect>();
    rect->SetStretched();
    // Starting at half the width leaves the strip from 40% to 50% to neither the joystick nor the
    // look area.
    rect->anchorMin = {0.5f, 0.f};
    look->AddComponent<TouchLookArea>();
  }
  for (const ButtonLayout& layout : kButtons) {
    if (pad->Find(layout.name)) continue;
    GameObject* object = Child(pad, layout.name);
    object->GetComponent<UiRect>()->SetFixed(layout.anchor, layout.position, {layout.size, layout.size});
    Image* background = object->AddComponent<Image>();
    background->sprite.name = "ui_circle";
    background->color = kButtonColor;
    TouchButton* button = object->AddComponent<TouchButton>();
    button->action = layout.action;
    button->toggle = layout.toggle;
    button->dragLooks = layout.dragLooks;
    button->pressedColor = {1.f, 1.f, 1.f, 2.f};  // pressed buttons light up
    GameObject* face = Child(object, layout.icon[0] ? "Icon" : "Text");
    // The face is set in by 22% on each side: the Fire button of 210 loses 46.2 twice, leaving
    // 117.6 for its icon.
    const glm::vec2 inset(layout.size * 0.22f);
    face->GetComponent<UiRect>()->SetStretched(inset, inset);
    if (layout.icon[0]) {
      Image* icon = face->AddComponent<Image>();
      icon->sprite.name = layout.icon;
      // A touch on the icon has to reach the background object, which carries the TouchButton.
      icon->raycastTarget = false;
    } else {
      Label* label = face->AddComponent<Label>();
      label->text = layout.text;
      label->fontSize = 26;
      label->fontStyle = Label::FontStyle::Bold;
      label->alignment = TextAnchor::MiddleCenter;
      // On the Crouch button the inset leaves a box only 67.2 wide (120 less 26.4 twice), so the
      // word is allowed to run past it.
      label->horizontalOverflow = Label::Overflow::Overflow;
    }
  }
}

}  // namespace tps
