// Takes a screenshot of the testbed's RenderDemo scene under a virtual X server and checks it is a
// picture of the level: not blank, sky at the top, ground at the bottom, at the size asked for.
// Usage: render_shot_check APP ASSETS OUT.png WIDTHxHEIGHT. Exits 77 (skipped) without xvfb-run.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <stb_image.h>

namespace {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

// The mean colour of a small square around (x, y).
Rgb Sample(const unsigned char* pixels, int width, int height, int x, int y) {
  Rgb sum;
  int n = 0;
  for (int dy = -4; dy <= 4; ++dy)
    for (int dx = -4; dx <= 4; ++dx) {
      const int px = std::clamp(x + dx, 0, width - 1), py = std::clamp(y + dy, 0, height - 1);
      const unsigned char* p = pixels + (static_cast<size_t>(py) * width + px) * 3;
      sum.r += p[0];
      sum.g += p[1];
      sum.b += p[2];
      ++n;
    }
  return {sum.r / n, sum.g / n, sum.b / n};
}

bool OnPath(const char* program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string paths(path);
  size_t start = 0;
  while (start <= paths.size()) {
    size_t end = paths.find(':', start);
    if (end == std::string::npos) end = paths.size();
    if (std::filesystem::exists(std::filesystem::path(paths.substr(start, end - start)) / program))
      return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: render_shot_check APP ASSETS OUT.png WIDTHxHEIGHT\n");
    return 2;
  }
  if (!OnPath("xvfb-run")) {
    std::printf("xvfb-run is not installed (apt-get install xvfb xauth); skipped\n");
    return 77;
  }
  const std::string app = argv[1], assets = argv[2], out = argv[3], size = argv[4];
  const int wantWidth = std::atoi(size.c_str());
  const int wantHeight = std::atoi(size.substr(size.find('x') + 1).c_str());
  std::filesystem::path outPath(out);
  std::filesystem::create_directories(outPath.parent_path());
  std::filesystem::remove(outPath);
  const std::filesystem::path data = outPath.parent_path() / (outPath.stem().string() + "-data");
  const std::string command = "xvfb-run -a -s \"-screen 0 1920x1080x24\" \"" + app + "\" --assets \"" +
                              assets + "\" --data-dir \"" + data.string() +
                              "\" --scene RenderDemo --screenshot \"" + out + "\" --frames 5 --window " +
                              size + " 2>&1";
  std::printf("%s\n", command.c_str());
  std::fflush(stdout);
  const int code = std::system(command.c_str());
  if (code != 0) {
    std::printf("FAIL: the app exited with status %d\n", code);
    return 1;
  }
  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load(out.c_str(), &width, &height, &channels, 3);
  if (!pixels) {
    std::printf("FAIL: no picture at %s (%s)\n", out.c_str(), stbi_failure_reason());
    return 1;
  }
  int failures = 0;
  auto check = [&](bool ok, const std::string& what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAIL", what.c_str());
    if (!ok) ++failures;
  };
  check(width == wantWidth && height == wantHeight,
        "size " + std::to_string(width) + "x" + std::to_string(height) + ", want " + size);

  // Not blank: the brightness varies across the picture.
  double sum = 0, sumSq = 0;
  const size_t count = static_cast<size_t>(width) * height;
  for (size_t i = 0; i < count; ++i) {
    const double y = 0.3 * pixels[i * 3] + 0.59 * pixels[i * 3 + 1] + 0.11 * pixels[i * 3 + 2];
    sum += y;
    sumSq += y * y;
  }
  const double mean = sum / count, deviation = std::sqrt(std::max(0.0, sumSq / count - mean * mean));
  check(deviation > 12,
        "brightness deviation " + std::to_string(deviation) + " (a blank picture has about 0)");

  const Rgb sky = Sample(pixels, width, height, width / 2, height / 20);
  check(sky.b > sky.r + 15 && sky.b > 110,
        "sky at the top centre is blue: rgb(" + std::to_string(int(sky.r)) + ", " +
            std::to_string(int(sky.g)) + ", " + std::to_string(int(sky.b)) + ")");
  const Rgb ground = Sample(pixels, width, height, width / 8, height - height / 20);
  check(ground.g > ground.b + 10 && ground.g > ground.r && ground.g > 50,
        "ground at the bottom left is green: rgb(" + std::to_string(int(ground.r)) + ", " +
            std::to_string(int(ground.g)) + ", " + std::to_string(int(ground.b)) + ")");
  stbi_image_free(pixels);
  return failures == 0 ? 0 : 1;
}
