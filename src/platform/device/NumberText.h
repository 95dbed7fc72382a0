#pragma once
#include <string>
#include <string_view>

namespace tps {

// Floats to and from text, alike on every standard library: std::to_chars and std::from_chars for floats
// where the library has them, the C library's conversions where it does not (the web build's libc++).

/// The shortest text that reads back as the same float.
std::string ShortestFloatText(float f);

/// Reads the whole of `text` as one float (as std::from_chars: no leading space, plus sign or hex); false
/// when it is not one, or does not fit.
bool ParseFloat(std::string_view text, float& out);

/// Reads the whole of `text` as one double, by the same rules.
bool ParseDouble(std::string_view text, double& out);

// The C library's forms of the three, which the ones above use where std::to_chars lacks floats; they
// are built everywhere so that the tests hold them to the same results.
std::string CShortestFloatText(float f);
bool CParseFloat(std::string_view text, float& out);
bool CParseDouble(std::string_view text, double& out);

}  // namespace tps
