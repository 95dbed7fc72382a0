// Forty made-up national flags from a few classic layouts (bands, crosses, discs, stars, triangles),
// each layout in two colourings, most with an emblem so no two read alike.

#include "Catalogue.h"

namespace spritegen {
namespace {

// Builds the flags by pairing twenty layout functions with rows of palette colours. AddFlags walks
// the layouts twice, picks a colouring row for each flag, turns its indices into a Colours value
// and stores a painter that later calls the layout and adds a thin edge. The layouts share one
// canvas of 120 by 80 pixels with y growing downwards and paint from back to front, so the order
// of overlapping fills matters.
constexpr int kW = 120, kH = 80;

// kColourings refers to these by position, so new colours belong at the end.
const unsigned kPalette[] = {
    0xC8102E,  // red
    0xFFFFFF,  // white
    0x0033A0,  // blue
    0x007A3D,  // green
    0xFFCD00,  // yellow
    0x111111,  // black
    0xF07C00,  // orange
    0x5BB4E5,  // sky
    0x7A1F2B,  // maroon
    0x5B2C83,  // purple
    0x00857C,  // teal
    0x1B2A5C,  // navy
};

// Colourings: field, second, third, emblem (indices into the palette).
const int kColourings[][4] = {
    {3, 1, 0, 4}, {2, 4, 0, 1},  {8, 1, 11, 4}, {10, 4, 5, 1}, {0, 5, 3, 4}, {11, 1, 6, 4}, {9, 4, 1, 0},
    {7, 1, 3, 0}, {6, 1, 10, 5}, {5, 4, 0, 1},  {3, 4, 8, 1},  {2, 1, 6, 4}, {0, 4, 11, 1}, {10, 1, 9, 4},
    {4, 3, 5, 0}, {1, 8, 7, 4},  {11, 0, 4, 1}, {8, 4, 3, 1},  {7, 5, 4, 0}, {9, 1, 3, 4},
};

// The field, second, third and emblem colours of one flag, in that order. Not every layout uses
// all four: NordicCross has no emblem and Disc does not read c.
struct Colours {
  glm::vec4 a, b, c, e;
};

Shape Whole() {
  return Shape::Rect(0, 0, kW, kH);
}
Shape Star(glm::vec2 at, float r) {
  return Shape::Star(at, r, r * 0.42f, 5);
}

void HorizontalBands(Raster& r, const Colours& k) {
  // Thirds are taken in float for equal bands of 26.67 rows; whole numbers would give 26, 27 and
  // 27.
  r.Fill(Shape::Rect(0, 0, kW, kH / 3.f), k.a);
  r.Fill(Shape::Rect(0, kH / 3.f, kW, 2 * kH / 3.f), k.b);
  r.Fill(Shape::Rect(0, 2 * kH / 3.f, kW, kH), k.c);
  r.Fill(Star({kW / 2.f, kH / 2.f}, 11), k.e);
}

void VerticalBands(Raster& r, const Colours& k) {
  r.Fill(Shape::Rect(0, 0, kW / 3.f, kH), k.a);
  r.Fill(Shape::Rect(kW / 3.f, 0, 2 * kW / 3.f, kH), k.b);
  r.Fill(Shape::Rect(2 * kW / 3.f, 0, kW, kH), k.c);
  r.Fill(Shape::Circle({kW / 2.f, kH / 2.f}, 10), k.e);
  // Painting the middle band's colour over the disc leaves a ring 4 pixels wide.
  r.Fill(Shape::Circle({kW / 2.f, kH / 2.f}, 6), k.b);
}

void TwoBands(Raster& r, const Colours& k) {
  r.Fill(Shape::Rect(0, 0, kW, kH / 2.f), k.a);
  r.Fill(Shape::Rect(0, kH / 2.f, kW, kH), k.b);
  r.Fill(Shape::Regular({kW * 0.22f, kH * 0.5f}, 13, 6, 0), k.e);
}

void NordicCross(Raster& r, const Colours& k) {
  r.Fill(Whole(), k.a);
  r.Fill(Shape::Rect(30, 0, 48, kH) | Shape::Rect(0, 31, kW, 49), k.b);
  // Inset by 5 pixels on both sides of each arm (35 to 43 inside 30 to 48), so b frames c.
  r.Fill(Shape::Rect(35, 0, 43, kH) | Shape::Rect(0, 36, kW, 44), k.c);
}

void CentredCross(Raster& r, const Colours& k) {
  r.Fill(Whole(), k.a);
  r.Fill(Shape::Rect(52, 14, 68, 66) | Shape::Rect(34, 32, 86, 48), k.b);
  r.Fill(Shape::Circle({60, 40}, 5), k.e);
}

void Diagonal(Raster& r, const Colours& k) {
  r.Fill(Shape::Polygon({{0, 0}, {kW, 0}, {0, kH}}), k.a);
  r.Fill(Shape::Polygon({{kW, 0}, {kW, kH}, {0, kH}}), k.b);
  // Covers the seam between the triangles. Its ends lie outside the picture, so the capsule's
  // round caps do not show at the corners.
  r.Fill(Shape::Capsule({-10, kH + 7}, {kW + 10, -7}, 7), k.c);
  r.Fill(Star({24, 20}, 10), k.e);
}

void Disc(Raster& r, const Colours& k) {
  r.Fill(Whole(), k.a);
  r.Fill(Shape::Circle({52, 40}, 22), k.b);
  r.Fill(Shape::Ring({52, 40}, 27, 3), k.e);
}

void HoistTriangle(Raster& r, const Colours& k) {
  r.Fill(Shape::Rect(0, 0, kW, kH / 2.f), k.a);
  r.Fill(Shape::Rect(0, kH / 2.f, kW, kH), k.b);
  r.Fill(Shape::Polygon({{0, 0}, {54, 40}, {0, kH}}), k.c);
  r.Fill(Star({17, 40}, 10), k.e);
}

void CantonStar(Raster& r, const Colours& k) {
  for (int i = 0; i < 7; ++i) r.Fill(Shape::Rect(0, i * kH / 7.f, kW, (i + 1) * kH / 7.f), i % 2 ? k.b : k.a);
  // 46 rows cover four of the seven stripes, which end at 4 * 80 / 7 = 45.7.
  r.Fill(Shape::Rect(0, 0, 50, 46), k.c);
  r.Fill(Star({25, 23}, 15), k.e);
}

void Saltire(Raster& r, const Colours& k) {
  r.Fill(Whole(), k.a);
  r.Fill(Shape::Capsule({0, 0}, {kW, kH}, 8) | Shape::Capsule({kW, 0}, {0, kH}, 8), k.b);
  r.Fill(Shape::Regular({60, 40}, 10, 4, 0), k.e);
}

void Chevron(Raster& r, const Colours& k) {
  r.Fill(Whole(), k.a);
  r.Fill(Shape::Polygon({{0, 0}, {26, 0}, {70, 40}, {26, kH}, {0, kH}, {44, 40}}), k.b);
  r.Fill(Shape::Circle({92, 40}, 9), k.e);
}

void FiveStripes(Raster& r, const Colours& k) {
  for (int i = 0; i < 5; ++i) r.Fill(Shape::Rect(0, i * kH / 5.f, kW, (i + 1) * kH / 5.f), i % 2 ? k.b : k.a);
  r.Fill(Shape::Circle({60, 40}, 17), k.c);
  r.Fill(Star({60, 40}, 12), k.e);
}

void BigStar(Raster& r, const Colours& k) {
  r.Fill(Whole(), k.a);
  r.Fill(Shape::Star({60, 42}, 30, 12, 5), k.e);
  r.Fill(Shape::Rect(0, kH - 8, kW, kH), k.b);
}

void Sun(Raster& r, const Colours& k) {
  r.Fill(Whole(), k.a);
  r.Fill(Shape::Star({60, 40}, 30, 17, 12, 0), k.e);
  // The disc (14) stays inside the star's inner radius (17), so a closed band of e surrounds it.
  r.Fill(Shape::Circle({60, 40}, 14), k.b);
}

void Quartered(Raster& r, const Colours& k) {
  r.Fill(Shape::Rect(0, 0, 60, 40) | Shape::Rect(60, 40, kW, kH), k.a);
  r.Fill(Shape::Rect(60, 0, kW, 40) | Shape::Rect(0, 40, 60, kH), k.b);
  r.Fill(Star({30, 20}, 10), k.e);
  r.Fill(Star({90, 60}, 10), k.e);
}

void Framed(Raster& r, const Colours& k) {
  r.Fill(Whole(), k.b);
  r.Fill(Shape::Rect(9, 9, kW - 9, kH - 9), k.a);
  r.Fill(Shape::Regular({60, 40}, 18, 3), k.e);
}

void HoistBand(Raster& r, const Colours& k) {
  r.Fill(Shape::Rect(0, 0, 40, kH), k.a);
  r.Fill(Shape::Rect(40, 0, kW, kH / 2.f), k.b);
  r.Fill(Shape::Rect(40, kH / 2.f, kW, kH), k.c);
  r.Fill(Star({20, 24}, 9), k.e);
  r.Fill(Star({20, 56}, 9), k.e);
}

void RingOfStars(Raster& r, const Colours& k) {
  r.Fill(Whole(), k.a);
  for (int i = 0; i < 3; ++i) r.Fill(Star({36.f + 24 * i, i == 1 ? 30.f : 36.f}, 9), k.e);
  r.Fill(Shape::Rect(0, 56, kW, 64), k.b);
}

void Sash(Raster& r, const Colours& k) {
  r.Fill(Whole(), k.a);
  r.Fill(Shape::Polygon({{0, kH}, {0, 56}, {96, 0}, {kW, 0}, {kW, 24}, {24, kH}}), k.b);
  // The same sash, 10 pixels further in along the picture's edges, which leaves b as a border on
  // both sides.
  r.Fill(Shape::Polygon({{0, kH}, {0, 66}, {106, 0}, {kW, 0}, {kW, 14}, {14, kH}}), k.c);
  r.Fill(Shape::Circle({92, 60}, 8), k.e);
}

void Lozenge(Raster& r, const Colours& k) {
  r.Fill(Whole(), k.a);
  r.Fill(Shape::Polygon({{60, 6}, {112, 40}, {60, 74}, {8, 40}}), k.b);
  r.Fill(Shape::Circle({60, 40}, 16), k.c);
  r.Fill(Star({60, 40}, 10), k.e);
}

using Layout = void (*)(Raster&, const Colours&);
// The position here decides a flag's number and its colouring, so reordering repaints existing
// names.
const Layout kLayouts[] = {HorizontalBands, VerticalBands, TwoBands,      NordicCross, CentredCross,
                           Diagonal,        Disc,          HoistTriangle, CantonStar,  Saltire,
                           Chevron,         FiveStripes,   BigStar,       Sun,         Quartered,
                           Framed,          HoistBand,     RingOfStars,   Sash,        Lozenge};
constexpr int kLayoutCount = sizeof(kLayouts) / sizeof(kLayouts[0]);
constexpr int kColouringCount = sizeof(kColourings) / sizeof(kColourings[0]);

}  // namespace

void AddFlags(Catalogue& catalogue) {
  for (int i = 0; i < 2 * kLayoutCount; ++i) {
    // 7 shares no factor with the 20 colourings, so one pass over the layouts uses each row once;
    // the 3 moves the second pass on. VerticalBands gets row 7 as flag 1 and, as flag 21, (147 +
    // 3) % 20 = row 10. A new row count has to keep that property.
    const int* c = kColourings[(i * 7 + i / kLayoutCount * 3) % kColouringCount];
    Colours colours{Hex(kPalette[c[0]]), Hex(kPalette[c[1]]), Hex(kPalette[c[2]]), Hex(kPalette[c[3]])};
    // Layouts that never read c still change: Disc then shows the third colour as its field.
    if (i >= kLayoutCount) std::swap(colours.a, colours.c);
    Layout layout = kLayouts[i % kLayoutCount];
    // layout and colours are captured by value because both locals are gone by the time the
    // painter runs.
    catalogue.Add({Numbered("flag_", i), "flag", kW, kH, {0, 0, 0, 0}, [layout, colours](Raster& r) {
                     layout(r, colours);
                     r.Stroke(Shape::Rect(0, 0, kW, kH), 2, Hex(0x000000, 0.25f));
                   }});
  }
}

}  // namespace spritegen
