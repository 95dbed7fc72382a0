/*
 * Reads the framebuffer back as RGBA, turns the rows over, makes the picture opaque and saves it
 * as a PNG. A GL context must be current.
 */
#include "platform/window/ScreenshotWriter.h"

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include <stb_image_write.h>

#include "platform/render/Gl.h"

namespace tps {

bool ScreenshotWriter::Write(const std::string& path, glm::ivec2 pixelSize, std::string& error) {
  const auto width = static_cast<size_t>(pixelSize.x), height = static_cast<size_t>(pixelSize.y);
  std::vector<uint8_t> pixels(width * height * 4);
  // Rows come without padding, as the offsets below assume.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, pixelSize.x, pixelSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL's rows start at the bottom; PNG's at the top. The picture is opaque whatever alpha was drawn.
  std::vector<uint8_t> flipped(pixels.size());
  for (size_t y = 0; y < height; ++y) {
    // With a height of 720, output row 0 takes GL row 719.
    const uint8_t* from = pixels.data() + (height - 1 - y) * width * 4;
    uint8_t* to = flipped.data() + y * width * 4;
    for (size_t x = 0; x < width; ++x) {
      to[x * 4 + 0] = from[x * 4 + 0];
      to[x * 4 + 1] = from[x * 4 + 1];
      to[x * 4 + 2] = from[x * 4 + 2];
      to[x * 4 + 3] = 255;
    }
  }
  const std::filesystem::path file(path);
  // The error code keeps a folder that cannot be made from throwing; the PNG write alone decides
  // success.
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (!stbi_write_png(path.c_str(), pixelSize.x, pixelSize.y, 4, flipped.data(), pixelSize.x * 4)) {
    error = "could not write " + path + " (check that its folder can be written)";
    return false;
  }
  return true;
}

}  // namespace tps
