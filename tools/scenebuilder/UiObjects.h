#pragma once
// Small makers for the UI objects of the game's screens: canvases, panels, labels, pictures, buttons
// with their bindings, sliders and fields. Positions are canvas units (1920x1080 reference, y up)
// from an anchor point of the parent.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Color.h"
#include "platform/core/World.h"
#include "platform/ui/UiTextLayout.h"

namespace tps {
class Button;
class Image;
class InputField;
class Label;
class Slider;
}  // namespace tps

namespace tps::build {

/// One call a widget makes: `operation` on `target`, with a literal argument ("" for the widget's
/// own value or none, `3`, `true`, `"\"text\""`).
struct Binding {
  GameObject* target;
  std::string operation;
  std::string argument;
};

/// Where a box sits: an anchor point of its parent (0..1 each way), the offset from it and its size.
struct Place {
  glm::vec2 anchor{0.5f, 0.5f};
  glm::vec2 position{0.f, 0.f};
  glm::vec2 size{100.f, 100.f};
};

namespace colors {
inline constexpr Color kBackdrop{0.06f, 0.07f, 0.09f, 1.f};
inline constexpr Color kPanel{0.12f, 0.14f, 0.18f, 0.94f};
inline constexpr Color kShade{0.f, 0.f, 0.f, 0.45f};
inline constexpr Color kAccent{0.95f, 0.62f, 0.12f, 1.f};
inline constexpr Color kButton{0.22f, 0.26f, 0.33f, 1.f};
inline constexpr Color kGood{0.2f, 0.62f, 0.3f, 1.f};
inline constexpr Color kBad{0.7f, 0.2f, 0.18f, 1.f};
inline constexpr Color kText{0.95f, 0.95f, 0.95f, 1.f};
inline constexpr Color kGold{1.f, 0.84f, 0.3f, 1.f};
}  // namespace colors

/// The notice every scene carries that asks to turn a phone held upright: a canvas over all others
/// whose panel shows only in portrait.
void BuildRotateNotice(World& world);
/// The scene's toast: a short message over everything at the bottom of the screen, hidden until told.
void BuildToast(World& world);
/// A root canvas scaling with the screen.
GameObject* CanvasObject(World& world, const std::string& name, int sortingOrder = 0,
                         GameObject* parent = nullptr);
/// A box at `place` inside `parent`.
GameObject* Box(World& world, GameObject* parent, const std::string& name, const Place& place);
/// Makes a box as wide as its parent (its ends follow the parent's sides on wider screens).
void StretchAcross(GameObject* box);
/// A box filling `parent`.
GameObject* Fill(World& world, GameObject* parent, const std::string& name);
/// A box filling `parent` with a coloured picture.
Image* Panel(World& world, GameObject* parent, const std::string& name, Color color,
             const std::string& sprite = "ui_white");
/// A screen of the menu: a full-size, inactive box.
GameObject* Screen(World& world, GameObject* parent, const std::string& name);
Label* Text(World& world, GameObject* parent, const std::string& name, const std::string& text,
            const Place& place, int fontSize = 36, TextAnchor alignment = TextAnchor::MiddleCenter);
Image* Picture(World& world, GameObject* parent, const std::string& name, const std::string& sprite,
               const Place& place, Color color = colors::kText);
/// A button with a rounded background, a caption (when not empty) and its bindings.
Button* ButtonAt(World& world, GameObject* parent, const std::string& name, const std::string& caption,
                 const Place& place, const std::vector<Binding>& bindings, Color color = colors::kButton);
/// Adds bindings to a button.
void Bind(Button* button, const std::vector<Binding>& bindings);
/// A horizontal slider from `minValue` to `maxValue` that passes its value to `bindings`.
Slider* SliderAt(World& world, GameObject* parent, const std::string& name, const Place& place,
                 float minValue, float maxValue, float value, const std::vector<Binding>& bindings);
/// A one-line text field that calls `onChange` on every edit.
InputField* FieldAt(World& world, GameObject* parent, const std::string& name, const Place& place,
                    int characterLimit, const std::vector<Binding>& onChange);

}  // namespace tps::build
