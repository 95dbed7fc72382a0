// Takes a screenshot of the testbed's RenderDemo scene under a virtual X server and checks it is a
// picture of the level with its HUD over it: not blank, sky at the top, ground at the bottom, and the
// HUD's corner panel and centre button where their anchors put them for this window size. The expected
// rectangles are worked out here from the scene file's anchors, on their own, not by the engine.
// Usage: render_shot_check APP ASSETS OUT.png WIDTHxHEIGHT. Exits 77 (skipped) without xvfb-run.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stb_image.h>

#include <nlohmann/json.hpp>
#include "ProgramOnPath.h"

namespace {

using nlohmann::json;

struct Rgb {
  double r = 0, g = 0, b = 0;
};

std::string Text(const Rgb& c) {
  return "rgb(" + std::to_string(int(c.r)) + ", " + std::to_string(int(c.g)) + ", " +
         std::to_string(int(c.b)) + ")";
}

double Distance(const Rgb& a, const Rgb& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

struct Picture {
  const unsigned char* pixels;
  int width, height;

  Rgb At(int x, int y) const {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const unsigned char* p = pixels + (static_cast<size_t>(y) * width + x) * 3;
    return {double(p[0]), double(p[1]), double(p[2])};
  }
  // The mean colour of a square of side 2 * radius + 1 around (x, y).
  Rgb Mean(int x, int y, int radius) const {
    Rgb sum;
    int n = 0;
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx) {
        const Rgb c = At(x + dx, y + dy);
        sum.r += c.r, sum.g += c.g, sum.b += c.b, ++n;
      }
    return {sum.r / n, sum.g / n, sum.b / n};
  }
};

// A rectangle in screen pixels, origin top left.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
};

struct Vec2 {
  double x = 0, y = 0;
};

Vec2 Field(const json& fields, const char* name, Vec2 fallback) {
  auto it = fields.find(name);
  if (it == fields.end()) return fallback;
  return {(*it)[0].get<double>(), (*it)[1].get<double>()};
}

const json* Component(const json& object, const std::string& type) {
  auto components = object.find("components");
  if (components == object.end()) return nullptr;
  for (const json& c : *components)
    if (c.value("type", "") == type) return &c;
  return nullptr;
}

// Finds the object at a slash-separated path of names among `objects`, with its ancestors (root first).
bool FindPath(const json& objects, const std::string& path, std::vector<const json*>& chain) {
  const size_t slash = path.find('/');
  const std::string head = path.substr(0, slash);
  for (const json& o : objects) {
    if (o.value("name", "") != head) continue;
    chain.push_back(&o);
    if (slash == std::string::npos) return true;
    auto children = o.find("children");
    if (children != o.end() && FindPath(*children, path.substr(slash + 1), chain)) return true;
    chain.pop_back();
  }
  return false;
}

// The canvas scale for "scale with screen size": the reference resolution met in log space by
// matchWidthOrHeight.
double CanvasScale(const json& canvas, double width, double height) {
  const json fields = canvas.value("fields", json::object());
  if (fields.value("scaleMode", 1) == 0) return fields.value("scaleFactor", 1.0);
  const Vec2 reference = Field(fields, "referenceResolution", {1920, 1080});
  const double match = fields.value("matchWidthOrHeight", 0.5);
  const double logW = std::log2(width / reference.x), logH = std::log2(height / reference.y);
  return std::exp2(logW + (logH - logW) * match);
}

// Where the object at `path` (from its canvas down) lies on a screen of width x height pixels.
bool ExpectedBox(const json& scene, const std::string& path, int width, int height, Box& out,
                 std::string& error) {
  std::vector<const json*> chain;
  if (!FindPath(scene.at("objects"), path, chain)) {
    error = "no object " + path + " in the scene";
    return false;
  }
  const json* canvas = Component(*chain.front(), "Canvas");
  if (!canvas) {
    error = path + " is not under a canvas";
    return false;
  }
  const double scale = CanvasScale(*canvas, width, height);
  // Canvas units, y up, origin bottom left.
  double x0 = 0, y0 = 0, x1 = width / scale, y1 = height / scale;
  for (size_t i = 1; i < chain.size(); ++i) {
    const json* rect = Component(*chain[i], "UiRect");
    if (!rect) continue;  // fills its parent
    const json fields = rect->value("fields", json::object());
    const Vec2 aMin = Field(fields, "anchorMin", {0.5, 0.5}), aMax = Field(fields, "anchorMax", {0.5, 0.5});
    const Vec2 pivot = Field(fields, "pivot", {0.5, 0.5}), position = Field(fields, "anchoredPosition", {});
    const Vec2 delta = Field(fields, "sizeDelta", {100, 100});
    const double pw = x1 - x0, ph = y1 - y0;
    const double w = (aMax.x - aMin.x) * pw + delta.x, h = (aMax.y - aMin.y) * ph + delta.y;
    const double px = x0 + (aMin.x + (aMax.x - aMin.x) * pivot.x) * pw + position.x;
    const double py = y0 + (aMin.y + (aMax.y - aMin.y) * pivot.y) * ph + position.y;
    x0 = px - pivot.x * w, y0 = py - pivot.y * h;
    x1 = x0 + w, y1 = y0 + h;
  }
  out = {x0 * scale, height - y1 * scale, x1 * scale, height - y0 * scale};
  return true;
}

bool ImageColour(const json& scene, const std::string& path, Rgb& out) {
  std::vector<const json*> chain;
  if (!FindPath(scene.at("objects"), path, chain)) return false;
  const json* image = Component(*chain.back(), "Image");
  if (!image) return false;
  const std::string hex = image->value("fields", json::object()).value("color", "#ffffff");
  if (hex.size() < 7 || hex[0] != '#') return false;
  auto channel = [&](int i) { return double(std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16)); };
  out = {channel(0), channel(1), channel(2)};
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: render_shot_check APP ASSETS OUT.png WIDTHxHEIGHT\n");
    return 2;
  }
  if (!ProgramOnPath("xvfb-run")) {
    std::printf("xvfb-run is not installed (apt-get install xvfb xauth); skipped\n");
    return 77;
  }
  const std::string app = argv[1], assets = argv[2], out = argv[3], size = argv[4];
  const int wantWidth = std::atoi(size.c_str());
  const int wantHeight = std::atoi(size.substr(size.find('x') + 1).c_str());
  const std::string scenePath = assets + "/scenes/RenderDemo.json";
  json scene;
  try {
    std::ifstream in(scenePath);
    scene = json::parse(in);
  } catch (const std::exception& e) {
    std::printf("FAIL: %s: %s\n", scenePath.c_str(), e.what());
    return 1;
  }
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
  const Picture picture{pixels, width, height};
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

  const Rgb sky = picture.Mean(width / 2, height / 20, 4);
  check(sky.b > sky.r + 15 && sky.b > 110, "sky at the top centre is blue: " + Text(sky));
  const Rgb ground = picture.Mean(width / 8, height - height / 20, 4);
  check(ground.g > ground.b + 10 && ground.g > ground.r && ground.g > 50,
        "ground at the bottom left is green: " + Text(ground));

  // Plain-coloured HUD boxes: inside each corner (a few pixels in, clear of their children) the
  // picture has the box's colour; just outside it has not.
  const char* boxes[] = {"Hud/Panel", "Hud/Fire"};
  for (const char* path : boxes) {
    Box box;
    Rgb colour;
    std::string error;
    if (!ExpectedBox(scene, path, width, height, box, error) || !ImageColour(scene, path, colour)) {
      check(false, std::string(path) + ": " + (error.empty() ? "no plain image colour in the scene" : error));
      continue;
    }
    char where[160];
    std::snprintf(where, sizeof where, "%s at (%.0f, %.0f)-(%.0f, %.0f)", path, box.left, box.top, box.right,
                  box.bottom);
    const int in = 5, outside = 5;
    const int l = int(std::ceil(box.left)), t = int(std::ceil(box.top));
    const int r = int(std::floor(box.right)) - 1, b = int(std::floor(box.bottom)) - 1;
    const int corners[4][4] = {{l + in, t + in, l - outside, t - outside},
                               {r - in, t + in, r + outside, t - outside},
                               {l + in, b - in, l - outside, b + outside},
                               {r - in, b - in, r + outside, b + outside}};
    for (const auto& c : corners) {
      const Rgb inside = picture.Mean(c[0], c[1], 1);
      check(Distance(inside, colour) < 14, std::string(where) + ": inside at (" + std::to_string(c[0]) +
                                               ", " + std::to_string(c[1]) + ") " + Text(inside) + ", want " +
                                               Text(colour));
      const bool onScreen = c[2] >= 0 && c[3] >= 0 && c[2] < width && c[3] < height;
      if (!onScreen) continue;
      const Rgb beyond = picture.Mean(c[2], c[3], 1);
      check(Distance(beyond, colour) > 40, std::string(where) + ": outside at (" + std::to_string(c[2]) +
                                               ", " + std::to_string(c[3]) + ") " + Text(beyond) +
                                               " is not the box's colour");
    }
  }

  // The centre button's caption is drawn: near-white glyph pixels in its middle.
  Box fire;
  std::string error;
  if (ExpectedBox(scene, "Hud/Fire", width, height, fire, error)) {
    int white = 0, total = 0;
    for (int y = int(fire.top + 4); y < int(fire.bottom - 4); ++y)
      for (int x = int(fire.left + 4); x < int(fire.right - 4); ++x, ++total) {
        const Rgb c = picture.At(x, y);
        if (c.r > 220 && c.g > 220 && c.b > 220) ++white;
      }
    check(total > 0 && white > total / 50,
          "Hud/Fire caption: " + std::to_string(white) + " white pixels of " + std::to_string(total));
  }
  stbi_image_free(pixels);
  return failures == 0 ? 0 : 1;
}
