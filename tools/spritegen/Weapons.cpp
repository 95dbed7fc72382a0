// Side views of the armoury, muzzle to the right: pistols, rifles, SMGs, shotguns, sniper rifles and
// launchers, each type in a few variants built from the same parts (stock, receiver, barrel, magazine,
// grip, sights) with different proportions and finishes.
#include <cmath>

#include <glm/common.hpp>

#include "Catalogue.h"

namespace spritegen {
namespace {

// All coordinates below are pixels on this canvas, with y growing downwards; whatever falls
// outside is clipped by the raster.
constexpr int kW = 256, kH = 128;

const glm::vec4 kMetal = Hex(0x2B2F33);
const glm::vec4 kShine = Hex(0x59626B);
const glm::vec4 kDark = Hex(0x16181A);
const glm::vec4 kWood = Hex(0x8B5A2B);
const glm::vec4 kTan = Hex(0xB49A6B);
const glm::vec4 kOlive = Hex(0x5A6B3A);
const glm::vec4 kGlass = Hex(0x3D7EA6);

Shape R(float x0, float y0, float x1, float y1, float round = 1.5f) {
  return Shape::Rect(x0, y0, x1, y1, round);
}
Shape P(std::vector<glm::vec2> points) {
  return Shape::Polygon(std::move(points));
}

/// A part with a lighter strip along its top edge, so silhouettes keep some depth.
void Part(Raster& r, const Shape& shape, glm::vec4 colour) {
  // The base goes down first because the strip is blended over it.
  r.Fill(shape, colour);
  Shape strip{[d = shape.distance](glm::vec2 p) { return std::max(d(p), -d(p + glm::vec2(0, 3.f))); },
              shape.boundsMin, shape.boundsMax};
  // Mixing 22% towards white lifts kMetal's red from 43 to about 90 of 255. The strip lies inside
  // the shape, so it can reuse the shape's box.
  r.Fill(strip, glm::mix(colour, glm::vec4(1), 0.22f));
}

// A 22-pixel-wide grip whose foot is shifted left by `lean`, with the rear corner 4 pixels higher.
// For x 70, y 64, length 50 and lean 12 the foot runs from {58, 110} to {80, 114}.
void Grip(Raster& r, float x, float y, float length, float lean, glm::vec4 colour) {
  Part(r, P({{x, y}, {x + 22, y}, {x + 22 - lean, y + length}, {x - lean, y + length - 4}}), colour);
}

// Only the outline is stroked, so the opening stays transparent.
void TriggerGuard(Raster& r, float x, float y) {
  r.Stroke(R(x, y, x + 22, y + 16, 7), 3, kMetal);
}

// Has to be the last step of every painter: the shadow is made from what is on the canvas, so a
// part added later would have none.
void Finish(Raster& r) {
  r.DropShadow({3, 3}, 0.35f);
}

// Variants are 0 plain, 1 long with a compensator, 2 tan with a long magazine, 3 revolver. The
// slide's length drives the other positions, so the front sight and the compensator follow the
// muzzle end.
void Pistol(Raster& r, int v) {
  float length = v == 1 ? 150 : 124;
  float x0 = 64;
  // The revolver shares only the trigger guard with the others, so it is drawn whole here and
  // leaves early, after its own Finish.
  if (v == 3) {  // revolver
    Part(r, R(x0 + 40, 50, x0 + 150, 60), kMetal);
    Part(r, R(x0 + 4, 42, x0 + 48, 70, 6), kMetal);
    r.Fill(R(x0 + 10, 52, x0 + 42, 56), kDark);
    Part(r, P({{x0 - 8, 48}, {x0 + 8, 46}, {x0 + 6, 70}, {x0 - 14, 110}, {x0 - 34, 104}, {x0 - 16, 70}}),
         kWood);
    TriggerGuard(r, x0 + 4, 68);
    r.Fill(R(x0 + 144, 44, x0 + 150, 50), kMetal);
    return Finish(r);
  }
  Part(r, R(x0, 40, x0 + length, 60, 3), v == 2 ? kTan : kMetal);
  // Details in a flat colour go on after the part they sit on, or that part would cover them.
  r.Fill(R(x0 + length - 40, 44, x0 + length - 10, 48), kDark);  // ejection port
  Part(r, R(x0 + 8, 60, x0 + length - 14, 70), kMetal);
  Grip(r, x0 + 6, 64, v == 2 ? 64 : 50, 12, v == 0 ? kDark : kMetal);
  if (v == 2) r.Fill(R(x0 - 4, 108, x0 + 18, 116), kDark);  // long magazine
  TriggerGuard(r, x0 + 32, 66);
  if (v == 1) Part(r, R(x0 + length, 42, x0 + length + 22, 58, 3), kDark);  // compensator
  r.Fill(R(x0 + length - 8, 34, x0 + length - 2, 40), kMetal);
  r.Fill(R(x0 + 4, 34, x0 + 12, 40), kMetal);
  Finish(r);
}

// Variant 2 is the bullpup: its receiver starts at 40 instead of 84, and its magazine sits at 52,
// behind the grip at 100. The others keep the magazine at 118, ahead of a grip at 90.
void Rifle(Raster& r, int v) {
  glm::vec4 furniture = v == 1 ? kWood : v == 3 ? kOlive : v == 4 ? kTan : kDark;
  bool bullpup = v == 2;
  float receiver0 = bullpup ? 40 : 84, receiver1 = bullpup ? 150 : 154;
  // Stock.
  if (bullpup)
    Part(r, P({{14, 46}, {40, 46}, {40, 86}, {14, 86}}), furniture);
  else if (v == 3)
    r.Stroke(P({{18, 50}, {84, 52}, {84, 68}, {18, 82}}), 5, kMetal);  // skeleton stock
  else
    Part(r, P({{12, 48}, {84, 50}, {84, 66}, {30, 84}, {12, 86}}), furniture);
  Part(r, R(receiver0, 44, receiver1, 66, 3), kMetal);
  // Handguard, barrel, muzzle.
  float guardEnd = v == 4 ? 214 : 204;
  // Comparing colours works because `furniture` is an exact copy of one of the constants. Variants
  // 0 and 2 are dark and get a metal handguard; 1 is wood, 3 olive and 4 tan.
  Part(r, R(receiver1, 46, guardEnd, 64, 4), v == 1 ? kWood : furniture == kDark ? kMetal : furniture);
  Part(r, R(guardEnd, 51, v == 4 ? 246 : 234, 57, 1), kMetal);
  // Overlaps the barrel's last 6 pixels in both lengths, so no gap shows at the joint.
  r.Fill(R(v == 4 ? 240 : 228, 49, v == 4 ? 250 : 240, 59, 1.5f), kDark);
  // Magazine: curved, straight or behind the grip.
  float magX = bullpup ? 52 : 118;
  if (v == 1)
    Part(r, P({{magX, 66}, {magX + 18, 66}, {magX + 30, 104}, {magX + 14, 108}}), kMetal);
  else
    Part(r, P({{magX, 66}, {magX + 18, 66}, {magX + 22, 100}, {magX + 4, 102}}), v == 4 ? kDark : kMetal);
  // Wood stops at the stock and handguard; that variant has a dark grip.
  Grip(r, bullpup ? 100 : 90, 64, 38, 10, furniture == kWood ? kDark : furniture);
  TriggerGuard(r, bullpup ? 118 : 106, 64);
  // Sights: carry handle, optic or iron sights.
  if (v == 0) {
    // The handle's lower edge falls on the receiver, which starts at y 44, so the stroked loop
    // looks attached.
    r.Stroke(R(100, 28, 146, 46, 3), 4, kMetal);
    r.Fill(R(196, 36, 202, 46), kMetal);
  } else if (v == 2 || v == 3) {
    Part(r, R(96, 30, 136, 42, 5), kDark);
    r.Fill(R(130, 33, 136, 39, 2), kGlass);
  } else {
    // The rear sight ends at y 44 and the front one at 46, the tops of the receiver and the
    // handguard they stand on.
    r.Fill(R(150, 38, 156, 44), kMetal);
    r.Fill(R(198, 38, 204, 46), kMetal);
  }
  Finish(r);
}

void Smg(Raster& r, int v) {
  Part(r, R(76, 44, 170, 66, 4), kMetal);
  // Variant 1 swaps the thin 16-pixel barrel for a thick dark tube that reaches x 236.
  Part(r, R(170, 50, v == 1 ? 236 : 186, v == 1 ? 62 : 58, v == 1 ? 5 : 1), v == 1 ? kDark : kMetal);
  if (v == 0) r.Stroke(P({{26, 50}, {76, 52}, {76, 62}, {26, 76}}), 4, kMetal);  // wire stock
  if (v == 3) Part(r, P({{40, 48}, {76, 50}, {76, 64}, {40, 72}}), kDark);
  // Here the grip doubles as the magazine, so the separate magazine or drum is drawn only in the
  // other branch.
  if (v == 2) {
    Grip(r, 96, 64, 52, 6, kMetal);  // magazine in the grip
    r.Fill(R(86, 112, 110, 118), kDark);
  } else {
    Grip(r, 90, 64, 36, 8, kDark);
    if (v == 3)
      r.Fill(Shape::Circle({146, 86}, 20) | R(136, 64, 156, 76), kMetal);  // drum
    else
      Part(r, R(138, 66, 154, 112, 2), kMetal);
  }
  TriggerGuard(r, 108, 64);
  r.Fill(R(88, 38, 94, 44) | R(160, 38, 166, 44), kMetal);
  Finish(r);
}

// Variants are 0 plain, 1 double-barrelled, 2 dark with a pistol grip, 3 sawn off. `muzzle` sets
// where the barrels end, and the bead sight is placed back from it.
void Shotgun(Raster& r, int v) {
  glm::vec4 wood = v == 2 ? kDark : kWood;
  float muzzle = v == 3 ? 196 : 246;
  if (v == 3)
    Part(r, P({{40, 58}, {70, 50}, {96, 50}, {96, 70}, {72, 96}, {50, 96}}), wood);  // sawn-off grip
  else
    Part(r, P({{8, 52}, {88, 50}, {96, 50}, {96, 68}, {36, 88}, {8, 92}}), wood);
  Part(r, R(94, 46, 146, 68, 3), kMetal);
  if (v == 1) {  // two barrels
    // The two barrels leave one pixel between them, from y 54 to 55, which reads as a seam.
    Part(r, R(146, 42, muzzle, 54, 5), kMetal);
    Part(r, R(146, 55, muzzle, 67, 5), kMetal);
  } else {
    Part(r, R(146, 46, muzzle, 56, 4), kMetal);
    Part(r, R(146, 58, muzzle - 20, 66, 3), kMetal);  // magazine tube
    Part(r, R(160, 56, 206, 70, 5), wood);            // fore-end
  }
  if (v == 2) Grip(r, 104, 66, 36, 10, kDark);
  TriggerGuard(r, 112, 66);
  r.Fill(R(muzzle - 8, 40, muzzle - 3, 46), kShine);
  Finish(r);
}

void Sniper(Raster& r, int v) {
  glm::vec4 stock = v == 0 ? kWood : v == 1 ? kOlive : v == 2 ? kDark : kTan;
  Part(r, P({{6, 50}, {92, 52}, {92, 68}, {64, 70}, {52, 84}, {30, 86}, {6, 92}}), stock);
  // Erase cuts through everything painted so far, so it runs while only the stock is there, and
  // before Finish, so that the shadow is cast from the stock with its hole.
  if (v != 1) r.Erase(Shape::Ellipse({48, 70}, {9, 6}));  // thumbhole
  Part(r, R(90, 50, 156, 68, 3), kMetal);
  // Variant 3 has a shorter barrel, ending at 222 inside the suppressor that starts at 208.
  Part(r, R(156, 54, v == 3 ? 222 : 250, 60, 1), kMetal);
  if (v == 2) Part(r, R(234, 50, 252, 64, 2), kDark);  // muzzle brake
  if (v == 3) Part(r, R(208, 50, 250, 64, 6), kDark);  // suppressor
  // Scope.
  Part(r, Shape::Capsule({100, 36}, {160, 36}, 6), kDark);
  // The wider ends go over the tube, and the glass over the front end.
  Part(r, R(88, 28, 104, 44, 4) | R(154, 26, 172, 46, 4), kDark);
  r.Fill(R(168, 30, 172, 42, 1), kGlass);
  // The mounts bridge y 42 to 50, from the underside of the scope tube to the top of the receiver.
  r.Fill(R(116, 42, 122, 50) | R(138, 42, 144, 50), kMetal);
  // Joining the handle and knob into one shape blends their shared edge once instead of twice.
  if (v == 0) r.Fill(Shape::Capsule({132, 60}, {136, 74}, 3) | Shape::Circle({137, 76}, 4), kMetal);  // bolt
  if (v == 1 || v == 2) Part(r, R(118, 68, 136, 92, 2), kMetal);
  if (v == 2)
    r.Fill(Shape::Capsule({196, 60}, {186, 100}, 2) | Shape::Capsule({198, 60}, {208, 100}, 2),
           kMetal);  // bipod
  Grip(r, 96, 66, 30, 12, stock == kWood ? kWood : kDark);
  TriggerGuard(r, 104, 66);
  Finish(r);
}

// Variant 2 is a separate drawing with its own Finish; 0 and 1 share a tube, grips and sight, and
// differ in the front end.
void Launcher(Raster& r, int v) {
  if (v == 2) {  // multi-shot grenade launcher
    Part(r, R(40, 48, 90, 66, 3), kDark);
    r.Fill(Shape::Circle({120, 66}, 28), kMetal);
    for (int i = 0; i < 6; ++i) {
      // The step is about 60 degrees, so six chambers go once round. Centres 17 from the middle
      // with radius 6 reach 23, leaving a 5-pixel rim in the drum of 28.
      float a = i * 1.0472f;
      r.Fill(Shape::Circle({120 + 17 * std::cos(a), 66 + 17 * std::sin(a)}, 6), kDark);
    }
    Part(r, R(140, 50, 220, 74, 5), kOlive);
    Grip(r, 86, 66, 36, 8, kDark);
    Part(r, R(96, 28, 128, 40, 4), kDark);
    return Finish(r);
  }
  glm::vec4 tube = v == 0 ? kOlive : kTan;
  // Radius 11 about y 60 fills y 49 to 71. In variant 0 the rounded end reaches x 187 and is
  // covered by the warhead, which starts at 172.
  Part(r, Shape::Capsule({28, 60}, {v == 0 ? 176.f : 232.f, 60}, 11), tube);
  if (v == 0) {
    Part(r, P({{172, 50}, {206, 42}, {240, 56}, {246, 60}, {240, 64}, {206, 78}, {172, 70}}), kOlive);
    // Mixing 30% towards opaque black gives a darker olive band across the warhead.
    r.Fill(R(176, 56, 240, 64, 2), glm::mix(kOlive, glm::vec4(0, 0, 0, 1), 0.3f));
    Part(r, R(150, 46, 170, 74, 2), kWood);
  } else {
    Part(r, R(24, 46, 40, 74, 3) | R(222, 46, 238, 74, 3), kDark);
  }
  Grip(r, 98, 70, 34, 8, kDark);
  Grip(r, 60, 70, 26, 6, kDark);
  TriggerGuard(r, 114, 70);
  Part(r, R(110, 32, 140, 46, 4), kDark);
  r.Fill(R(136, 35, 140, 43, 1), kGlass);
  Finish(r);
}

// Ties a name to its painter. `variants` must match what the painter handles, because it is called
// with 0 up to variants - 1.
struct Kind {
  const char* name;
  void (*paint)(Raster&, int);
  int variants;
};
const Kind kKinds[] = {{"pistol", Pistol, 4},   {"rifle", Rifle, 5},   {"smg", Smg, 4},
                       {"shotgun", Shotgun, 4}, {"sniper", Sniper, 4}, {"rpg", Launcher, 3}};

}  // namespace

void AddWeapons(Catalogue& catalogue) {
  for (const Kind& kind : kKinds) {
    for (int v = 0; v < kind.variants; ++v) {
      // Painters count from 0 but the sprite numbers from 1. With the table above this adds 24
      // sprites.
      catalogue.Add({Numbered(std::string("weapon_") + kind.name + "_", v + 1),
                     "weapon",
                     kW,
                     kH,
                     {0, 0, 0, 0},
                     [paint = kind.paint, v](Raster& r) { paint(r, v); }});
    }
  }
}

}  // namespace spritegen
