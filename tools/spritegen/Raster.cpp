/*
 * Paints signed-distance shapes onto a float RGBA canvas and turns the result into 8-bit pixels or
 * a PNG. Fills, gradients and strokes all end in Cover, which blends over what is already there,
 * so callers paint from back to front. Erase and DropShadow work on the pixels painted so far.
 * Colour is kept unmultiplied by alpha, so blending has to divide by the resulting alpha.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>

#include <stb_image_write.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace spritegen {

Raster::Raster(int width, int height)
    : width_(width), height_(height), pixels_(size_t(width) * height, glm::vec4(0)) {}

template <class ColorAt>
void Raster::Cover(const Shape& shape, ColorAt colorAt) {
  int x0 = std::max(0, int(std::floor(shape.boundsMin.x))),
      y0 = std::max(0, int(std::floor(shape.boundsMin.y)));
  int x1 = std::min(width_, int(std::ceil(shape.boundsMax.x))),
      y1 = std::min(height_, int(std::ceil(shape.boundsMax.y)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      glm::vec2 p{x + 0.5f, y + 0.5f};
      // Distance is taken at the pixel centre: an edge through the centre gives 0.5 coverage, and
      // half a pixel either way reaches 1 or 0.
      float coverage = std::clamp(0.5f - shape.distance(p), 0.f, 1.f);
      if (coverage <= 0) continue;
      glm::vec4 src = colorAt(p);
      float a = src.a * coverage;
      glm::vec4& dst = pixels_[size_t(y) * width_ + x];
      // Source-over blending: opaque paint at coverage 0.5 on a transparent pixel gives alpha 0.5
      // with its colour unchanged. The check below avoids 0/0 when both alphas are zero.
      float outA = a + dst.a * (1 - a);
      glm::vec3 rgb =
          outA > 0 ? (glm::vec3(src) * a + glm::vec3(dst) * dst.a * (1 - a)) / outA : glm::vec3(0);
      dst = glm::vec4(rgb, outA);
    }
  }
}

void Raster::Fill(const Shape& shape, glm::vec4 color) {
  Cover(shape, [color](glm::vec2) { return color; });
}

void Raster::FillGradient(const Shape& shape, glm::vec4 a, glm::vec4 b, glm::vec2 from, glm::vec2 to) {
  glm::vec2 axis = to - from;
  // The floor keeps the division valid when both ends coincide; the projection is then 0 and the
  // whole shape takes colour a.
  float length2 = std::max(glm::dot(axis, axis), 1e-6f);
  Cover(shape, [=](glm::vec2 p) {
    return glm::mix(a, b, std::clamp(glm::dot(p - from, axis) / length2, 0.f, 1.f));
  });
}

void Raster::Erase(const Shape& shape) {
  int x0 = std::max(0, int(std::floor(shape.boundsMin.x))),
      y0 = std::max(0, int(std::floor(shape.boundsMin.y)));
  int x1 = std::min(width_, int(std::ceil(shape.boundsMax.x))),
      y1 = std::min(height_, int(std::ceil(shape.boundsMax.y)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      pixels_[size_t(y) * width_ + x].a *=
          1 - std::clamp(0.5f - shape.distance({x + 0.5f, y + 0.5f}), 0.f, 1.f);
}

void Raster::Stroke(const Shape& shape, float width, glm::vec4 color) {
  // The absolute distance turns the edge into a band with half the width on each side, so the box
  // has to grow too.
  Shape edge{[d = shape.distance, width](glm::vec2 p) { return std::abs(d(p)) - width * 0.5f; },
             shape.boundsMin - width, shape.boundsMax + width};
  Fill(edge, color);
}

void Raster::DropShadow(glm::vec2 offset, float opacity) {
  // Shadows are read from the untouched pixels and written to a copy; in place, a shadow would
  // cast further shadows.
  std::vector<glm::vec4> shadowed = pixels_;
  int dx = int(std::round(offset.x)), dy = int(std::round(offset.y));
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      int sx = x - dx, sy = y - dy;
      if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
      float a = pixels_[size_t(sy) * width_ + sx].a * opacity;
      glm::vec4& dst = shadowed[size_t(y) * width_ + x];
      // The shadow goes under what is there.
      float outA = dst.a + a * (1 - dst.a);
      // The shadow is black, so it adds alpha but no colour term.
      glm::vec3 rgb = outA > 0 ? glm::vec3(dst) * dst.a / outA : glm::vec3(0);
      dst = glm::vec4(rgb, outA);
    }
  }
  pixels_ = std::move(shadowed);
}

std::vector<unsigned char> Raster::Bytes() const {
  std::vector<unsigned char> bytes(pixels_.size() * 4);
  for (size_t i = 0; i < pixels_.size(); ++i)
    for (int c = 0; c < 4; ++c)
      bytes[i * 4 + c] = static_cast<unsigned char>(std::lround(std::clamp(pixels_[i][c], 0.f, 1.f) * 255.f));
  return bytes;
}

bool Raster::SavePng(const std::string& path) const {
  std::vector<unsigned char> bytes = Bytes();
  return stbi_write_png(path.c_str(), width_, height_, 4, bytes.data(), width_ * 4) != 0;
}

glm::vec4 Hex(unsigned rgb, float alpha) {
  return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
}

}  // namespace spritegen
