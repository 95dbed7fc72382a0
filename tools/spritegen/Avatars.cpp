// Player portraits: a round badge with a soldier's head and shoulders, each with its own headgear,
// skin tone, uniform and badge colour.

#include "Catalogue.h"

namespace spritegen {
namespace {

// Registers twelve avatar pictures, each painted by Paint from one row of kPortraits. Paint works
// from back to front, later fills covering earlier ones: badge, uniform, neck, hair or hood behind
// the head, face, headgear, then the rim. Coordinates are pixels in a 128 by 128 picture with y
// growing downwards. The headgear is placed to fit the head ellipse centred on (64, 62), so moving
// the head means moving the headgear too.
constexpr int kSize = 128;

// Paint has a case for each value; a value without one would show a bare head.
enum class Headgear {
  Helmet,
  Beret,
  Cap,
  ShortHair,
  Bandana,
  Mohawk,
  Hood,
  Mask,
  Goggles,
  LongHair,
  Beard,
  Headset
};

struct Portrait {
  Headgear gear;
  // Colours as 0xRRGGBB. What gear1 and gear2 colour depends on the gear: cloth and pin for the
  // beret, beard and hair for the beard.
  unsigned badge, skin, uniform, gear1, gear2;
};

const Portrait kPortraits[] = {
    {Headgear::Helmet, 0x3B6E8F, 0xE0B08A, 0x4B5320, 0x5A6B3A, 0x2F3A1E},
    {Headgear::Beret, 0x8F3B3B, 0xC68642, 0x2E3B4E, 0x9B1B30, 0xFFD34E},
    {Headgear::Cap, 0x3B8F5A, 0xF1C27D, 0x6B4E2E, 0x222831, 0x393E46},
    {Headgear::ShortHair, 0x6A3B8F, 0x8D5524, 0x1F4E5F, 0x1A1A1A, 0x1A1A1A},
    {Headgear::Bandana, 0x8F7A3B, 0xE0AC69, 0x5C5C5C, 0xC0392B, 0x7B241C},
    {Headgear::Mohawk, 0x2E2E2E, 0xFFDBAC, 0x7D3C98, 0x27AE60, 0x1E8449},
    {Headgear::Hood, 0x4E6A8F, 0xC68642, 0x333333, 0x444444, 0x2A2A2A},
    {Headgear::Mask, 0x8F4E2E, 0xE0B08A, 0x2C3E50, 0x1C1C1C, 0xECF0F1},
    {Headgear::Goggles, 0x2E8F8A, 0xF1C27D, 0x6E7F3A, 0x7F8C5A, 0xF39C12},
    {Headgear::LongHair, 0xB0476E, 0xFFDBAC, 0x283593, 0x6D4C41, 0x4E342E},
    {Headgear::Beard, 0x55708F, 0xA0522D, 0x3E2723, 0x212121, 0x212121},
    {Headgear::Headset, 0x8F8F3B, 0xE0AC69, 0x1B5E20, 0x263238, 0xB0BEC5},
};

void Paint(Raster& r, const Portrait& p) {
  glm::vec2 c{64, 64};
  Shape badge = Shape::Circle(c, 60);
  // The gradient runs from the badge's top (64 - 60 = 4) to its bottom (124). The brightest
  // channel in the table, 0xB0 or 176, becomes 220 at 1.25, so no badge colour clips.
  r.FillGradient(badge, Hex(p.badge) * glm::vec4(1.25f, 1.25f, 1.25f, 1),
                 Hex(p.badge) * glm::vec4(0.7f, 0.7f, 0.7f, 1), {64, 4}, {64, 124});
  // Shoulders and neck are cut to the badge.
  r.Fill(Shape::Ellipse({64, 128}, {46, 34}) & badge, Hex(p.uniform));
  r.Fill(Shape::Polygon({{54, 100}, {64, 118}, {74, 100}}) & badge,
         Hex(p.uniform) * glm::vec4(0.7f, 0.7f, 0.7f, 1));
  r.Fill(Shape::Rect(56, 80, 72, 100, 4), Hex(p.skin) * glm::vec4(0.85f, 0.85f, 0.85f, 1));
  Shape head = Shape::Ellipse({64, 62}, {22, 26});
  glm::vec4 g1 = Hex(p.gear1), g2 = Hex(p.gear2), skin = Hex(p.skin);

  // These parts hang behind the face, so they go before the head fill; the parts in front of it
  // follow in the switch.
  if (p.gear == Headgear::LongHair) r.Fill(Shape::Ellipse({64, 66}, {28, 32}), g1);
  if (p.gear == Headgear::Hood) r.Fill(Shape::Ellipse({64, 62}, {30, 34}), g1);
  r.Fill(head, skin);
  r.Fill(Shape::Circle({42, 64}, 5) | Shape::Circle({86, 64}, 5), skin * glm::vec4(0.9f, 0.9f, 0.9f, 1));

  // The cap above the goggles ends at y 52 and their frame starts at 56, so brows at 53 to 54
  // would show in the gap.
  bool eyesCovered = p.gear == Headgear::Goggles;
  if (!eyesCovered) {
    r.Fill(Shape::Circle({55, 62}, 3.2f) | Shape::Circle({73, 62}, 3.2f), Hex(0x1A1A1A));
    r.Fill(Shape::Capsule({51, 54}, {59, 53}, 1.6f) | Shape::Capsule({69, 53}, {77, 54}, 1.6f),
           Hex(0x2A1A10));
  }
  r.Fill(Shape::Capsule({58, 76}, {70, 76}, 1.6f), Hex(0x7A3B2E));

  // A dome 3 pixels wider than the head on each side (25 against 22); the cases that use it cut it
  // off at different heights to set the hairline.
  Shape top = Shape::Rect(30, 20, 98, 56) & Shape::Ellipse({64, 58}, {25, 30});
  switch (p.gear) {
    case Headgear::Helmet:
      r.Fill(Shape::Ellipse({64, 50}, {28, 24}) & Shape::Rect(20, 20, 108, 54), g1);
      r.Fill(Shape::Rect(34, 50, 94, 56, 3), g2);
      break;
    case Headgear::Beret:
      r.Fill(Shape::Ellipse({60, 40}, {30, 12}), g1);
      r.Fill(Shape::Circle({80, 40}, 4), g2);
      break;
    case Headgear::Cap:
      r.Fill(Shape::Ellipse({64, 44}, {25, 16}) & Shape::Rect(30, 20, 98, 46), g1);
      r.Fill(Shape::Ellipse({82, 46}, {22, 5}), g2);
      break;
    case Headgear::ShortHair:
      r.Fill(top & Shape::Rect(30, 20, 98, 48), g1);
      break;
    case Headgear::Bandana:
      r.Fill(top & Shape::Rect(30, 20, 98, 50), g1);
      r.Fill(Shape::Polygon({{86, 44}, {102, 38}, {100, 52}}), g2);
      break;
    case Headgear::Mohawk:
      r.Fill(Shape::Polygon({{56, 48}, {58, 22}, {64, 28}, {68, 20}, {72, 48}}), g1);
      break;
    case Headgear::Hood:
      r.Fill(Shape::Ellipse({64, 40}, {26, 14}) & Shape::Rect(30, 20, 98, 44), g1);
      r.Stroke(Shape::Ellipse({64, 62}, {24, 28}), 3, g2);
      break;
    case Headgear::Mask:
      // The slot from y 56 to 68 leaves the eyes at 62 visible, while the brows and mouth drawn
      // earlier are covered.
      r.Fill((Shape::Ellipse({64, 62}, {23, 27}) - Shape::Rect(44, 56, 84, 68, 5)), g1);
      break;
    case Headgear::Goggles:
      r.Fill(Shape::Ellipse({64, 48}, {27, 22}) & Shape::Rect(20, 20, 108, 52), g1);
      r.Fill(Shape::Rect(40, 56, 88, 68, 6), g2);
      r.Fill(Shape::Rect(44, 58, 62, 66, 4) | Shape::Rect(66, 58, 84, 66, 4), Hex(0x3A2A10, 0.8f));
      break;
    case Headgear::LongHair:
      r.Fill(top & Shape::Rect(30, 20, 98, 46), g1);
      break;
    case Headgear::Beard:
      r.Fill(Shape::Ellipse({64, 80}, {20, 12}) - Shape::Capsule({58, 76}, {70, 76}, 3), g1);
      r.Fill(top & Shape::Rect(30, 20, 98, 42), g2);
      break;
    case Headgear::Headset:
      r.Fill(top & Shape::Rect(30, 20, 98, 46), g1);
      r.Stroke(Shape::Ellipse({64, 58}, {26, 28}) & Shape::Rect(20, 20, 108, 60), 4, g2);
      r.Fill(Shape::Rect(34, 54, 44, 72, 3) | Shape::Rect(84, 54, 94, 72, 3), g2);
      r.Fill(Shape::Capsule({40, 72}, {54, 80}, 1.6f), g2);
      break;
  }
  // Last, so it also covers the edge where the shoulders are cut.
  r.Stroke(badge, 3, Hex(0xFFFFFF, 0.85f));
}

}  // namespace

void AddAvatars(Catalogue& catalogue) {
  int i = 0;
  for (const Portrait& p : kPortraits) {
    // Numbers follow table order, avatar_00 to avatar_11, so inserting a row in the middle renames
    // the ones after it.
    catalogue.Add(
        {Numbered("avatar_", i++), "avatar", kSize, kSize, {0, 0, 0, 0}, [p](Raster& r) { Paint(r, p); }});
  }
}

}  // namespace spritegen
