#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace tps {

/// UTF-8 text by characters: what labels measure and what fields count against their limit.
class Utf8 {
 public:
  /// The character at `i`, moving `i` past it; a broken byte reads as U+FFFD and moves one byte.
  static char32_t Next(std::string_view text, size_t& i);
  /// How many characters the text holds.
  static size_t Count(std::string_view text);
  /// The first `count` characters.
  static std::string_view Prefix(std::string_view text, size_t count);
  /// Without its last character.
  static std::string_view DropLast(std::string_view text);
};

}  // namespace tps
