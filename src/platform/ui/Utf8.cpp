/*
 * Reads UTF-8 one character at a time: Next decodes the sequence at a byte index and advances the
 * index, while counting and prefixes repeat it until the text or the wanted count runs out.
 */
#include "platform/ui/Utf8.h"

namespace tps {

// The caller keeps `i` below the text's size, because the lead byte is read before any check.
char32_t Utf8::Next(std::string_view text, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  int extra = lead < 0x80           ? 0
              : (lead >> 5) == 0x6  ? 1
              : (lead >> 4) == 0xE  ? 2
              : (lead >> 3) == 0x1E ? 3
                                    : -1;
  if (extra == 0) {
    ++i;
    return lead;
  }
  if (extra < 0 || i + extra >= text.size()) {
    ++i;
    return U'\uFFFD';
  }
  // The mask keeps the lead's payload bits: C3 A9 gives 3, then 3 * 64 + 41 = 233, U+00E9.
  char32_t c = lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char next = byte(i + k);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return U'\uFFFD';
    }
    c = (c << 6) | (next & 0x3F);
  }
  i += extra + 1;
  return c;
}

size_t Utf8::Count(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++count) Next(text, i);
  return count;
}

std::string_view Utf8::Prefix(std::string_view text, size_t count) {
  size_t i = 0;
  for (size_t n = 0; n < count && i < text.size(); ++n) Next(text, i);
  return text.substr(0, i);
}

std::string_view Utf8::DropLast(std::string_view text) {
  if (text.empty()) return text;
  size_t end = text.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace tps
