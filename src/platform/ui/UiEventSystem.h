#pragma once
#include <string_view>

#include <glm/vec2.hpp>

namespace tps {

class GameObject;
class InputField;

/// Delivers pointers and typing to the widgets. A pointer that goes down on the UI is routed to the
/// nearest object above the touched one that takes presses (buttons, fields, sliders, drop-downs) and
/// to the nearest that takes drags (sliders, scroll views); it clicks when it comes up on the object it
/// pressed without having dragged. Open drop-down lists take touches first, and a tap anywhere closes
/// them. Fingers are tracked by id, so buttons can be held with several fingers at once.
///
/// The window and scripted input arrive through Input, which the "ui.input" system reads each frame;
/// code and tests can also call these functions directly ("click at x, y"). Positions are screen points,
/// origin top left, y down.
class UiEventSystem {
 public:
  static constexpr int kMousePointer = -1;
  /// How far (points) a pointer moves before a press becomes a drag.
  static constexpr float kDragThreshold = 10.f;

  /// A finger (its id) or the mouse (kMousePointer) goes down, moves, comes up.
  static void PointerDown(int pointerId, glm::vec2 position);
  static void PointerMove(int pointerId, glm::vec2 position);
  static void PointerUp(int pointerId, glm::vec2 position);
  /// The pointer is gone without a click (a cancelled touch).
  static void PointerCancel(int pointerId);
  /// Mouse wheel (y up) over `position`.
  static void Scroll(glm::vec2 position, glm::vec2 delta);
  /// Down and up at one place.
  static void Click(glm::vec2 position);
  /// Down at `from`, `steps` moves to `to`, up there.
  static void Drag(glm::vec2 from, glm::vec2 to, int steps = 8);

  /// The object a touch at `position` lands on, or null.
  static GameObject* HitTest(glm::vec2 position);
  /// True when a touch at `position` would land on the UI (the game should not take it as aiming).
  static bool IsPointerOverUi(glm::vec2 position);
  /// True when a touch at `position` lands on a control or panel the UI draws there (a button, a panel,
  /// an open list), not on a wide area that gives way to what lies under it (the touch stick's zone,
  /// the look area, which draw nothing where no finger is): a tap there may be the game view's too.
  static bool IsPointerOverDrawnUi(glm::vec2 position);
  /// True while the pointer is held after going down on the UI.
  static bool IsPointerCaptured(int pointerId);

  /// The field that takes typing, or null.
  static InputField* Focused();
  /// Moves the focus (the field losing it ends its edit).
  static void SetFocus(InputField* field);
  /// Forgets the focus if `field` has it, without ending its edit (for the field itself).
  static void DropFocus(InputField* field);
  /// Typed text, Backspace and Enter for the focused field.
  static void TypeText(std::string_view utf8);
  static void Backspace();
  static void Submit();

  /// Reads the mouse, touches and typed keys from Input and delivers them (the "ui.input" system).
  static void ProcessInput();
  /// Forgets every pointer and the focus.
  static void Reset();
};

}  // namespace tps
