/*
 * Splits text with simple tags into runs of one style. Parse goes through the text once, keeping
 * stacks for colour and size and a counter for bold, while ParseColor and ParseSize decide whether
 * a value is well formed. A tag that is unknown, malformed or closes nothing stays in the text as
 * typed. StripTags joins the runs of Parse, so it removes exactly the tags that drawing would
 * interpret.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <cstdlib>

namespace tps {
namespace {

struct NamedColor {
  const char* name;
  Color color;
};
// Names are compared exactly, so "Red" is not found.
const NamedColor kNamed[] = {
    {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 0.92f, 0.016f, 1}},
    {"orange", {1, 0.65f, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"purple", {0.5f, 0, 0.5f, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"brown", {0.65f, 0.16f, 0.16f, 1}},
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // tolower is undefined for negative values, which a plain char can hold, hence the unsigned
  // cast.
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string_view Unquote(std::string_view v) {
  // Only a matching pair is removed; the size check stops a lone quote from counting as both ends.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

// A percentage is relative to the enclosing size: "150%" inside 20 gives 30, while "30px" and "30"
// both give 30.
std::optional<float> ParseSize(std::string_view v, float current) {
  bool percent = !v.empty() && v.back() == '%';
  if (percent) v.remove_suffix(1);
  if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
  if (v.empty()) return std::nullopt;
  // strtof needs a terminated string, which a view does not promise.
  std::string text(v);
  char* end = nullptr;
  float n = std::strtof(text.c_str(), &end);
  // Trailing characters, as in "12abc", fail the first test, and !(n > 0) also refuses NaN. The
  // cap of 1000 applies to the number before any percentage.
  if (end != text.c_str() + text.size() || !(n > 0) || n > 1000) return std::nullopt;
  return percent ? current * n / 100.f : n;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view text) {
  text = Unquote(text);
  if (!text.empty() && text.front() == '#') {
    // Six digits leave alpha at 1 and eight set it. The exact length also keeps the pairwise
    // reading below in range. "#ff8000" gives 1, 128/255 and 0.
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
      int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      channels[k] = (hi * 16 + lo) / 255.f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
  }
  for (const NamedColor& named : kNamed)
    if (text == named.name) return named.color;
  return std::nullopt;
}

std::vector<TextRun> RichText::Parse(std::string_view text, const Style& base) {
  std::vector<TextRun> runs;
  // The base style sits at the bottom of both stacks and is not popped, so back() is valid
  // throughout.
  std::vector<Color> colors{base.color};
  std::vector<float> sizes{base.size};
  int bold = base.bold ? 1 : 0;
  // A stray </b> must not switch off bold that came from the base style.
  const int baseBold = bold;
  auto add = [&](std::string_view piece) {
    if (piece.empty()) return;
    TextRun style{std::string(piece), colors.back(), sizes.back(), bold > 0};
    TextRun* last = runs.empty() ? nullptr : &runs.back();
    // Equal neighbours are joined, so "a<b></b>b" yields the single run "ab".
    if (last && last->color == style.color && last->size == style.size && last->bold == style.bold)
      last->text += piece;
    else
      runs.push_back(std::move(style));
  };

  size_t plainStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') continue;
    size_t close = text.find('>', i + 1);
    // Without a further '>' no tag can follow; the rest is added after the loop.
    if (close == std::string_view::npos) break;
    std::string_view tag = text.substr(i + 1, close - i - 1);
    // Work out the tag's change first: only a known, well-formed tag ends the plain text before it.
    std::optional<Color> color;
    std::optional<float> size;
    enum class Change { None, Bold, EndBold, Color, EndColor, Size, EndSize } change = Change::None;
    if (tag == "b") {
      change = Change::Bold;
    } else if (tag == "/b") {
      if (bold > baseBold) change = Change::EndBold;
    } else if (tag.starts_with("color=")) {
      if ((color = ParseColor(tag.substr(6)))) change = Change::Color;
    } else if (tag == "/color") {
      if (colors.size() > 1) change = Change::EndColor;
    } else if (tag.starts_with("size=")) {
      if ((size = ParseSize(Unquote(tag.substr(5)), sizes.back()))) change = Change::Size;
    } else if (tag == "/size") {
      if (sizes.size() > 1) change = Change::EndSize;
    }
    // Scanning goes on from the next character, not after the '>'. In "<<b>x" the first '<' is
    // refused and stays as text, and the second still opens bold.
    if (change == Change::None) continue;
    // The text before the tag must be added while the old style is in force.
    add(text.substr(plainStart, i - plainStart));
    // The three styles are independent, so tags may overlap: in "<b><color=red>x</b>y</color>" the
    // y is red but not bold.
    switch (change) {
      case Change::Bold:
        ++bold;
        break;
      case Change::EndBold:
        --bold;
        break;
      case Change::Color:
        colors.push_back(*color);
        break;
      case Change::EndColor:
        colors.pop_back();
        break;
      case Change::Size:
        sizes.push_back(*size);
        break;
      case Change::EndSize:
        sizes.pop_back();
        break;
      case Change::None:
        break;
    }
    plainStart = close + 1;
    i = close;
  }
  add(text.substr(plainStart));
  return runs;
}

std::string RichText::StripTags(std::string_view text) {
  std::string plain;
  for (const TextRun& run : Parse(text, Style{})) plain += run.text;
  return plain;
}

}  // namespace tps
