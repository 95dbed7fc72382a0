/*
 * Draws a slanted band of light that sweeps across a node's rectangle, pauses, and starts again.
 * Update turns real elapsed time into progress_, and Draw places the band from it, cuts the band
 * to the node's rounded outline and paints what is left as a fan. A negative progress_ marks the
 * pause, in which nothing is drawn.
 */
#include "platform/ui/ButtonShine.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"
#include "platform/ui/UiNode.h"
#include "platform/ui/UiPainter.h"

namespace tps {
namespace {

// The rounded rectangle as a convex outline, clockwise on the screen.
std::vector<glm::vec2> RoundedOutline(const UiScreenRect& r, float radius) {
  // At most half the shorter side, so corner arcs never overlap: a 100 by 40 rectangle with radius
  // 30 gets 20.
  radius = std::min({radius, r.width * 0.5f, r.height * 0.5f});
  const glm::vec2 centres[4] = {{r.x + r.width - radius, r.y + radius},
                                {r.x + r.width - radius, r.y + r.height - radius},
                                {r.x + radius, r.y + r.height - radius},
                                {r.x + radius, r.y + radius}};
  // Seven points for each rounded corner, 28 in all; with radius 0 each corner is a single point,
  // and the angle below skips the division by steps.
  const int steps = radius > 0 ? 6 : 0;
  std::vector<glm::vec2> outline;
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= steps; ++i) {
      float angle = (-90.f + 90.f * corner + (steps ? 90.f * i / steps : 0.f)) * 3.14159265f / 180.f;
      outline.push_back(centres[corner] + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
  }
  return outline;
}

// Cuts a convex polygon to a convex outline, one edge at a time; corners keep interpolated uvs.
std::vector<UiVertex> ClipTo(std::vector<UiVertex> polygon, const std::vector<glm::vec2>& outline) {
  for (size_t e = 0; e < outline.size() && !polygon.empty(); ++e) {
    glm::vec2 a = outline[e], b = outline[(e + 1) % outline.size()];
    // With y growing downwards and a clockwise outline, points inside the edge give a positive
    // value. An edge of zero length gives 0 for every point and so cuts nothing.
    auto side = [&](glm::vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    std::vector<UiVertex> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const UiVertex& p = polygon[i];
      const UiVertex& q = polygon[(i + 1) % polygon.size()];
      float sp = side(p.position), sq = side(q.position);
      if (sp >= 0) kept.push_back(p);
      if ((sp >= 0) != (sq >= 0)) {
        // The signs differ here, so the divisor is never 0. With sp = 3 and sq = -1, t is 0.75:
        // the crossing lies three quarters of the way from p to q.
        float t = sp / (sp - sq);
        kept.push_back({p.position + (q.position - p.position) * t, p.uv + (q.uv - p.uv) * t});
      }
    }
    polygon = std::move(kept);
  }
  return polygon;
}

}  // namespace

TPS_REFLECT(ButtonShine, UiBehaviour) {
  type.Field("shineColor", &ButtonShine::shineColor);
  type.Field("shineWidth", &ButtonShine::shineWidth);
  type.Field("slant", &ButtonShine::slant);
  type.Field("cornerRadius", &ButtonShine::cornerRadius);
  type.Field("duration", &ButtonShine::duration);
  type.Field("delay", &ButtonShine::delay);
  type.Property("progress", &ButtonShine::progress);
  type.Operation("Restart", &ButtonShine::Restart);
}

void ButtonShine::Update() {
  // The floor keeps both the fmod and the division below away from 0.
  float pass = std::max(duration, 0.01f);
  double cycle = pass + std::max(delay, 0.f);
  elapsed_ = std::fmod(elapsed_ + Time::unscaledDeltaTime(), cycle);
  // With duration 1 and delay 2 the cycle is 3 s: at 0.5 s progress is 0.5, at 1.5 s it is -1
  // until the cycle wraps.
  progress_ = elapsed_ < pass ? static_cast<float>(elapsed_ / pass) : -1.f;
}

void ButtonShine::Draw(UiPainter& painter, const UiNode& node, const Color& tint) const {
  if (progress_ < 0) return;
  const UiScreenRect& r = node.rect;
  float band = r.width * std::clamp(shineWidth, 0.01f, 1.f);
  // How far the top edge sits to the right of the bottom edge. With r.x 0, width 100, band 20 and
  // lean 10, x runs from -30 to 120.
  float lean = r.height * slant;
  // The band starts fully left of the object and ends fully right of it.
  float x = r.x - band - lean + (r.width + 2 * band + lean) * progress_;
  UiVertex quad[4] = {{{x + lean, r.y}, {0, 0}},
                      {{x + lean + band, r.y}, {1, 0}},
                      {{x + band, r.y + r.height}, {1, 1}},
                      {{x, r.y + r.height}, {0, 1}}};
  Color c{shineColor.r * tint.r, shineColor.g * tint.g, shineColor.b * tint.b,
          shineColor.a * tint.a * node.alpha};
  const char* sprite = painter.Sprite("ui_shine") ? "ui_shine" : "";
  std::vector<UiVertex> inside =
      ClipTo({quad, quad + 4}, RoundedOutline(r, std::max(0.f, cornerRadius) * node.scale));
  // Cutting a convex shape to a convex outline leaves it convex, so a fan covers it exactly.
  painter.Fan(inside.data(), static_cast<int>(inside.size()), sprite, c);
}

}  // namespace tps
