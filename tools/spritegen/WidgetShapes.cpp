// Plain shapes that widgets stretch: a white square for solid fills, rounded panels and pills drawn
// sliced (their corners keep their size), a knob, a soft shine band, the drop-down arrow
// and the damage direction arrow.
#include "Catalogue.h"

namespace spritegen {

void AddWidgetShapes(Catalogue& catalogue) {
  const glm::vec4 white = Hex(0xFFFFFF);
  catalogue.Add(
      {"ui_white", "ui", 8, 8, {0, 0, 0, 0}, [=](Raster& r) { r.Fill(Shape::Rect(0, 0, 8, 8), white); }});
  catalogue.Add({"ui_rounded", "ui", 64, 64, {24, 24, 24, 24}, [=](Raster& r) {
                   r.Fill(Shape::Rect(1, 1, 63, 63, 20), white);
                 }});
  catalogue.Add({"ui_panel", "ui", 96, 96, {32, 32, 32, 32}, [=](Raster& r) {
                   Shape panel = Shape::Rect(2, 2, 94, 94, 26);
                   r.FillGradient(panel, white, Hex(0xD8D8D8), {48, 2}, {48, 94});
                   r.Stroke(panel.Grown(-2), 3, Hex(0xFFFFFF, 0.9f));
                 }});
  catalogue.Add({"ui_pill", "ui", 64, 64, {31, 31, 31, 31}, [=](Raster& r) {
                   r.Fill(Shape::Rect(1, 1, 63, 63, 31), white);
                 }});
  catalogue.Add({"ui_circle", "ui", 128, 128, {0, 0, 0, 0}, [=](Raster& r) {
                   r.Fill(Shape::Circle({64, 64}, 63), white);
                 }});
  catalogue.Add({"ui_knob", "ui", 64, 64, {0, 0, 0, 0}, [=](Raster& r) {
                   r.Fill(Shape::Circle({32, 32}, 30), Hex(0x000000, 0.35f));
                   r.FillGradient(Shape::Circle({32, 31}, 27), white, Hex(0xCFCFCF), {32, 4}, {32, 58});
                 }});
  catalogue.Add({"ui_shine", "ui", 64, 64, {0, 0, 0, 0}, [=](Raster& r) {
                   r.FillGradient(Shape::Rect(0, 0, 32, 64), Hex(0xFFFFFF, 0), white, {0, 32}, {32, 32});
                   r.FillGradient(Shape::Rect(32, 0, 64, 64), white, Hex(0xFFFFFF, 0), {32, 32}, {64, 32});
                 }});
  catalogue.Add({"ui_arrow_down", "ui", 32, 32, {0, 0, 0, 0}, [=](Raster& r) {
                   r.Fill(Shape::Polygon({{4, 9}, {28, 9}, {16, 24}}), white);
                 }});
  catalogue.Add({"ui_radial", "ui", 128, 128, {0, 0, 0, 0}, [=](Raster& r) {
                   r.Fill(Shape::Ring({64, 64}, 54, 16), white);
                 }});
  // The damage direction arrow, drawn turned about the picture's centre: at rest it points down from a
  // short arc below the centre, so a roll of 180 points it up.
  catalogue.Add({"hud_damage_arrow", "ui", 256, 256, {0, 0, 0, 0}, [=](Raster& r) {
                   Shape below = Shape::Polygon({{128, 128}, {20, 256}, {236, 256}});
                   r.Fill(Shape::Ring({128, 128}, 80, 16) & below, Hex(0xFFFFFF, 0.8f));
                   r.Fill(Shape::Polygon({{82, 196}, {174, 196}, {128, 226}}), white);
                   r.Fill(Shape::Polygon({{82, 222}, {174, 222}, {128, 253}}), white);
                 }});
}

}  // namespace spritegen
