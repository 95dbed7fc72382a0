// Takes two pictures under a virtual X server of a box on a plain floor seen from straight above, the
// testbed's ContactShadeTest (the box has a ContactShade) and ContactShadePlain (the same without it),
// and compares them place by place: just beside the box the shaded floor is darker; past the shade's
// reach, and on the box's own top (which stands in front of the shade), nothing changed.
// Usage: contact_shade_check APP ASSETS OUT_FOLDER. Exits 77 (skipped) without xvfb-run.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <stb_image.h>

#include "ProgramOnPath.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSize = 400;
// The scenes' camera: 8 m above the box, looking down, 60 degrees across; the box is a 1 m cube.
constexpr double kEyeHeight = 8.0, kHalfView = 0.5773502691896258;  // tan(30 degrees)
constexpr double kBoxHalf = 0.5, kBoxTop = 1.0;

// The picture of `scene`, grey levels; empty when the app failed.
std::vector<double> Take(const std::string& app, const std::string& assets, const fs::path& folder,
                         const std::string& scene) {
  const fs::path out = folder / (scene + ".png");
  fs::remove(out);
  const std::string size = std::to_string(kSize) + "x" + std::to_string(kSize);
  const std::string command = "xvfb-run -a -s \"-screen 0 640x480x24\" \"" + app + "\" --assets \"" + assets +
                              "\" --data-dir \"" + (folder / (scene + "-data")).string() + "\" --scene " +
                              scene + " --screenshot \"" + out.string() + "\" --frames 3 --window " + size +
                              " 2>&1";
  std::printf("%s\n", command.c_str());
  std::fflush(stdout);
  if (std::system(command.c_str()) != 0) return {};
  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load(out.string().c_str(), &width, &height, &channels, 3);
  std::vector<double> grey;
  if (pixels && width == kSize && height == kSize)
    for (size_t i = 0; i < static_cast<size_t>(kSize) * kSize; ++i)
      grey.push_back(0.3 * pixels[i * 3] + 0.59 * pixels[i * 3 + 1] + 0.11 * pixels[i * 3 + 2]);
  stbi_image_free(pixels);
  return grey;
}

// Mean grey of the 5x5 pixels round the world point (x, y, z); x is the picture's right, z its up.
double Around(const std::vector<double>& grey, double x, double y, double z) {
  const double across = 2 * (kEyeHeight - y) * kHalfView;
  const int px = static_cast<int>(std::lround((0.5 + x / across) * kSize));
  const int py = static_cast<int>(std::lround((0.5 - z / across) * kSize));
  double total = 0;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) total += grey[static_cast<size_t>(py + dy) * kSize + (px + dx)];
  return total / 25;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: contact_shade_check APP ASSETS OUT_FOLDER\n");
    return 2;
  }
  if (!ProgramOnPath("xvfb-run")) {
    std::printf("xvfb-run is not installed (apt-get install xvfb xauth); skipped\n");
    return 77;
  }
  const fs::path folder(argv[3]);
  fs::create_directories(folder);
  const std::vector<double> shaded = Take(argv[1], argv[2], folder, "ContactShadeTest");
  const std::vector<double> plain = Take(argv[1], argv[2], folder, "ContactShadePlain");
  if (shaded.empty() || plain.empty()) {
    std::printf("FAIL: no %dx%d pictures from the app\n", kSize, kSize);
    return 1;
  }
  int failures = 0;
  auto ratio = [&](double x, double y, double z) {
    return Around(shaded, x, y, z) / std::max(Around(plain, x, y, z), 1.0);
  };
  auto check = [&](bool ok, const std::string& what, double r) {
    std::printf("%s: %s (shaded over plain %.3f)\n", ok ? "ok" : "FAIL", what.c_str(), r);
    if (!ok) ++failures;
  };
  const double beside = kBoxHalf + 0.1, past = kBoxHalf + 1.0;
  for (const auto& [x, z] : {std::pair{0.0, -beside}, std::pair{-beside, 0.0}, std::pair{beside, 0.0}}) {
    const double r = ratio(x, 0, z);
    check(
        r < 0.85,
        "the floor just beside the box, at (" + std::to_string(x) + ", " + std::to_string(z) + "), is darker",
        r);
  }
  const double far = ratio(0, 0, -past);
  check(std::abs(far - 1) < 0.02, "the floor past the shade's reach is untouched", far);
  const double top = ratio(0, kBoxTop, 0);
  check(std::abs(top - 1) < 0.02, "the box's top, in front of the shade, keeps its colour", top);
  return failures == 0 ? 0 : 1;
}
