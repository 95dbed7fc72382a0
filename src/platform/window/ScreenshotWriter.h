#pragma once
#include <string>

#include <glm/vec2.hpp>

namespace tps {

/// Saves what has been drawn into the current framebuffer as a PNG.
class ScreenshotWriter {
 public:
  /// Reads `pixelSize` pixels back and writes them to `path` (making its folder); false with the reason.
  static bool Write(const std::string& path, glm::ivec2 pixelSize, std::string& error);
};

}  // namespace tps
