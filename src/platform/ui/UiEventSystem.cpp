/*
 * Turns touches and the mouse into calls on widgets, and typed text and keys into edits of the
 * focused field. ProcessInput reads the input and drives PointerDown, PointerMove, PointerUp and
 * PointerCancel; Click and Drag drive the same steps from given points. A press is remembered in
 * one shared state together with the widgets found under it, and later moves go to those widgets
 * wherever the pointer is by then. The layout is built anew for each event, since a widget's
 * reaction may change the screen.
 */
#include "platform/ui/UiEventSystem.h"

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/UiLayout.h"

namespace tps {
namespace {

// One press, from its down to its up or cancel. Widgets are held by Ref and looked up again at
// each event, because they may be destroyed while the finger is still down.
struct Pointer {
  int id = 0;
  glm::vec2 pressPosition{0.f};
  glm::vec2 lastPosition{0.f};
  Ref<Component> press;  // a UiBehaviour that takes presses
  Ref<Component> drag;   // a UiBehaviour that takes drags
  // The owner of the open list that took the press; `press` and `drag` then stay empty.
  Ref<Component> overlay;
  bool dragging = false;
  // What the pressed widget was last told, so OnPointerInside is called only on a change. It
  // starts true because the press landed on the widget.
  bool inside = true;
  // True also when the touched object has no widget that takes presses, such as a plain panel.
  bool onUi = false;
};

struct EventState {
  std::vector<Pointer> pointers;
  Ref<InputField> focus;
  // Far enough back that the mouse counts from the first frame: 0 - (-1000) is well over the 30
  // frames that PointerMove's caller waits after a touch.
  int64_t lastTouchFrame = -1000;
  // The mouse button went down while the cursor was locked: that press is play (fire), and it never
  // reaches a widget, even one that appears under the cursor before it comes up.
  bool playPress = false;
};

EventState& State() {
  static EventState state;
  return state;
}

// The result points into the vector and is good only until a pointer is added or forgotten.
Pointer* FindPointer(int id) {
  for (Pointer& p : State().pointers)
    if (p.id == id) return &p;
  return nullptr;
}

void Forget(int id) {
  std::erase_if(State().pointers, [id](const Pointer& p) { return p.id == id; });
}

UiBehaviour* AsWidget(const Ref<Component>& ref) {
  return UiCast<UiBehaviour>(ref.Get());
}

// The nearest widget from the touched object up that takes presses (or drags).
UiBehaviour* Handler(GameObject* touched, bool drags) {
  // Presses and drags are looked for separately, so a button inside a scroll view gets the press
  // while the view gets the drag. A disabled widget is passed over and the search goes on to its
  // parents.
  for (GameObject* o = touched; o; o = o->parent()) {
    for (const auto& c : o->components()) {
      auto* widget = UiCast<UiBehaviour>(c.get());
      if (widget && widget->enabled() && (drags ? widget->HandlesDrag() : widget->HandlesPress()))
        return widget;
    }
  }
  return nullptr;
}

UiPointerEvent EventFor(const UiLayout& layout, const Pointer& pointer, const UiBehaviour* receiver,
                        glm::vec2 position, glm::vec2 delta) {
  UiPointerEvent event;
  event.pointerId = pointer.id;
  event.position = position;
  event.delta = delta;
  event.pressPosition = pointer.pressPosition;
  // `rect` and `scale` keep their defaults when there is no receiver or the layout does not hold
  // its object.
  if (receiver) {
    if (const UiNode* node = layout.Find(receiver->gameObject())) {
      event.rect = node->rect;
      event.scale = node->canvasScale;
    }
  }
  return event;
}

// Compares well with a pressed widget because it gives the handler, not the object hit: a label
// inside a button still answers with the button.
UiBehaviour* PressHandlerAt(const UiLayout& layout, glm::vec2 position) {
  const UiNode* hit = layout.HitTest(position);
  return hit ? Handler(hit->object, false) : nullptr;
}

}  // namespace

void UiEventSystem::PointerDown(int pointerId, glm::vec2 position) {
  // A second down with the same id first ends the earlier press, which keeps one entry per id.
  if (FindPointer(pointerId)) PointerCancel(pointerId);
  UiLayout layout = UiLayout::Build(Ui::ScreenSize());
  Pointer pointer;
  pointer.id = pointerId;
  pointer.pressPosition = pointer.lastPosition = position;
  // An open list takes every touch: on it to choose, anywhere else to close it.
  if (!layout.overlays().empty()) {
    const UiLayout::Overlay* over = layout.OverlayAt(position);
    // A touch outside every open list goes to the last one, whose owner then gets a click at a
    // point outside it.
    pointer.overlay = over ? over->owner : layout.overlays().back().owner;
    pointer.onUi = true;
    State().pointers.push_back(pointer);
    return;
  }
  const UiNode* hit = layout.HitTest(position);
  pointer.onUi = hit != nullptr;
  UiBehaviour* press = hit ? Handler(hit->object, false) : nullptr;
  UiBehaviour* drag = hit ? Handler(hit->object, true) : nullptr;
  // Kept in the Refs before the focused field ends its edit, because the plain pointers may not
  // outlive that call.
  pointer.press = press;
  pointer.drag = drag;
  // Such a widget gets OnDrag from the first movement, with no threshold and no OnBeginDrag before
  // it.
  pointer.dragging = drag && drag == press;  // a slider follows the finger at once
  // A tap elsewhere ends the edit of the focused field; its bindings may change the screen.
  if (InputField* focused = Focused(); focused && focused != press) {
    focused->EndEdit();
    // Reads the pressed widget again through its Ref: it is null if ending the edit destroyed it.
    press = AsWidget(pointer.press);
    layout = UiLayout::Build(Ui::ScreenSize());
  }
  // Stored before the widget hears of the press, so IsPointerCaptured already answers for it
  // inside OnPointerDown.
  State().pointers.push_back(pointer);
  if (press) press->OnPointerDown(EventFor(layout, pointer, press, position, {0, 0}));
}

void UiEventSystem::PointerMove(int pointerId, glm::vec2 position) {
  Pointer* found = FindPointer(pointerId);
  // A press taken by an open list ignores movement; only the place where it comes up counts.
  if (!found || found->overlay) return;
  Pointer& pointer = *found;
  glm::vec2 delta = position - pointer.lastPosition;
  pointer.lastPosition = position;
  if (delta == glm::vec2(0.f)) return;
  UiLayout layout = UiLayout::Build(Ui::ScreenSize());
  UiBehaviour* press = AsWidget(pointer.press);
  UiBehaviour* drag = AsWidget(pointer.drag);
  // Measured from where the press began, not from the last position, so a slow drag made of many
  // tiny moves still passes the threshold.
  if (!pointer.dragging && drag && glm::length(position - pointer.pressPosition) >= kDragThreshold) {
    // The press turns into a drag: the pressed widget lets go and will not click.
    pointer.dragging = true;
    if (press && press != drag) {
      press->OnPointerUp(EventFor(layout, pointer, press, position, delta));
      // With `press` cleared, PointerUp later finds nothing to click.
      pointer.press = nullptr;
      press = nullptr;
    }
    drag->OnBeginDrag(EventFor(layout, pointer, drag, position, delta));
  }
  if (pointer.dragging && drag) {
    drag->OnDrag(EventFor(layout, pointer, drag, position, delta));
  } else if (press) {
    // Asks which widget would take a press here, so moving onto another button counts as leaving
    // this one.
    bool inside = PressHandlerAt(layout, position) == press;
    if (inside != pointer.inside) {
      pointer.inside = inside;
      press->OnPointerInside(inside);
    }
  }
}

void UiEventSystem::PointerUp(int pointerId, glm::vec2 position) {
  if (!FindPointer(pointerId)) PointerDown(pointerId, position);  // down and up within one frame
  // The last stretch counts as movement too: a release beyond the threshold becomes a drag and not
  // a click.
  PointerMove(pointerId, position);
  // Copied and forgotten before the callbacks, which may start, cancel or reset pointers
  // themselves.
  Pointer pointer = *FindPointer(pointerId);
  Forget(pointerId);
  UiLayout layout = UiLayout::Build(Ui::ScreenSize());
  if (UiBehaviour* owner = AsWidget(pointer.overlay)) {
    if (const UiNode* node = layout.Find(owner->gameObject())) owner->OnOverlayClick(*node, position);
    return;
  }
  UiBehaviour* press = AsWidget(pointer.press);
  UiBehaviour* drag = AsWidget(pointer.drag);
  if (pointer.dragging && drag) drag->OnEndDrag(EventFor(layout, pointer, drag, position, {0, 0}));
  if (!press) return;
  press->OnPointerUp(EventFor(layout, pointer, press, position, {0, 0}));
  // A click needs the release over the same widget and no drag, except for a widget that takes
  // both, such as a slider, which is dragging from the start.
  bool clicked = PressHandlerAt(layout, position) == press && (!pointer.dragging || press == drag);
  // Looked up once more because OnPointerUp may have destroyed the widget.
  if (clicked && AsWidget(pointer.press))
    press->OnPointerClick(EventFor(layout, pointer, press, position, {0, 0}));
}

// Ends the press as PointerUp does, drag first and then the press, but at the last known position
// and without a click. A press on an open list is simply dropped, so the list stays open.
void UiEventSystem::PointerCancel(int pointerId) {
  Pointer* found = FindPointer(pointerId);
  if (!found) return;
  Pointer pointer = *found;
  Forget(pointerId);
  UiLayout layout = UiLayout::Build(Ui::ScreenSize());
  if (UiBehaviour* drag = AsWidget(pointer.drag); drag && pointer.dragging)
    drag->OnEndDrag(EventFor(layout, pointer, drag, pointer.lastPosition, {0, 0}));
  if (UiBehaviour* press = AsWidget(pointer.press))
    press->OnPointerUp(EventFor(layout, pointer, press, pointer.lastPosition, {0, 0}));
}

void UiEventSystem::Scroll(glm::vec2 position, glm::vec2 delta) {
  UiLayout layout = UiLayout::Build(Ui::ScreenSize());
  // While a list is open the wheel must not scroll what lies under it.
  if (!layout.overlays().empty()) return;
  const UiNode* hit = layout.HitTest(position);
  // The wheel goes to the nearest widget that takes drags, so a slider inside a scroll view gets
  // it before the view.
  if (UiBehaviour* view = hit ? Handler(hit->object, true) : nullptr) view->OnScroll(delta);
}

void UiEventSystem::Click(glm::vec2 position) {
  PointerDown(kMousePointer, position);
  PointerUp(kMousePointer, position);
}

void UiEventSystem::Drag(glm::vec2 from, glm::vec2 to, int steps) {
  PointerDown(kMousePointer, from);
  // At least one step keeps the division below from dividing by zero. From 0 to 100 in 4 steps the
  // pointer stops at 25, 50, 75 and 100.
  steps = std::max(1, steps);
  for (int i = 1; i <= steps; ++i) PointerMove(kMousePointer, from + (to - from) * (float(i) / float(steps)));
  PointerUp(kMousePointer, to);
}

GameObject* UiEventSystem::HitTest(glm::vec2 position) {
  UiLayout layout = UiLayout::Build(Ui::ScreenSize());
  const UiNode* hit = layout.HitTest(position);
  return hit ? hit->object : nullptr;
}

bool UiEventSystem::IsPointerOverUi(glm::vec2 position) {
  UiLayout layout = UiLayout::Build(Ui::ScreenSize());
  // An open list takes every touch, so while it shows the whole screen counts as UI.
  return !layout.overlays().empty() || layout.HitTest(position) != nullptr;
}

bool UiEventSystem::IsPointerOverDrawnUi(glm::vec2 position) {
  UiLayout layout = UiLayout::Build(Ui::ScreenSize());
  if (!layout.overlays().empty()) return true;
  const UiNode* hit = layout.HitTest(position);
  if (!hit) return false;
  // A hit on an area that yields to buttons, such as the stick zone, does not count as drawn UI,
  // although IsPointerOverUi says yes there.
  for (const UiBehaviour* widget : layout.Widgets(*hit))
    if (widget->IsRaycastTarget() && widget->YieldsToButtonsBelow()) return false;
  return true;
}

bool UiEventSystem::IsPointerCaptured(int pointerId) {
  const Pointer* pointer = FindPointer(pointerId);
  // Decided when the press began: a finger that slides off the UI stays captured, and one that
  // slides onto it does not become so.
  return pointer && pointer->onUi;
}

InputField* UiEventSystem::Focused() {
  return State().focus.Get();
}

void UiEventSystem::SetFocus(InputField* field) {
  InputField* previous = Focused();
  if (previous == field) return;
  // The old field ends its edit while it still holds the focus; the new one is set last, so it
  // stands whatever that call did to the focus.
  if (previous) previous->EndEdit();
  State().focus = field;
}

void UiEventSystem::DropFocus(InputField* field) {
  // The check keeps a field that has already lost the focus from taking it away from its
  // successor. No edit is ended here.
  if (Focused() == field) State().focus = nullptr;
}

void UiEventSystem::TypeText(std::string_view utf8) {
  if (InputField* field = Focused()) field->AppendText(std::string(utf8));
}

void UiEventSystem::Backspace() {
  if (InputField* field = Focused()) field->DeleteLastCharacter();
}

void UiEventSystem::Submit() {
  if (InputField* field = Focused()) field->EndEdit();
}

void UiEventSystem::ProcessInput() {
  EventState& state = State();
  const std::vector<Touch>& touches = Input::Touches();
  if (!touches.empty()) state.lastTouchFrame = Time::frameCount();
  for (const Touch& touch : touches) {
    bool known = FindPointer(touch.id) != nullptr;
    switch (touch.phase) {
      case TouchPhase::Began:
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        // A touch not known yet starts a press in any of these phases, so a finger still held
        // after Reset presses anew.
        if (!known)
          PointerDown(touch.id, touch.position);
        else
          PointerMove(touch.id, touch.position);
        break;
      case TouchPhase::Ended:
        PointerUp(touch.id, touch.position);
        break;
      case TouchPhase::Canceled:
        PointerCancel(touch.id);
        break;
    }
  }
  // Phones send a copy of each touch as mouse events; the mouse counts only away from touches.
  bool touchRecently = Time::frameCount() - state.lastTouchFrame < 30;
  if (Input::CursorLocked() || state.playPress) {
    // A locked cursor has no place on the screen; the press ends as it began, as play.
    if (Input::CursorLocked() && Input::GetMouseButtonDown(0)) state.playPress = true;
    // The mark outlasts the lock: if the cursor is freed with the button still held, the mouse
    // stays away from widgets until the button is up.
    if (!Input::GetMouseButton(0)) state.playPress = false;
    if (FindPointer(kMousePointer)) PointerCancel(kMousePointer);
  } else if (!touchRecently) {
    // After a touch in frame 100 the mouse is ignored up to frame 129 and counts again from 130.
    glm::vec2 at = Input::MousePosition();
    bool held = Input::GetMouseButton(0), down = Input::GetMouseButtonDown(0),
         up = Input::GetMouseButtonUp(0);
    bool tracked = FindPointer(kMousePointer) != nullptr;
    // Down and up in one frame with the button still held means it was released and pressed again:
    // the old press ends, then a new one starts.
    if (down && up && held) {
      if (tracked) PointerUp(kMousePointer, at);
      PointerDown(kMousePointer, at);
    } else if (down && up) {
      PointerDown(kMousePointer, at);
      PointerUp(kMousePointer, at);
    } else if (down) {
      PointerDown(kMousePointer, at);
    } else if (up && tracked) {
      // Only for a press seen here: PointerUp would otherwise make up a press for the unknown
      // pointer and could click.
      PointerUp(kMousePointer, at);
    } else if (held && tracked) {
      PointerMove(kMousePointer, at);
    }
    if (glm::vec2 wheel = Input::ScrollDelta(); wheel != glm::vec2(0.f)) Scroll(at, wheel);
  }
  // Runs after the pointers, so a tap that moved the focus in this frame decides which field gets
  // the keys.
  if (Focused()) {
    if (Input::GetKeyDown(Key::Backspace)) Backspace();
    if (Input::GetKeyDown(Key::Enter)) Submit();
  }
}

// Forgets everything without telling anyone: no widget gets OnPointerUp or OnEndDrag, and the
// focused field does not end its edit.
void UiEventSystem::Reset() {
  State().pointers.clear();
  State().focus = nullptr;
  State().lastTouchFrame = -1000;
  State().playPress = false;
}

}  // namespace tps
