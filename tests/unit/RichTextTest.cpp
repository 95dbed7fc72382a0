// Label text: the rich-text tags, line breaking and alignment, best fit.
#include <gtest/gtest.h>

#include "platform/ui/Label.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiFontMetrics.h"
#include "platform/ui/UiTextLayout.h"

namespace tps {
namespace {

// Checks label text on its way from markup to placed lines: RichText::Parse turns tags into styled
// runs, UiTextLayout::Layout places runs in a box, and Label::FittedSize picks a font size.
// EvenMetrics replaces a real font and makes a width the number of characters times the size, so
// expected positions can be worked out by hand. Lines folds the placed pieces back into one string
// for each line of text.
const Color kWhite{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};

TEST(RichTextTest, TagsSplitTextIntoStyledRuns) {
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  // The base style is white, size 24, not bold; a tag changes one property and its closing tag
  // brings back the earlier value. A percentage is taken of the base size, so 50% of 24 gives 12,
  // and the alpha byte 80 is 128 of 255. A tag left open holds to the end of the text.
  const Case cases[] = {
      {"plain", {{"plain", kWhite, 24, false}}},
      {"a <b>bold</b> word",
       {{"a ", kWhite, 24, false}, {"bold", kWhite, 24, true}, {" word", kWhite, 24, false}}},
      {"<color=#ff0000>red</color>!", {{"red", kRed, 24, false}, {"!", kWhite, 24, false}}},
      {"<color=#00ff0080>x", {{"x", {0, 1, 0, 128 / 255.f}, 24, false}}},
      {"<color=red><size=40>big</size> red</color>", {{"big", kRed, 40, false}, {" red", kRed, 24, false}}},
      {"<size=50%>half</size>", {{"half", kWhite, 12, false}}},
      {"<b><color=#ff0000>both</color></b>", {{"both", kRed, 24, true}}},
      // Not tags: they stay as text.
      {"1 < 2 > 0", {{"1 < 2 > 0", kWhite, 24, false}}},
      {"<i>x</i>", {{"<i>x</i>", kWhite, 24, false}}},
      {"<color=#zzzzzz>x</color>", {{"<color=#zzzzzz>x</color>", kWhite, 24, false}}},
      {"<size=-3>x", {{"<size=-3>x", kWhite, 24, false}}},
      {"x</b></color>", {{"x</b></color>", kWhite, 24, false}}},
      {"<b>open", {{"open", kWhite, 24, true}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(RichText::Parse(c.text, {kWhite, 24, false}), c.runs) << c.text;
  EXPECT_EQ(RichText::StripTags("<b>Kills:</b> <color=#ffcc00>12</color>"), "Kills: 12");
}

// Every character one em wide: widths are easy to reason about.
class EvenMetrics : public UiFontMetrics {
 public:
  float Advance(char32_t, float pixels, bool) const override { return pixels; }
  float Ascent(float pixels) const override { return pixels; }
  float LineHeight(float pixels) const override { return pixels; }
};

// Starts a new string whenever y changes, so it relies on pieces coming in line order and on one
// font size within a line, since pieces of different sizes have different tops.
std::vector<std::string> Lines(const UiTextBlock& block) {
  std::vector<std::string> lines;
  // Text laid out from the top starts at y 0, so -1 differs from the first piece and lines.back()
  // has an entry to append to.
  float y = -1;
  for (const UiTextPiece& piece : block.pieces) {
    if (piece.position.y != y) lines.emplace_back(), y = piece.position.y;
    lines.back() += piece.text;
  }
  return lines;
}

TEST(RichTextTest, LinesBreakAtSpacesAndNewlines) {
  EvenMetrics metrics;
  auto layout = [&](const char* text, float width, bool wrap = true) {
    UiTextLayout::Options options{{width, 100}, 1, TextAnchor::UpperLeft, wrap, 1};
    return UiTextLayout::Layout(RichText::Parse(text, {kWhite, 10, false}), metrics, options);
  };
  // At size 10 "one two" is 70 wide and fits in 80, while "one two three" needs 130. The space at
  // the break is dropped.
  EXPECT_EQ(Lines(layout("one two three", 80)), (std::vector<std::string>{"one two", "three"}));
  EXPECT_EQ(Lines(layout("one two three", 80, false)), (std::vector<std::string>{"one two three"}));
  EXPECT_EQ(Lines(layout("a\nb", 500)), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Lines(layout("unbreakable", 50)), (std::vector<std::string>{"unbreakable"}));
  // With no space to break at, the word keeps its full width of 110 and the block reports that it
  // does not fit.
  EXPECT_FALSE(layout("unbreakable", 50).fits);
  EXPECT_EQ(Lines(layout("<b>bo</b>ld move", 60)), (std::vector<std::string>{"bold", "move"}))
      << "a word in two styles breaks as one word";
}

TEST(RichTextTest, AlignmentPlacesTheBlockInItsBox) {
  EvenMetrics metrics;
  std::vector<TextRun> runs{{"abcd", kWhite, 10, false}};
  struct Case {
    TextAnchor anchor;
    glm::vec2 at;
  };
  // A 40x10 block in a 100x50 box.
  const Case cases[] = {{TextAnchor::UpperLeft, {0, 0}},
                        {TextAnchor::MiddleCenter, {30, 20}},
                        {TextAnchor::LowerRight, {60, 40}},
                        {TextAnchor::UpperRight, {60, 0}},
                        {TextAnchor::LowerLeft, {0, 40}}};
  // Centring halves the spare room: (100 - 40) / 2 is 30 across and (50 - 10) / 2 is 20 down.
  for (const Case& c : cases) {
    UiTextBlock block = UiTextLayout::Layout(runs, metrics, {{100, 50}, 1, c.anchor, true, 1});
    ASSERT_EQ(block.pieces.size(), 1u);
    EXPECT_EQ(block.pieces[0].position, c.at) << static_cast<int>(c.anchor);
  }
  // Mixed sizes share a baseline.
  UiTextBlock mixed = UiTextLayout::Layout({{"a", kWhite, 10, false}, {"B", kWhite, 20, false}}, metrics,
                                           {{100, 50}, 1, TextAnchor::UpperLeft, true, 1});
  ASSERT_EQ(mixed.pieces.size(), 2u);
  // A position is the top of its piece and the ascent equals the size here, so y plus size is the
  // baseline: "a" starts 10 lower than "B".
  EXPECT_EQ(mixed.pieces[0].position.y + 10, mixed.pieces[1].position.y + 20);
}

TEST(RichTextTest, BestFitTakesTheLargestSizeThatFits) {
  EvenMetrics metrics;
  Label label;
  label.text = "two words";
  label.resizeTextForBestFit = true;
  label.resizeTextMinSize = 4;
  label.resizeTextMaxSize = 60;
  // Unwrapped, 9 characters in 90 points: size 10.
  label.horizontalOverflow = Label::Overflow::Overflow;
  EXPECT_EQ(label.FittedSize({90, 100}, 1, metrics), 10);
  // Wrapped onto two lines of 5 characters in 100 points, two lines must fit 40: size 20.
  label.horizontalOverflow = Label::Overflow::Wrap;
  EXPECT_EQ(label.FittedSize({100, 40}, 1, metrics), 20);
  // At 2 points per unit the same box fits half the size.
  EXPECT_EQ(label.FittedSize({100, 40}, 2, metrics), 10);
  EXPECT_EQ(label.FittedSize({1, 1}, 1, metrics), 4) << "never below the minimum";
  label.resizeTextForBestFit = false;
  EXPECT_EQ(label.FittedSize({1, 1}, 1, metrics), label.fontSize);
}

}  // namespace
}  // namespace tps
