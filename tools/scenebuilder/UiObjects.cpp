/*
 * Builds UI objects out of a few layered makers. Box and Fill create an object with a UiRect,
 * fixed or stretched, and the makers for panels, texts, pictures, buttons, sliders and fields add
 * their components on top of one of them. CanvasObject gives such trees their root, which the
 * rotate notice and the toast use for themselves. Widgets store their calls as three parallel
 * lists of targets, operations and arguments. Returned pointers let the caller adjust a widget
 * after it is built.
 */
#include "UiObjects.h"

#include "SceneBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/PortraitNotice.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toast.h"
#include "platform/ui/UiRect.h"

namespace tps::build {

GameObject* CanvasObject(World& world, const std::string& name, int sortingOrder, GameObject* parent) {
  GameObject* object = Object(world, name, parent);
  auto* canvas = object->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  // Laid out for 1920x1080 and kept whole on every shape from 4:3 to 21:9, clear of notches.
  canvas->scaleMode = Canvas::ScaleMode::Expand;
  canvas->useSafeArea = true;
  return object;
}

void StretchAcross(GameObject* box) {
  auto* rect = box->GetComponent<UiRect>();
  // With the anchors on the parent's left and right edges, the width comes from the parent, so the
  // fixed width from Box must go to zero or it would be added on top. The box must already have a
  // UiRect, and its vertical layout is left alone.
  rect->sizeDelta.x = 0.f;
  rect->anchorMin.x = 0.f;
  rect->anchorMax.x = 1.f;
}

void BuildRotateNotice(World& world) {
  GameObject* canvas = CanvasObject(world, "RotateNotice", 100);
  // Undoes what CanvasObject switched on, so the backdrop covers the whole screen, edges included.
  // Sorting order 100 puts it above the toast's 90.
  canvas->GetComponent<Canvas>()->useSafeArea = false;
  GameObject* notice = Fill(world, canvas, "Notice");
  Panel(world, notice, "Back", colors::kBackdrop);
  Picture(world, notice, "Icon", "icon_next", {{0.5f, 0.5f}, {0.f, 160.f}, {220.f, 220.f}}, colors::kAccent);
  Text(world, notice, "Text", "Turn your device sideways to play",
       {{0.5f, 0.5f}, {0.f, -60.f}, {1500.f, 120.f}}, 84);
  notice->SetActive(false);
  // The component sits on the canvas, which stays active, and not on the notice, which starts
  // hidden.
  canvas->AddComponent<PortraitNotice>()->notice = notice;
}

void BuildToast(World& world) {
  GameObject* canvas = CanvasObject(world, "Toast", 90);
  auto* toast = canvas->AddComponent<Toast>();
  GameObject* panel = Box(world, canvas, "Panel", {{0.5f, 0.f}, {0.f, 260.f}, {1200.f, 100.f}});
  // The plate ignores presses, so a toast does not block what lies beneath it.
  Panel(world, panel, "Back", colors::kPanel, "ui_pill")->raycastTarget = false;
  toast->label = Text(world, panel, "Text", "", {{0.5f, 0.5f}, {}, {1140.f, 90.f}}, 36);
  toast->panel = panel;
  panel->SetActive(false);
}

GameObject* Box(World& world, GameObject* parent, const std::string& name, const Place& place) {
  GameObject* object = Object(world, name, parent);
  // For example, the toast's anchor {0.5, 0} with position {0, 260} lies 260 units above the
  // middle of the parent's bottom edge.
  object->AddComponent<UiRect>()->SetFixed(place.anchor, place.position, place.size);
  return object;
}

GameObject* Fill(World& world, GameObject* parent, const std::string& name) {
  GameObject* object = Object(world, name, parent);
  object->AddComponent<UiRect>()->SetStretched();
  return object;
}

Image* Panel(World& world, GameObject* parent, const std::string& name, Color color,
             const std::string& sprite) {
  // The image goes on a new child, so the parent can hold further children beside it.
  auto* image = Fill(world, parent, name)->AddComponent<Image>();
  image->sprite = {sprite};
  image->color = color;
  // Shaped panels keep their corners whatever their size.
  if (sprite != "ui_white") image->type = Image::ImageType::Sliced;
  return image;
}

GameObject* Screen(World& world, GameObject* parent, const std::string& name) {
  GameObject* screen = Fill(world, parent, name);
  screen->SetActive(false);
  return screen;
}

Label* Text(World& world, GameObject* parent, const std::string& name, const std::string& text,
            const Place& place, int fontSize, TextAnchor alignment) {
  auto* label = Box(world, parent, name, place)->AddComponent<Label>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = alignment;
  // Colour is no parameter; a caller wanting another sets it on the returned label.
  label->color = colors::kText;
  return label;
}

Image* Picture(World& world, GameObject* parent, const std::string& name, const std::string& sprite,
               const Place& place, Color color) {
  auto* image = Box(world, parent, name, place)->AddComponent<Image>();
  image->sprite = {sprite};
  image->color = color;
  // The sprite keeps its proportions, so the place's size is the room it may fill, not always the
  // drawn size.
  image->preserveAspect = true;
  return image;
}

void Bind(Button* button, const std::vector<Binding>& bindings) {
  for (const Binding& binding : bindings) {
    // The three lists must grow together, since one index across them describes one call. Calling
    // this again appends and keeps duplicates.
    button->onClickTargets.push_back(binding.target);
    button->onClickOperations.push_back(binding.operation);
    button->onClickArguments.push_back(binding.argument);
  }
}

Button* ButtonAt(World& world, GameObject* parent, const std::string& name, const std::string& caption,
                 const Place& place, const std::vector<Binding>& bindings, Color color) {
  GameObject* object = Box(world, parent, name, place);
  auto* image = object->AddComponent<Image>();
  image->sprite = {"ui_rounded"};
  image->type = Image::ImageType::Sliced;
  image->color = color;
  auto* button = object->AddComponent<Button>();
  button->targetGraphic = image;
  if (!caption.empty()) {
    auto* label = Fill(world, object, "Caption")->AddComponent<Label>();
    label->text = caption;
    // The caption follows the button's height up to a cap, with fractions dropped: height 50 gives
    // 22.5, so 22, while height 100 gives 45, held to 44.
    label->fontSize = static_cast<int>(std::min(place.size.y * 0.45f, 44.f));
    label->alignment = TextAnchor::MiddleCenter;
    label->fontStyle = Label::FontStyle::Bold;
    label->color = colors::kText;
  }
  Bind(button, bindings);
  return button;
}

Slider* SliderAt(World& world, GameObject* parent, const std::string& name, const Place& place,
                 float minValue, float maxValue, float value, const std::vector<Binding>& bindings) {
  auto* slider = Box(world, parent, name, place)->AddComponent<Slider>();
  slider->minValue = minValue;
  slider->maxValue = maxValue;
  // The bindings are attached only afterwards, so setting the starting value cannot run them.
  slider->SetValueWithoutNotify(value);
  for (const Binding& binding : bindings) {
    slider->onValueChangedTargets.push_back(binding.target);
    slider->onValueChangedOperations.push_back(binding.operation);
    slider->onValueChangedArguments.push_back(binding.argument);
  }
  return slider;
}

InputField* FieldAt(World& world, GameObject* parent, const std::string& name, const Place& place,
                    int characterLimit, const std::vector<Binding>& onChange) {
  GameObject* object = Box(world, parent, name, place);
  // Background and input share one object, so the whole box is the field.
  auto* background = object->AddComponent<Image>();
  background->sprite = {"ui_rounded"};
  background->type = Image::ImageType::Sliced;
  auto* field = object->AddComponent<InputField>();
  field->characterLimit = characterLimit;
  field->fontSize = 36;
  field->placeholder = "Enter your name";
  for (const Binding& binding : onChange) {
    field->onValueChangedTargets.push_back(binding.target);
    field->onValueChangedOperations.push_back(binding.operation);
    field->onValueChangedArguments.push_back(binding.argument);
  }
  return field;
}

}  // namespace tps::build
