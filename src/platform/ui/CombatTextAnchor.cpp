/*
 * Runs one floating number from start to finish. Begin stores the target, text and style and
 * resets the age; LateUpdate then advances the age and refreshes the remembered world position,
 * and Draw projects that position and paints the text around it. Progress turns the age into 0..1,
 * and the rise, the pop and the fade are all read from it, so they stay in step.
 */
#include "platform/ui/CombatTextAnchor.h"

#include <algorithm>
#include <cmath>

#include "platform/reflect/Reflect.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/UiFontMetrics.h"
#include "platform/ui/UiNode.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/Utf8.h"

namespace tps {

TPS_REFLECT(CombatTextAnchor, UiBehaviour) {
  using S = CombatTextAnchor;
  type.Field("target", &S::target)
      .Field("type", &S::type)
      .Field("text", &S::text)
      .Field("offset", &S::offset)
      .Field("age", &S::age);
}

void CombatTextAnchor::Begin(GameObject* shown, CombatTextType kind, int number,
                             const CombatTextStyle& style) {
  target = shown;
  type = static_cast<int>(kind);
  text = std::string(style.prefix) + std::to_string(number);
  style_ = style;
  age = 0;
  if (shown) lastWorld_ = shown->transform.Position();
}

float CombatTextAnchor::Progress() const {
  // A lifetime of zero or less counts as finished, which also avoids dividing by zero.
  return style_.lifetime > 0 ? std::clamp(age / style_.lifetime, 0.f, 1.f) : 1.f;
}

void CombatTextAnchor::LateUpdate() {
  // Real time: a number finishes over a stopped screen instead of hanging on it.
  age += Time::unscaledDeltaTime();
  // Once the target is gone the last known position stays, so the number finishes where it was.
  if (GameObject* shown = target.Get()) lastWorld_ = shown->transform.Position();
  if (age >= style_.lifetime) gameObject().SetActive(false);
}

bool CombatTextAnchor::ScreenPoint(glm::vec2& point) const {
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  const glm::vec3 screen = camera->WorldToScreenPoint(lastWorld_ + offset);
  if (screen.z <= 0) return false;
  // Screen y grows downwards, so subtracting lifts the number: a rise of 70 at progress 0.5 puts
  // it 35 points higher.
  point = {screen.x, screen.y - style_.rise * Progress()};
  return true;
}

float CombatTextAnchor::CurrentSize() const {
  // A quick pop to `popScale` in the first fifth of its life, then back to its size.
  const float t = Progress();
  // The half sine wave is 0 at both ends, so the size doesn't jump: popScale 1.6 gives 1.6 at t =
  // 0.1 and 1 again at t = 0.2.
  const float pop = t < 0.2f ? 1 + (style_.popScale - 1) * std::sin(t / 0.2f * 3.14159265f) : 1.f;
  return style_.fontSize * pop;
}

float CombatTextAnchor::CurrentAlpha() const {
  const float t = Progress();
  // Opaque for the first 60% of its life, then a straight fade: t = 0.8 gives 0.5.
  return t < 0.6f ? 1.f : std::max(0.f, 1 - (t - 0.6f) / 0.4f);
}

void CombatTextAnchor::Draw(UiPainter& painter, const UiNode& node, const Color& tint) const {
  glm::vec2 at;
  if (text.empty() || !ScreenPoint(at)) return;
  const float pixels = CurrentSize() * node.canvasScale;
  const UiFontMetrics& metrics = painter.Metrics();
  float width = 0;
  // Utf8::Next moves i past the character it reads, so the loop has no step of its own.
  for (size_t i = 0; i < text.size();) width += metrics.Advance(Utf8::Next(text, i), pixels, style_.bold);
  Color c = style_.color;
  c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * node.alpha * CurrentAlpha()};
  if (c.a <= 0) return;
  const glm::vec2 topLeft{at.x - width * 0.5f, at.y - metrics.LineHeight(pixels) * 0.5f};
  // A dark copy a little down and right keeps the number readable on a bright sky.
  painter.Text(topLeft + glm::vec2(2, 2) * node.canvasScale, text, pixels, style_.bold,
               {0, 0, 0, c.a * 0.6f});
  painter.Text(topLeft, text, pixels, style_.bold, c);
}

}  // namespace tps
