// Interface icons. Control glyphs (pause, play, arrows, sound...) are white so a widget's colour tints
// them; object icons (coin, trophy, health...) carry their own colours.
#include <cmath>

#include "Catalogue.h"

namespace spritegen {
namespace {

// Paints the interface icons on square canvases of 128 pixels, with y growing downwards, and
// registers them in the catalogue. A painter joins, cuts or masks simple shapes and fills them
// onto the raster it is given, so the order of its calls decides what covers what. The one-letter
// helpers keep the coordinates short. AddIcons pairs names with painters; nothing is painted until
// a recipe's paint function is called.
constexpr int kS = 128;
const glm::vec4 kWhite = Hex(0xFFFFFF);
const glm::vec4 kGold = Hex(0xF5B301);
const glm::vec4 kGoldDark = Hex(0xB07A00);

// Takes two opposite corners, not a size: R(30, 20, 54, 108) is 24 wide and 88 high.
Shape R(float x0, float y0, float x1, float y1, float round = 0) {
  return Shape::Rect(x0, y0, x1, y1, round);
}
Shape C(float x, float y, float radius) {
  return Shape::Circle({x, y}, radius);
}
Shape P(std::vector<glm::vec2> points) {
  return Shape::Polygon(std::move(points));
}
// The width is the full thickness, halved into the capsule's radius. The round ends reach past the
// end points, by 9 pixels for a width of 18.
Shape Line(float x0, float y0, float x1, float y1, float width) {
  return Shape::Capsule({x0, y0}, {x1, y1}, width / 2);
}

void Coin(Raster& r) {
  // Both discs touch y 8 at the top, but the dark one ends at y 120 and the bright one at 112,
  // which leaves a rim of 8 pixels below the face.
  r.Fill(C(64, 64, 56), kGoldDark);
  r.FillGradient(C(64, 60, 52), Hex(0xFFE066), kGold, {64, 10}, {64, 110});
  r.Stroke(C(64, 60, 40), 4, kGoldDark);
  r.Fill(Shape::Star({64, 60}, 24, 10, 5), kGoldDark);
}

void Star(Raster& r, bool filled) {
  // Both states share this outline, so swapping one icon for the other doesn't shift the star. The
  // centre lies below the middle because a star with one point up reaches less far down than up.
  Shape star = Shape::Star({64, 68}, 58, 24, 5);
  if (filled) {
    r.FillGradient(star, Hex(0xFFE45C), Hex(0xF59E00), {64, 10}, {64, 120});
    r.Stroke(star, 4, Hex(0xC67C00));
  } else {
    r.Fill(star, Hex(0x000000, 0.35f));
    r.Stroke(star, 5, Hex(0x9E9E9E));
  }
}

void Lock(Raster& r, bool open) {
  // The mask keeps the upper arc of the ring; the two rectangles below carry it on as legs.
  // Opening moves arc and legs 20 pixels to the right: the legs' centres go from x 40 and 88 to 60
  // and 108.
  Shape shackle = Shape::Ring({open ? 84.f : 64.f, 50}, 24, 12) & R(0, 0, kS, 52);
  r.Fill(shackle | R(open ? 102 : 34, 48, open ? 114 : 46, 60) | R(open ? 54 : 82, 48, open ? 66 : 94, 60),
         Hex(0xB0BEC5));
  // Painted after the shackle: the body starts at y 56 and covers the leg ends, which reach down
  // to 60.
  r.FillGradient(R(22, 56, 106, 118, 10), kGold, kGoldDark, {64, 56}, {64, 118});
  r.Fill(C(64, 82, 9) | R(60, 84, 68, 104, 3), Hex(0x5D4037));
}

void Pause(Raster& r) {
  r.Fill(R(30, 20, 54, 108, 6) | R(74, 20, 98, 108, 6), kWhite);
}
void Play(Raster& r) {
  r.Fill(P({{36, 18}, {108, 64}, {36, 110}}), kWhite);
}

void Settings(Raster& r) {
  Shape gear = C(64, 64, 40);
  // A bar through the centre makes two opposite teeth, so four bars at 0, 45, 90 and 135 degrees
  // give eight.
  for (int i = 0; i < 4; ++i) gear = gear | Shape::Box({64, 64}, {11, 56}, 3, i * 45.f);
  // The hole is cut from the finished union; cut from the disc alone, it would be filled again by
  // the bars.
  r.Fill(gear - C(64, 64, 17), kWhite);
}

void Speaker(Raster& r, bool on) {
  r.Fill(R(14, 46, 40, 82, 3) | P({{30, 46}, {64, 16}, {64, 112}, {30, 82}}), kWhite);
  if (on) {
    Shape right = R(66, 0, kS, kS);
    r.Fill(Shape::Ring({60, 64}, 22, 9) & right, kWhite);
    // The wedge from the centre to the two right corners limits the outer wave to 45 degrees above
    // and below the axis.
    r.Fill(Shape::Ring({60, 64}, 42, 9) & right & P({{64, 64}, {128, 0}, {128, 128}}), kWhite);
  } else {
    r.Fill(Line(78, 46, 112, 82, 11) | Line(112, 46, 78, 82, 11), kWhite);
  }
}

void Arrow(Raster& r, bool back) {
  float dir = back ? -1 : 1;
  // Mirrors x about the middle for the back arrow: the tip at 104 moves to 24 and the tail at 24
  // to 104. Forward leaves x as it is.
  auto X = [dir](float x) { return 64 + dir * (x - 64); };
  r.Fill(Line(X(24), 64, X(96), 64, 16) | Line(X(104), 64, X(70), 30, 16) | Line(X(104), 64, X(70), 98, 16),
         kWhite);
}

void Plus(Raster& r) {
  // The horizontal bar is the same as in Minus, so the two icons match side by side.
  r.Fill(R(54, 16, 74, 112, 6) | R(16, 54, 112, 74, 6), kWhite);
}
void Minus(Raster& r) {
  r.Fill(R(16, 54, 112, 74, 6), kWhite);
}
void Close(Raster& r) {
  r.Fill(Line(28, 28, 100, 100, 18) | Line(100, 28, 28, 100, 18), kWhite);
}
void Check(Raster& r) {
  // Both strokes share the point (50, 96), where their round ends form a smooth corner.
  r.Fill(Line(20, 66, 50, 96, 18) | Line(50, 96, 108, 32, 18), kWhite);
}

void Video(Raster& r) {
  r.Fill(R(8, 30, 90, 98, 12), kWhite);
  r.Fill(P({{88, 56}, {120, 36}, {120, 92}, {88, 72}}), kWhite);
  // Cuts the triangle out of the white body, so whatever lies behind the icon shows through.
  r.Erase(P({{36, 46}, {62, 64}, {36, 82}}));
}

void Gift(Raster& r) {
  r.FillGradient(R(18, 56, 110, 118, 6), Hex(0xE53935), Hex(0xB71C1C), {64, 56}, {64, 118});
  r.Fill(R(12, 40, 116, 60, 5), Hex(0xEF5350));
  r.Fill(R(56, 40, 72, 118), kGold);
  r.Fill(Shape::Ellipse({46, 30}, {18, 11}) | Shape::Ellipse({82, 30}, {18, 11}), kGold);
  // The holes span y 26 to 34, clear of the lid's top at 40, so they open the loops without
  // cutting the box.
  r.Erase(Shape::Ellipse({46, 30}, {8, 4}) | Shape::Ellipse({82, 30}, {8, 4}));
}

void Trophy(Raster& r) {
  Shape cup = P({{28, 14}, {100, 14}, {96, 52}, {82, 72}, {46, 72}, {32, 52}});
  // The handles come first; the cup then covers the parts of the rings that lie inside it.
  r.Fill(Shape::Ring({28, 40}, 16, 8) | Shape::Ring({100, 40}, 16, 8), kGoldDark);
  r.FillGradient(cup, Hex(0xFFE066), kGold, {30, 14}, {100, 72});
  r.Fill(R(56, 70, 72, 94), kGoldDark);
  r.Fill(R(34, 94, 94, 116, 4), Hex(0x6D4C41));
  r.Fill(Shape::Star({64, 40}, 14, 6, 5), Hex(0xFFFFFF, 0.8f));
}

void Crosshair(Raster& r) {
  r.Fill(Shape::Ring({64, 64}, 36, 8), kWhite);
  r.Fill(R(60, 6, 68, 40, 3) | R(60, 88, 68, 122, 3) | R(6, 60, 40, 68, 3) | R(88, 60, 122, 68, 3), kWhite);
  r.Fill(C(64, 64, 5), Hex(0xFF3B30));
}

void Grenade(Raster& r) {
  r.FillGradient(Shape::Ellipse({60, 76}, {36, 42}), Hex(0x6B8E23), Hex(0x3B5214), {40, 40}, {90, 118});
  r.Fill(R(44, 22, 76, 40, 3), Hex(0x555555));
  r.Fill(Shape::Ring({94, 28}, 12, 5), Hex(0x9E9E9E));
  r.Fill(P({{72, 24}, {110, 44}, {104, 54}, {72, 36}}), Hex(0x757575));
  // Translucent black bands at y 60, 76 and 92 darken the gradient beneath. They stay within the
  // ellipse's width at those heights, so none sticks out.
  for (int i = 0; i < 3; ++i) r.Fill(R(30, 60 + 16.f * i, 90, 63 + 16.f * i), Hex(0x000000, 0.25f));
}

void Health(Raster& r) {
  r.FillGradient(R(8, 8, 120, 120, 22), Hex(0xFF5A4F), Hex(0xC62828), {64, 8}, {64, 120});
  r.Fill(R(52, 24, 76, 104, 4) | R(24, 52, 104, 76, 4), kWhite);
}

void Skull(Raster& r) {
  r.Fill(C(64, 54, 44) | R(38, 70, 90, 108, 10), kWhite);
  r.Erase(Shape::Ellipse({46, 58}, {12, 13}) | Shape::Ellipse({82, 58}, {12, 13}) |
          P({{64, 72}, {72, 88}, {56, 88}}));
  // The slots run to y 110, past the jaw's end at 108, so they are open at the bottom and read as
  // gaps between teeth.
  r.Erase(R(50, 98, 54, 110) | R(62, 98, 66, 110) | R(74, 98, 78, 110));
}

void Home(Raster& r) {
  r.Fill(P({{64, 12}, {120, 62}, {104, 62}, {104, 116}, {24, 116}, {24, 62}, {8, 62}}), kWhite);
  r.Erase(R(52, 80, 76, 116, 3));
}

void Cart(Raster& r) {
  r.Fill(Line(8, 22, 28, 22, 10) | Line(28, 22, 42, 86, 10) | Line(42, 86, 104, 86, 10), kWhite);
  r.Fill(P({{32, 34}, {118, 34}, {106, 72}, {40, 72}}), kWhite);
  r.Fill(C(48, 106, 10) | C(98, 106, 10), kWhite);
}

void Info(Raster& r) {
  r.Fill(C(64, 64, 58), Hex(0x1E88E5));
  r.Fill(C(64, 34, 9) | R(55, 52, 73, 100, 4), kWhite);
}

void Heart(Raster& r) {
  // The triangle's upper corners lie about 29.5 pixels from the circle centres, just inside the
  // radius of 30, so no corner breaks the round outline.
  Shape heart = C(42, 46, 30) | C(86, 46, 30) | P({{16, 60}, {112, 60}, {64, 116}});
  r.FillGradient(heart, Hex(0xFF6B81), Hex(0xD81B60), {64, 16}, {64, 116});
}

void ShieldIcon(Raster& r) {
  Shape shield = P({{64, 8}, {116, 26}, {110, 74}, {64, 122}, {18, 74}, {12, 26}});
  r.FillGradient(shield, Hex(0x42A5F5), Hex(0x1565C0), {64, 8}, {64, 122});
  // Growing by a negative amount shrinks the shield, which makes the inner line follow its shape.
  r.Stroke(shield.Grown(-10), 6, Hex(0xFFFFFF, 0.8f));
}

void Ammo(Raster& r) {
  for (int i = 0; i < 3; ++i) {
    // Centres at x 28, 64 and 100. The bases are 28 wide, which leaves 8 pixels between
    // neighbours.
    float x = 28 + 36.f * i;
    r.Fill(R(x - 12, 52, x + 12, 116, 2), kGold);
    r.Fill(P({{x - 12, 54}, {x - 12, 40}, {x, 12}, {x + 12, 40}, {x + 12, 54}}), Hex(0xC77C48));
    r.Fill(R(x - 14, 106, x + 14, 116, 2), kGoldDark);
  }
}

void Medal(Raster& r) {
  r.Fill(P({{34, 4}, {58, 4}, {76, 60}, {52, 60}}), Hex(0x1E88E5));
  r.Fill(P({{94, 4}, {70, 4}, {52, 60}, {76, 60}}), Hex(0xE53935));
  // Both ribbons end at y 60, while the disc reaches up to 48 and hides where they meet.
  r.FillGradient(C(64, 84, 36), Hex(0xFFE066), kGold, {64, 48}, {64, 120});
  r.Fill(Shape::Star({64, 86}, 22, 9, 5), kGoldDark);
}

void Clock(Raster& r) {
  r.Fill(Shape::Ring({64, 64}, 50, 12), kWhite);
  r.Fill(Line(64, 64, 64, 32, 10) | Line(64, 64, 86, 76, 10), kWhite);
}

void Music(Raster& r) {
  r.Fill(Shape::Ellipse({40, 98}, {18, 14}) | Shape::Ellipse({96, 86}, {18, 14}), kWhite);
  r.Fill(R(50, 24, 60, 98) | R(106, 12, 116, 86) | P({{50, 24}, {116, 12}, {116, 32}, {50, 44}}), kWhite);
}

void Exit(Raster& r) {
  // The notch is subtracted before stroking, so the line follows it inwards to x 60 between y 40
  // and 88, where the arrow passes.
  r.Stroke(R(14, 14, 80, 114, 6) - R(60, 40, 90, 88), 10, kWhite);
  r.Fill(Line(52, 64, 108, 64, 12) | Line(112, 64, 90, 42, 12) | Line(112, 64, 90, 86, 12), kWhite);
}

void Target(Raster& r) {
  // Largest first, as a later disc covers the middle of the one before. The radii fall by 16 each
  // time, which makes the rings equally wide.
  r.Fill(C(64, 64, 58), Hex(0xE53935));
  r.Fill(C(64, 64, 42), kWhite);
  r.Fill(C(64, 64, 26), Hex(0xE53935));
  r.Fill(C(64, 64, 10), kWhite);
}

void Knife(Raster& r) {
  r.Fill(P({{12, 100}, {86, 26}, {112, 14}, {100, 40}, {26, 114}}), Hex(0xCFD8DC));
  r.Fill(Line(22, 104, 6, 120, 14), Hex(0x5D4037));
}

// A hand pointing with its index finger, up or (turned a quarter) to the right: the tutorial's pointer
// over a control.
void Hand(Raster& r, bool right) {
  const auto part = [right](float x0, float y0, float x1, float y1, float round) {
    // The quarter turn sends (x, y) to (128 - y, x). That reverses the order of the y bounds, so
    // y1 gives the left edge: the finger 50, 8, 72, 70 becomes 58, 50, 120, 72.
    return right ? R(128 - y1, x0, 128 - y0, x1, round) : R(x0, y0, x1, y1, round);
  };
  const glm::vec4 skin = Hex(0xFFCC80);
  const glm::vec4 outline = Hex(0x5D4037);
  Shape hand = part(50, 8, 72, 70, 11) | part(40, 56, 104, 118, 16) | part(70, 48, 88, 76, 9) |
               part(86, 54, 104, 80, 9) | part(24, 64, 48, 100, 11);
  // Stroked as one union, so no lines appear between the fingers. The fill comes second and covers
  // the part of the stroke that falls inside.
  r.Stroke(hand, 8, outline);
  r.Fill(hand, skin);
  r.Fill(part(52, 10, 70, 22, 6), Hex(0xFFF3E0));
}

// The function wrapper lets plain painters and lambdas that fix a flag share one table.
struct Icon {
  const char* name;
  std::function<void(Raster&)> paint;
};

}  // namespace

// The order of the table is the order in the catalogue, after icon_0. Recipes hold copies of the
// paint functions, so the local table may go when this returns.
void AddIcons(Catalogue& catalogue) {
  const Icon icons[] = {
      {"coin", Coin},
      {"star", [](Raster& r) { Star(r, true); }},
      {"star_empty", [](Raster& r) { Star(r, false); }},
      {"lock", [](Raster& r) { Lock(r, false); }},
      {"unlock", [](Raster& r) { Lock(r, true); }},
      {"pause", Pause},
      {"play", Play},
      {"settings", Settings},
      {"sound_on", [](Raster& r) { Speaker(r, true); }},
      {"sound_off", [](Raster& r) { Speaker(r, false); }},
      {"back", [](Raster& r) { Arrow(r, true); }},
      {"next", [](Raster& r) { Arrow(r, false); }},
      {"plus", Plus},
      {"minus", Minus},
      {"close", Close},
      {"check", Check},
      {"video", Video},
      {"gift", Gift},
      {"trophy", Trophy},
      {"crosshair", Crosshair},
      {"grenade", Grenade},
      {"health", Health},
      {"skull", Skull},
      {"home", Home},
      {"cart", Cart},
      {"info", Info},
      {"heart", Heart},
      {"shield", ShieldIcon},
      {"ammo", Ammo},
      {"medal", Medal},
      {"clock", Clock},
      {"music", Music},
      {"exit", Exit},
      {"target", Target},
      {"knife", Knife},
      {"hand", [](Raster& r) { Hand(r, false); }},
      {"hand_right", [](Raster& r) { Hand(r, true); }},
  };
  // The app's own icon (the reminders' large icon): a gold star on the squad's blue shield.
  catalogue.Add({"icon_0", "icon", kS, kS, {0, 0, 0, 0}, [](Raster& r) {
                   r.Fill(C(64, 64, 60), Hex(0x1E3A5F));
                   r.Fill(Shape::Star({64, 66}, 44, 18, 5), kGold);
                 }});
  for (const Icon& icon : icons)
    catalogue.Add({std::string("icon_") + icon.name, "icon", kS, kS, {0, 0, 0, 0}, icon.paint});
}

}  // namespace spritegen
