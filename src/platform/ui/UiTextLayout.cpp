/*
 * Breaks styled runs into lines and places them in the options' box as pieces ready to draw. The
 * first pass cuts text into words and spaces, gathering a word until a space, a newline or the end
 * shows it is complete, then placing it with wrapping. The second measures each line's height and
 * ascent, and the third aligns the lines and joins neighbouring fragments of the same style.
 */
#include "platform/ui/UiTextLayout.h"

#include <algorithm>

#include "platform/ui/UiFontMetrics.h"
#include "platform/ui/Utf8.h"

namespace tps {
namespace {

// A stretch of one style inside a line: a word, part of a word, or spaces.
struct Fragment {
  std::string text;
  size_t run = 0;
  float width = 0;
  bool space = false;
};

struct Line {
  std::vector<Fragment> fragments;
  float width = 0;
};

float Width(std::string_view text, const TextRun& run, float pixels, const UiFontMetrics& metrics) {
  float w = 0;
  // Utf8::Next moves i past the character it reads, so the loop has no step of its own.
  for (size_t i = 0; i < text.size();) w += metrics.Advance(Utf8::Next(text, i), pixels, run.bold);
  return w;
}

}  // namespace

UiTextBlock UiTextLayout::Layout(const std::vector<TextRun>& runs, const UiFontMetrics& metrics,
                                 const Options& options) {
  auto pixelsOf = [&](size_t run) { return runs[run].size * options.scale; };
  std::vector<Line> lines(1);
  // Two runs meeting without a space form one word, so a style change in mid-word cannot cause a
  // line break.
  std::vector<Fragment> word;  // the word being gathered, possibly over several runs
  float wordWidth = 0;

  auto trimTrailingSpaces = [](Line& line) {
    while (!line.fragments.empty() && line.fragments.back().space) {
      line.width -= line.fragments.back().width;
      line.fragments.pop_back();
    }
  };
  auto placeWord = [&] {
    if (word.empty()) return;
    Line& line = lines.back();
    bool hasContent =
        std::any_of(line.fragments.begin(), line.fragments.end(), [](auto& f) { return !f.space; });
    // A word wider than the box stays on a line with no other word, since wrapping it would only
    // leave a blank line. In a box of 100, a line of 60 plus a space of 5 and a word of 40 reaches
    // 105, so the word wraps and the space is trimmed.
    if (options.wrap && hasContent && line.width + wordWidth > options.box.x + 0.01f) {
      trimTrailingSpaces(line);
      lines.emplace_back();
    }
    for (Fragment& f : word) {
      lines.back().width += f.width;
      lines.back().fragments.push_back(std::move(f));
    }
    word.clear();
    wordWidth = 0;
  };

  for (size_t r = 0; r < runs.size(); ++r) {
    const std::string& text = runs[r].text;
    float pixels = pixelsOf(r);
    size_t i = 0;
    while (i < text.size()) {
      if (text[i] == '\n') {
        placeWord();
        trimTrailingSpaces(lines.back());
        lines.emplace_back();
        ++i;
        continue;
      }
      bool space = text[i] == ' ';
      size_t end = i;
      while (end < text.size() && text[end] != '\n' && (text[end] == ' ') == space) ++end;
      Fragment f{text.substr(i, end - i), r, 0, space};
      f.width = Width(f.text, runs[r], pixels, metrics);
      if (space) {
        // The waiting word must go in first, both to keep the order and because it may start the
        // line these spaces belong to.
        placeWord();
        // Spaces at the start of a wrapped line are dropped; at the start of the text they stay.
        if (!(options.wrap && lines.size() > 1 && lines.back().fragments.empty())) {
          lines.back().width += f.width;
          lines.back().fragments.push_back(std::move(f));
        }
      } else {
        wordWidth += f.width;
        word.push_back(std::move(f));
      }
      i = end;
    }
  }
  placeWord();

  UiTextBlock block;
  block.lines = static_cast<int>(lines.size());
  float baseSize = runs.empty() ? 0.f : pixelsOf(0);
  std::vector<float> heights, ascents;
  float total = 0, widest = 0;
  for (const Line& line : lines) {
    float height = 0, ascent = 0;
    for (const Fragment& f : line.fragments) {
      height = std::max(height, metrics.LineHeight(pixelsOf(f.run)));
      ascent = std::max(ascent, metrics.Ascent(pixelsOf(f.run)));
    }
    // A blank line has no fragments to measure, so it takes the height of the first run's size.
    if (line.fragments.empty()) {
      height = metrics.LineHeight(baseSize);
      ascent = metrics.Ascent(baseSize);
    }
    height *= options.lineSpacing;
    heights.push_back(height);
    ascents.push_back(ascent);
    total += height;
    widest = std::max(widest, line.width);
  }
  block.size = {widest, total};
  block.fits = total <= options.box.y + 0.5f && widest <= options.box.x + 0.5f;

  // The alignment value is read as a 3 x 3 grid: 5 gives row 1 and column 2, vertically centred
  // and flush right.
  int row = static_cast<int>(options.alignment) / 3, column = static_cast<int>(options.alignment) % 3;
  float y = row == 0 ? 0.f : row == 1 ? (options.box.y - total) * 0.5f : options.box.y - total;
  for (size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    float x = column == 0   ? 0.f
              : column == 1 ? (options.box.x - line.width) * 0.5f
                            : options.box.x - line.width;
    for (const Fragment& f : line.fragments) {
      const TextRun& run = runs[f.run];
      float pixels = pixelsOf(f.run);
      // Lowers smaller text so that all sizes on a line share a baseline: with ascents of 18 and
      // 9, the smaller piece starts 9 lower.
      glm::vec2 at{x, y + ascents[l] - metrics.Ascent(pixels)};
      UiTextPiece* last = block.pieces.empty() ? nullptr : &block.pieces.back();
      if (last && last->pixels == pixels && last->bold == run.bold && last->color == run.color &&
          last->position.y == at.y) {
        last->text += f.text;
      } else {
        block.pieces.push_back({f.text, at, pixels, run.bold, run.color});
      }
      // Advances even when the text was merged, so the next separate piece starts in the right
      // place.
      x += f.width;
    }
    y += heights[l];
  }
  return block;
}

}  // namespace tps
