#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace tps {

/// A piece of text in one style.
struct TextRun {
  std::string text;
  Color color;
  float size = 24;
  bool bold = false;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// Tagged label text: <b>bold</b>, <color=#rrggbb> (or #rrggbbaa, or a name such as red) ... </color>,
/// <size=N> (canvas units, or N% of the size around it) ... </size>. Tags nest; a tag that is not one of
/// these, a bad value or a closing tag with nothing open stays as plain text. Unclosed tags run to the end.
class RichText {
 public:
  struct Style {
    Color color;
    float size = 24;
    bool bold = false;
  };
  /// Splits `text` into runs of one style, neighbours of the same style joined.
  static std::vector<TextRun> Parse(std::string_view text, const Style& base);
  /// The text without its tags.
  static std::string StripTags(std::string_view text);
  /// "#rrggbb", "#rrggbbaa" or a colour name; nothing when it is not one.
  static std::optional<Color> ParseColor(std::string_view text);
};

}  // namespace tps
