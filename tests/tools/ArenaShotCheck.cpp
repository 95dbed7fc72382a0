// Takes a screenshot of `tps --arena` under a virtual X server and checks it shows the arena being
// played: not blank, and the HUD's crosshair (a light dot and four ticks round a gap) at the centre.
// Usage: arena_shot_check TPS OUT.png. Exits 77 (skipped) without xvfb-run.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <stb_image.h>

#include "ProgramOnPath.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: arena_shot_check TPS OUT.png\n");
    return 2;
  }
  if (!ProgramOnPath("xvfb-run")) {
    std::printf("xvfb-run is not installed (apt-get install xvfb xauth); skipped\n");
    return 77;
  }
  const std::string app = argv[1], out = argv[2];
  std::filesystem::path outPath(out);
  std::filesystem::create_directories(outPath.parent_path());
  std::filesystem::remove(outPath);
  const std::filesystem::path data = outPath.parent_path() / (outPath.stem().string() + "-data");
  const std::string command = "xvfb-run -a -s \"-screen 0 1920x1080x24\" \"" + app +
                              "\" --arena --data-dir \"" + data.string() + "\" --screenshot \"" + out +
                              "\" --frames 120 --window 1280x720 2>&1";
  std::printf("%s\n", command.c_str());
  std::fflush(stdout);
  if (const int code = std::system(command.c_str()); code != 0) {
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
  auto brightness = [&](int x, int y) {
    const unsigned char* p = pixels + (static_cast<size_t>(y) * width + x) * 3;
    return 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
  };

  double sum = 0, sumSq = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const double b = brightness(x, y);
      sum += b;
      sumSq += b * b;
    }
  const double count = static_cast<double>(width) * height;
  const double mean = sum / count, deviation = std::sqrt(std::max(0.0, sumSq / count - mean * mean));
  check(deviation > 12,
        "brightness deviation " + std::to_string(deviation) + " (a blank picture has about 0)");

  // The HUD is laid out on 1920x1080 canvas units: the ticks' middles sit 18 units from the centre,
  // the gap between dot and ticks about 6 to 10 units out.
  const int cx = width / 2, cy = height / 2;
  const double unit = std::min(width / 1920.0, height / 1080.0) * 1.0;
  const int tick = static_cast<int>(std::lround(18 * unit)), gap = static_cast<int>(std::lround(7 * unit));
  double dot = 0;
  for (int dy = -1; dy <= 0; ++dy)
    for (int dx = -1; dx <= 0; ++dx) dot = std::max(dot, brightness(cx + dx, cy + dy));
  const double ticks = (brightness(cx - tick, cy) + brightness(cx + tick, cy) + brightness(cx, cy - tick) +
                        brightness(cx, cy + tick)) /
                       4;
  const double gaps = (brightness(cx - gap, cy - gap) + brightness(cx + gap, cy + gap) +
                       brightness(cx - gap, cy + gap) + brightness(cx + gap, cy - gap)) /
                      4;
  check(dot > 200, "the crosshair's dot at the centre is light: " + std::to_string(dot));
  check(ticks > 200, "its four ticks round the centre are light: " + std::to_string(ticks));
  check(ticks - gaps > 40, "the scene shows through its gap: " + std::to_string(gaps));
  stbi_image_free(pixels);
  return failures == 0 ? 0 : 1;
}
