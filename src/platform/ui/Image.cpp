/*
 * Draws a sprite or a plain colour into the node's rectangle, whole, in nine slices or partly
 * filled. Draw settles the colour, the sprite and the aspect, then hands over to one of the paths.
 * Straight fills cut the rectangle and its texture coordinates alike; radial fills have Sweep
 * build an outline in a unit square with y up, using Exit for its end points, and DrawFilled maps
 * that to the screen. An unknown sprite name gives a warning and the shape is drawn without a
 * sprite.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/reflect/Reflect.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/UiNode.h"
#include "platform/ui/UiPainter.h"

namespace tps {
namespace {

constexpr float kDegrees = 3.14159265358979f / 180.f;

// Where a ray from `c` (inside the unit square) at `degrees` leaves the square.
glm::vec2 Exit(glm::vec2 c, float degrees) {
  glm::vec2 d{std::cos(degrees * kDegrees), std::sin(degrees * kDegrees)};
  // Longer than any path inside the unit square, whose diagonal is about 1.41, so a real edge
  // replaces it.
  float t = 4;
  for (int axis = 0; axis < 2; ++axis) {
    // A ray parallel to this axis's edges never reaches them, and dividing by its step would blow
    // up.
    if (std::abs(d[axis]) < 1e-6f) continue;
    float edge = d[axis] > 0 ? 1.f : 0.f;
    float candidate = (edge - c[axis]) / d[axis];
    // The small tolerance keeps a centre lying on an edge from missing that edge through rounding.
    // From (0.5, 0.5) at 0 degrees the nearest hit is t = 0.5, giving (1, 0.5).
    if (candidate >= -1e-6f) t = std::min(t, std::max(candidate, 0.f));
  }
  return glm::clamp(c + d * t, 0.f, 1.f);
}

// The swept part of the unit square (y up): the centre, then the edge from `start` over `sweep` degrees
// (negative clockwise), through every corner on the way.
std::vector<glm::vec2> Sweep(glm::vec2 c, float start, float sweep) {
  std::vector<glm::vec2> points{c, Exit(c, start)};
  struct Corner {
    float along;
    glm::vec2 at;
  };
  std::vector<Corner> corners;
  const glm::vec2 square[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  float direction = sweep < 0 ? -1.f : 1.f;
  for (glm::vec2 corner : square) {
    // A corner that is the centre itself has no direction, and the outline already starts with it.
    if (glm::length(corner - c) < 1e-5f) continue;
    float angle = std::atan2(corner.y - c.y, corner.x - c.x) / kDegrees;
    // Degrees from the start to the corner, measured the way the sweep runs; adding 720 keeps the
    // value positive before fmod. From the middle with start 90 and a clockwise sweep, corner (1,
    // 1) at 45 degrees gives 765, so 45.
    float along = std::fmod(direction * (angle - start) + 720.f, 360.f);
    // Corners at either end of the sweep are left out, because Exit already supplies those points.
    if (along > 1e-4f && along < std::abs(sweep) - 1e-4f) corners.push_back({along, corner});
  }
  // The corners were found in the square's order; the outline needs them in the order the sweep
  // meets them.
  std::sort(corners.begin(), corners.end(),
            [](const Corner& a, const Corner& b) { return a.along < b.along; });
  for (const Corner& corner : corners) points.push_back(corner.at);
  points.push_back(Exit(c, start + sweep));
  return points;
}

}  // namespace

TPS_REFLECT(Image, UiGraphic) {
  type.Field("sprite", &Image::sprite);
  type.Field("overrideSprite", &Image::overrideSprite);
  type.Field("type", &Image::type);
  type.Field("fillMethod", &Image::fillMethod);
  type.Field("fillOrigin", &Image::fillOrigin);
  type.Field("fillAmount", &Image::fillAmount);
  type.Field("fillClockwise", &Image::fillClockwise);
  type.Field("preserveAspect", &Image::preserveAspect);
}

void Image::Draw(UiPainter& painter, const UiNode& node, const Color& tint) const {
  Color c = DrawColor(node, tint);
  if (c.a <= 0) return;
  const std::string& name = activeSprite().name;
  const SpriteInfo* info = name.empty() ? nullptr : painter.Sprite(name);
  if (!name.empty() && !info) SpriteRegistry::WarnUnknown(name, Describe());
  UiScreenRect rect = node.rect;
  if (preserveAspect && info && info->width > 0 && info->height > 0) {
    float aspect = static_cast<float>(info->width) / info->height;
    // The largest box of the sprite's shape that fits, centred below. A 200 by 100 sprite in a 100
    // by 100 box has aspect 2, so it becomes 100 by 50 and moves down by 25.
    float w = std::min(rect.width, rect.height * aspect), h = w / aspect;
    rect = {rect.x + (rect.width - w) * 0.5f, rect.y + (rect.height - h) * 0.5f, w, h};
  }
  std::string_view shown = info ? std::string_view(name) : std::string_view();
  if (type == ImageType::Filled) {
    DrawFilled(painter, rect, c);
  } else if (type == ImageType::Sliced && info && info->HasBorder()) {
    DrawSliced(painter, rect, node.scale, c);
  } else if (std::abs(node.roll) > 1e-3f) {
    painter.TurnedQuad(rect, node.roll, shown, c);
  } else {
    painter.Quad(rect, shown, c);
  }
}

void Image::DrawSliced(UiPainter& painter, const UiScreenRect& rect, float scale, const Color& color) const {
  // Dereferenced without a check: Draw comes here only after finding the sprite and its border.
  const SpriteInfo& info = *painter.Sprite(activeSprite().name);
  // Borders are in sprite pixels, one canvas unit each; they shrink together when the box is smaller.
  float l = info.border[0] * scale, b = info.border[1] * scale, r = info.border[2] * scale,
        t = info.border[3] * scale;
  float fitX = l + r > rect.width ? rect.width / (l + r) : 1.f,
        fitY = b + t > rect.height ? rect.height / (b + t) : 1.f;
  // Borders of 20 and 20 in a box 20 wide get a factor of 0.5, so each is 10 and the middle column
  // has no width.
  l *= fitX, r *= fitX, b *= fitY, t *= fitY;
  const float xs[4] = {rect.x, rect.x + l, rect.x + rect.width - r, rect.x + rect.width};
  const float ys[4] = {rect.y, rect.y + t, rect.y + rect.height - b, rect.y + rect.height};
  float w = static_cast<float>(info.width), h = static_cast<float>(info.height);
  // Texture cuts use the unscaled borders, so a shrunken corner still shows its whole piece of the
  // sprite: a border of 16 on a width of 64 cuts at 0.25.
  const float us[4] = {0, info.border[0] / w, 1 - info.border[2] / w, 1};
  // The border order is left, bottom, right, top, and v runs from the top, so the first cut uses
  // entry 3.
  const float vs[4] = {0, info.border[3] / h, 1 - info.border[1] / h, 1};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      painter.Quad({xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]}, info.name, color,
                   {us[col], vs[row]}, {us[col + 1], vs[row + 1]});
}

void Image::DrawFilled(UiPainter& painter, const UiScreenRect& rect, const Color& color) const {
  // A fill that isn't a finite number counts as empty and draws nothing.
  float amount = std::isfinite(fillAmount) ? std::clamp(fillAmount, 0.f, 1.f) : 0.f;
  if (amount <= 0) return;
  const std::string& name = activeSprite().name;
  std::string_view shown = painter.Sprite(name) ? std::string_view(name) : std::string_view();
  // Keeps the origin a valid index into the four-entry tables below.
  int origin = std::clamp(fillOrigin, 0, 3);
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    bool horizontal = fillMethod == FillMethod::Horizontal;
    // Normalised part of the box (y up) that shows.
    float from = origin % 2 == 0 ? 0.f : 1.f - amount, to = from + amount;
    glm::vec2 uvMin{0, 0}, uvMax{1, 1};
    UiScreenRect part = rect;
    if (horizontal) {
      part.x = rect.x + rect.width * from;
      part.width = rect.width * amount;
      uvMin.x = from, uvMax.x = to;
    } else {
      // The fill is measured upwards but the screen runs downwards, hence 1 - to. Origin 0 with
      // amount 0.25 shows the bottom quarter, with v from 0.75 to 1.
      part.y = rect.y + rect.height * (1 - to);
      part.height = rect.height * amount;
      uvMin.y = 1 - to, uvMax.y = 1 - from;
    }
    painter.Quad(part, shown, color, uvMin, uvMax);
    return;
  }
  glm::vec2 centre{0.5f, 0.5f};
  float start = 0, total = 360;
  if (fillMethod == FillMethod::Radial90) {
    // Centre and start angle are paired by origin and describe a clockwise fill. Origin 0 turns
    // about the bottom left corner, from 90 degrees (up) towards 0 (right).
    const glm::vec2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const float starts[4] = {90, 0, -90, 180};
    centre = centres[origin], start = starts[origin], total = 90;
  } else if (fillMethod == FillMethod::Radial180) {
    const glm::vec2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    const float starts[4] = {180, 90, 0, -90};
    centre = centres[origin], start = starts[origin], total = 180;
  } else {
    const float starts[4] = {-90, 0, 90, 180};
    start = starts[origin];
  }
  // Clockwise runs from the start; counter-clockwise mirrors it (for 90 and 180, from the other end).
  float sweep = fillClockwise ? -amount * total : amount * total;
  // Origin 0 of Radial90 then starts at 0 instead of 90, and amount 0.5 sweeps up to 45. A full
  // circle has no other end, so its start stays.
  if (!fillClockwise && total < 360) start -= total;
  std::vector<UiVertex> fan;
  // Both the position and v are flipped here, as the outline has y up. The centre comes first, as
  // the point the fan's triangles share.
  for (glm::vec2 p : Sweep(centre, start, sweep))
    fan.push_back({{rect.x + p.x * rect.width, rect.y + (1 - p.y) * rect.height}, {p.x, 1 - p.y}});
  painter.Fan(fan.data(), static_cast<int>(fan.size()), shown, color);
}

}  // namespace tps
