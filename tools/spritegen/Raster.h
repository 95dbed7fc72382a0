#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "Shape.h"

namespace spritegen {

/// An RGBA picture being painted: shapes are laid over it in order with anti-aliased edges.
class Raster {
 public:
  Raster(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  glm::vec2 size() const { return {float(width_), float(height_)}; }

  void Fill(const Shape& shape, glm::vec4 color);
  /// Fills with a colour that runs from `from` (colour a) to `to` (colour b).
  void FillGradient(const Shape& shape, glm::vec4 a, glm::vec4 b, glm::vec2 from, glm::vec2 to);
  /// Makes the shape transparent again.
  void Erase(const Shape& shape);
  /// A line of `width` pixels along the shape's edge.
  void Stroke(const Shape& shape, float width, glm::vec4 color);
  /// Darkens the pixels below and right of the painted ones: a soft drop shadow under everything so far.
  void DropShadow(glm::vec2 offset, float opacity);

  /// 8-bit RGBA rows, top row first.
  std::vector<unsigned char> Bytes() const;
  /// Writes a PNG; false when the file cannot be written.
  bool SavePng(const std::string& path) const;

 private:
  template <class ColorAt>
  void Cover(const Shape& shape, ColorAt colorAt);

  int width_, height_;
  std::vector<glm::vec4> pixels_;  // straight alpha
};

/// A colour from 0xRRGGBB and an opacity.
glm::vec4 Hex(unsigned rgb, float alpha = 1.f);

}  // namespace spritegen
