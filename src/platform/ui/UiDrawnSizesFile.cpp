/*
 * Keeps the text sizes the atlas baked for drawn text in a small line-based file, tied to the
 * screen and pictures they were drawn with. Text writes a header, the key and then either "full"
 * or one line of sizes per weight; Read takes the same form back and hands the sizes to UiAtlas.
 * Load and Save put files around these two. Read touches the atlas only after the last line has
 * passed, so a damaged file leaves it as it was.
 */
#include "platform/ui/UiDrawnSizesFile.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "platform/device/Log.h"
#include "platform/ui/UiAtlas.h"

namespace tps {
namespace {

constexpr const char* kHeader =
    "# Text sizes the UI drew, baked ahead at the next start (the game remakes this file)";

}  // namespace

// For 1170.4 by 540 points at scale 2 with 12 pictures the key is "screen 1170x540 2 pictures 12".
// It must begin with the word "screen", by which Read knows the line.
std::string UiDrawnSizesFile::Key(float width, float height, float pixelScale, size_t pictures) {
  std::ostringstream key;
  key << "screen " << std::lround(width) << "x" << std::lround(height) << " " << pixelScale << " pictures "
      << pictures;
  return key.str();
}

std::string UiDrawnSizesFile::Text(const std::string& key) {
  std::ostringstream text;
  text << kHeader << "\n" << key << "\n";
  // "full" stands in place of the sizes, so the next start learns that they did not fit and is
  // given none to bake.
  if (UiAtlas::DrawnSizesFull()) {
    text << "full\n";
    return text.str();
  }
  for (int bold = 0; bold < 2; ++bold) {
    text << (bold ? "bold" : "regular");
    for (float size : UiAtlas::BakedDrawnSizes(bold != 0)) text << " " << size;
    text << "\n";
  }
  return text.str();
}

bool UiDrawnSizesFile::Read(const std::string& text, const std::string& key, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  bool keySeen = false, full = false;
  // Index 0 is regular and 1 is bold, as in Text.
  std::vector<float> sizes[2];
  auto fault = [&](const std::string& what) {
    error = "line " + std::to_string(number) + ": " + what;
    return false;
  };
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (!keySeen) {
      if (word != "screen") return fault("expected \"screen WxH SCALE pictures N\", got \"" + line + "\"");
      // The whole line must match to the character. `error` stays empty and the result is true, so
      // Load gives no warning for another screen.
      if (line != key) return true;  // drawn on another screen or with other pictures: nothing to bake
      keySeen = true;
    } else if (word == "full" && !(words >> word)) {
      // The failed read of a second word shows that "full" stood alone on its line; "full 3" is a
      // fault.
      full = true;
    } else if (word == "regular" || word == "bold") {
      std::vector<float>& into = sizes[word == "bold" ? 1 : 0];
      while (words >> word) {
        char* end = nullptr;
        const float size = std::strtof(word.c_str(), &end);
        // The number must fill the whole word: 12.5 passes, while 12px, inf, 0 and -4 are faults.
        if (*end != '\0' || !std::isfinite(size) || size <= 0)
          return fault("\"" + word + "\" is not a text size");
        into.push_back(size);
      }
    } else {
      return fault("expected \"regular\" or \"bold\" and sizes, or \"full\", got \"" + line + "\"");
    }
  }
  if (!keySeen) {
    error = "no \"screen\" line";
    return false;
  }
  // Takes precedence over any sizes read from the other lines.
  if (full) {
    UiAtlas::SetDrawnSizesFull();
    return true;
  }
  UiAtlas::AddDrawnSizes(false, sizes[0]);
  UiAtlas::AddDrawnSizes(true, sizes[1]);
  return true;
}

void UiDrawnSizesFile::Load(const std::filesystem::path& file, const std::string& key) {
  std::ifstream in(file, std::ios::binary);
  // No file is the normal case of a first start, so it is not worth a warning.
  if (!in) return;
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  std::string error;
  if (!Read(text, key, error))
    Log::Warning("ui: " + file.string() + ": " + error + "; its text sizes are noted anew this run");
}

bool UiDrawnSizesFile::Save(const std::filesystem::path& file, const std::string& key) {
  const std::filesystem::path part = file.string() + ".part";
  {
    // Written beside the real file, and in a scope of its own so that the stream is closed before
    // the rename.
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << Text(key);
    // Flushing pushes out the buffered text, so a failed write shows here, before the old file is
    // replaced.
    if (!out.flush()) {
      Log::Warning("ui: cannot write " + part.string() + " (the next start bakes the fixed text sizes only)");
      return false;
    }
  }
  std::error_code ec;
  // The old file stays in place until the new text is complete. With `ec` a failure comes back as
  // a code and does not throw.
  std::filesystem::rename(part, file, ec);
  if (ec) Log::Warning("ui: cannot write " + file.string() + " (" + ec.message() + ")");
  return !ec;
}

}  // namespace tps
