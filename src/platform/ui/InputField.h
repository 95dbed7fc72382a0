#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/UiSelectable.h"
#include "platform/ui/UiTextLayout.h"

namespace tps {

/// A one-line text field. A tap focuses it and asks for the on-screen keyboard; typed text goes to the
/// focused field (UiEventSystem::TypeText). `characterLimit` (characters, 0 for none) also cuts text set
/// by code. Every change calls onValueChanged with the text; leaving the field (Enter, a tap elsewhere,
/// EndEdit) calls onEndEdit with it. Changes notify only while the field is active and enabled.
class InputField : public UiSelectable {
  TPS_TYPE(InputField)
 public:
  int characterLimit = 0;
  /// Shown greyed while the text is empty.
  std::string placeholder;
  int fontSize = 24;
  Color textColor{0.1f, 0.1f, 0.12f, 1.f};
  Color placeholderColor{0.45f, 0.45f, 0.5f, 1.f};
  TextAnchor alignment = TextAnchor::MiddleLeft;
  std::vector<GameObjectRef> onValueChangedTargets;
  std::vector<std::string> onValueChangedOperations;
  std::vector<std::string> onValueChangedArguments;
  std::vector<GameObjectRef> onEndEditTargets;
  std::vector<std::string> onEndEditOperations;
  std::vector<std::string> onEndEditArguments;

  /// The text typed or set.
  const std::string& text() const { return text_; }
  /// Cut to the limit; notifies when it changes.
  void SetText(const std::string& text);
  /// Sets the text (cut to the limit) without calling the bindings.
  void SetTextWithoutNotify(const std::string& text);
  /// True while typing goes to this field.
  bool isFocused() const;
  /// True from a tap until the field loses focus: the on-screen keyboard is up.
  bool keyboardRequested() const { return keyboardRequested_; }

  /// What a tap does: focus the field and ask for the keyboard (when it can be used).
  void Press();
  /// Typing: adds what fits under the limit.
  void AppendText(const std::string& typed);
  /// Backspace: removes the last character.
  void DeleteLastCharacter();
  /// Leaves the field: drops the focus and the keyboard and calls onEndEdit.
  void EndEdit();
  /// Drops the focus and the keyboard without onEndEdit.
  void ReleaseFocus();

  /// The platform's keyboard: called with true when a field wants it and false when it is done.
  /// Without one, requests are logged.
  static void SetKeyboardHook(std::function<void(InputField&, bool show)> hook);

  bool IsRaycastTarget() const override { return true; }
  void OnPointerClick(const UiPointerEvent& event) override;
  void OnDisable() override;
  void Draw(UiPainter& painter, const UiNode& node, const Color& tint) const override;

 private:
  std::string Limited(const std::string& text) const;
  void Change(const std::string& text, bool notify);
  void ShowKeyboard(bool show);

  std::string text_;
  bool keyboardRequested_ = false;
};

}  // namespace tps
