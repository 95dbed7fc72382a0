/*
 * Keeps one line of text and moves it from the event system's input to the bindings and the
 * painter. A click reaches Press, which takes the focus and asks for the keyboard; typing,
 * backspace and SetText all end in Change, which compares, stores and notifies. The focus itself
 * lives in UiEventSystem, while keyboardRequested_ is the field's own record of what it last asked
 * of the shared keyboard hook.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"
#include "platform/ui/UiBindings.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiFontMetrics.h"
#include "platform/ui/UiNode.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/Utf8.h"

namespace tps {
namespace {

// One hook serves all fields. It starts out empty, which ShowKeyboard tests before calling it.
std::function<void(InputField&, bool)>& KeyboardHook() {
  static std::function<void(InputField&, bool)> hook;
  return hook;
}

// Space between the field's edge and its text, in canvas units.
constexpr float kPadding = 12.f;

}  // namespace

TPS_REFLECT(InputField, UiSelectable) {
  type.Field("characterLimit", &InputField::characterLimit);
  type.Field("placeholder", &InputField::placeholder);
  type.Field("fontSize", &InputField::fontSize);
  type.Field("textColor", &InputField::textColor);
  type.Field("placeholderColor", &InputField::placeholderColor);
  type.Field("alignment", &InputField::alignment);
  type.Field("onValueChangedTargets", &InputField::onValueChangedTargets);
  type.Field("onValueChangedOperations", &InputField::onValueChangedOperations);
  type.Field("onValueChangedArguments", &InputField::onValueChangedArguments);
  type.Field("onEndEditTargets", &InputField::onEndEditTargets);
  type.Field("onEndEditOperations", &InputField::onEndEditOperations);
  type.Field("onEndEditArguments", &InputField::onEndEditArguments);
  // A property rather than a field, so that a write goes through SetText and gets the limit and
  // the notification.
  type.Property("text", &InputField::text, &InputField::SetText);
  type.Property("isFocused", &InputField::isFocused);
  type.Property("keyboardRequested", &InputField::keyboardRequested);
  type.Operation("Press", &InputField::Press);
  type.Operation("AppendText", &InputField::AppendText);
  type.Operation("DeleteLastCharacter", &InputField::DeleteLastCharacter);
  type.Operation("EndEdit", &InputField::EndEdit);
}

void InputField::SetKeyboardHook(std::function<void(InputField&, bool)> hook) {
  KeyboardHook() = std::move(hook);
}

std::string InputField::Limited(const std::string& text) const {
  // Tested before the cast, which would turn a limit of -1 into a huge count.
  if (characterLimit <= 0) return text;
  return std::string(Utf8::Prefix(text, static_cast<size_t>(characterLimit)));
}

void InputField::SetText(const std::string& text) {
  Change(text, true);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
  Change(text, false);
}

void InputField::Change(const std::string& text, bool notify) {
  // While loading, the limit may come after the text: it is applied when the field is used.
  std::string next = isActiveAndEnabled() ? Limited(text) : text;
  // Compared after the cut: with a limit of 3 and "abc" stored, setting "abcd" changes nothing and
  // notifies nobody.
  if (next == text_) return;
  text_ = std::move(next);
  if (!notify || !isActiveAndEnabled()) return;
  Value passed(text_);
  UiBindings::Invoke(*this, "onValueChanged", onValueChangedTargets, onValueChangedOperations,
                     onValueChangedArguments, &passed);
}

bool InputField::isFocused() const {
  return UiEventSystem::Focused() == this;
}

void InputField::Press() {
  if (!CanBeUsed()) return;
  // Text set while the field was inactive may still exceed the limit. It is cut in place here,
  // without calling onValueChanged.
  if (text_ != Limited(text_)) text_ = Limited(text_);
  UiEventSystem::SetFocus(this);
  ShowKeyboard(true);
}

void InputField::AppendText(const std::string& typed) {
  if (!CanBeUsed()) return;
  // Line breaks are dropped to keep the text on one line. Testing single bytes works because UTF-8
  // never uses these two values inside a longer character.
  std::string clean;
  for (char c : typed)
    if (c != '\n' && c != '\r') clean += c;
  // Cut again after joining: with a limit of 5, "abc" and a typed "defg" give "abcde".
  SetText(Limited(Limited(text_) + clean));
}

void InputField::DeleteLastCharacter() {
  if (!CanBeUsed() || text_.empty()) return;
  SetText(std::string(Utf8::DropLast(text_)));
}

void InputField::EndEdit() {
  // Read before ReleaseFocus clears the state. Either sign counts, so a field that lost the focus
  // but still has its keyboard requested reports the end too.
  bool wasEditing = isFocused() || keyboardRequested_;
  ReleaseFocus();
  if (!wasEditing || !isActiveAndEnabled()) return;
  // By now the focus and keyboard are released, so a binding that calls EndEdit again does not set
  // off a second report.
  Value passed(text_);
  UiBindings::Invoke(*this, "onEndEdit", onEndEditTargets, onEndEditOperations, onEndEditArguments, &passed);
}

void InputField::ReleaseFocus() {
  UiEventSystem::DropFocus(this);
  ShowKeyboard(false);
}

void InputField::ShowKeyboard(bool show) {
  if (keyboardRequested_ == show) return;
  // Stored before the hook runs, so a hook that calls back into the field meets the new state and
  // stops at the check above.
  keyboardRequested_ = show;
  if (KeyboardHook())
    KeyboardHook()(*this, show);
  else
    Log::Info(std::string("ui: on-screen keyboard ") + (show ? "requested" : "dismissed") + " for " +
              Describe());
}

void InputField::OnPointerClick(const UiPointerEvent&) {
  Press();
}

void InputField::OnDisable() {
  UiSelectable::OnDisable();
  // Puts the keyboard away with the field; onEndEdit is not called.
  ReleaseFocus();
}

void InputField::Draw(UiPainter& painter, const UiNode& node, const Color& tint) const {
  bool empty = text_.empty();
  const std::string& shown = empty ? placeholder : text_;
  const Color& base = empty ? placeholderColor : textColor;
  Color color{base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a * node.alpha};
  float pad = kPadding * node.scale;
  // A field narrower than its two paddings gets a text width of 0: at scale 1, a width of 20 would
  // otherwise give -4.
  UiScreenRect inner{node.rect.x + pad, node.rect.y, std::max(0.f, node.rect.width - 2 * pad),
                     node.rect.height};
  UiTextLayout::Options options{inner.size(), node.scale, alignment, false, 1.f};
  std::vector<TextRun> runs{TextRun{shown, color, static_cast<float>(fontSize), false}};
  UiTextBlock block = UiTextLayout::Layout(runs, painter.Metrics(), options);
  // Clips to the whole field, padding included. The PopClip at the end must be reached on every
  // path, so don't return in between.
  painter.PushClip(node.rect);
  for (const UiTextPiece& piece : block.pieces)
    painter.Text({std::round(inner.x + piece.position.x), std::round(inner.y + piece.position.y)}, piece.text,
                 piece.pixels, piece.bold, piece.color);
  // A caret after the text, blinking on real time.
  if (isFocused() && std::fmod(Time::realtimeSinceStartup(), 1.0) < 0.5) {
    float pixels = fontSize * node.scale;
    float height = painter.Metrics().LineHeight(pixels);
    float x = inner.x;
    // The caret goes after the laid-out text, but at the left padding while the placeholder shows.
    if (!empty && !block.pieces.empty()) x += block.pieces[0].position.x + block.size.x;
    float y = inner.y + (inner.height - height) * 0.5f;
    // Uses the text's colour even beside a placeholder, with the alpha of what is drawn so that it
    // fades with the field.
    painter.Quad({x + 1, y, std::max(1.f, 2 * node.scale), height}, "",
                 {textColor.r, textColor.g, textColor.b, color.a});
  }
  painter.PopClip();
}

}  // namespace tps
