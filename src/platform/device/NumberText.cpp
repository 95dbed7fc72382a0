/*
 * Converts floats to text and back so that finite values survive the round trip. The public
 * functions use charconv where the library has it for floats and otherwise pass straight to the C
 * forms, which are compiled in both cases. Each parser accepts a text only if the conversion used
 * it to its last character.
 */
#include "platform/device/NumberText.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace tps {
namespace {

// from_chars takes no leading space or plus sign and no hexadecimal; strtod does, so they are refused first.
bool LooksLikeDecimal(std::string_view text) {
  if (text.empty() || text[0] == '+' || text[0] == ' ' || text[0] == '\t' || text[0] == '\n') return false;
  // The minus sign is set aside so that "-0x10" is refused like "0x10", while "0" and "0.5" pass.
  const std::string_view digits = text[0] == '-' ? text.substr(1) : text;
  return !(digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'));
}

template <class Number, class Convert>
bool ParseWith(std::string_view text, Number& out, Convert convert) {
  if (!LooksLikeDecimal(text)) return false;
  const std::string copy(text);  // strtod reads up to a terminating zero
  char* end = nullptr;
  // The C functions set errno on failure but don't clear it on success, so an old ERANGE would
  // refuse a good number.
  errno = 0;
  const Number value = convert(copy.c_str(), &end);
  // Text left over, as in "1.5x", or a text with no number leaves `end` short of the copy's end.
  // `out` is written only after this check.
  if (errno == ERANGE || end != copy.c_str() + copy.size()) return false;
  out = value;
  return true;
}

}  // namespace

std::string CShortestFloatText(float f) {
  char buffer[32];
  // Nine significant digits tell any two floats apart, so the loop needs no more. 0.1f already
  // matches at six as "0.1"; 16777216 needs eight.
  for (int precision = 6; precision <= 9; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(f));
    if (std::strtof(buffer, nullptr) == f) break;
  }
  return buffer;
}

bool CParseFloat(std::string_view text, float& out) {
  return ParseWith(text, out, [](const char* s, char** end) { return std::strtof(s, end); });
}

bool CParseDouble(std::string_view text, double& out) {
  return ParseWith(text, out, [](const char* s, char** end) { return std::strtod(s, end); });
}

#if defined(__cpp_lib_to_chars)

std::string ShortestFloatText(float f) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, f).ptr;
  // to_chars writes no terminating zero, so the end pointer sets the length.
  return std::string(buffer, end);
}

bool ParseFloat(std::string_view text, float& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // from_chars stops without an error at a character it can't use, so "1.5x" is caught only by
  // comparing `end`.
  return error == std::errc() && end == text.data() + text.size();
}

bool ParseDouble(std::string_view text, double& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

#else

std::string ShortestFloatText(float f) {
  return CShortestFloatText(f);
}
bool ParseFloat(std::string_view text, float& out) {
  return CParseFloat(text, out);
}
bool ParseDouble(std::string_view text, double& out) {
  return CParseDouble(text, out);
}

#endif

}  // namespace tps
