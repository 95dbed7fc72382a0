#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/ScenarioCommand.h"

namespace tps {

/// A word of a scenario line.
struct ScenarioToken {
  std::string text;   // as written, quotes included
  std::string value;  // the text inside the quotes when `quoted`, else the same as `text`
  bool quoted = false;
};

/// Reads scenario lines: one command a line, arguments split on spaces, double quotes and parentheses
/// group, '#' at the start of a word begins a comment (except `#N`, a build index).
class ScenarioParser {
 public:
  /// Splits a line into words; false with a reason on an unclosed quote or parenthesis.
  static bool Tokenize(std::string_view line, std::vector<ScenarioToken>& tokens, std::string& error);
  /// A literal: 12, -3, 1.5, 1e-5, true, false, none, "text", (1, 2), (1, 2, 3), (r, g, b, a).
  static bool ParseLiteral(const ScenarioToken& token, Value& out, std::string& error);
  /// A literal or a reference; a bare word that is neither is an error.
  static bool ParseOperand(const ScenarioToken& token, ScenarioOperand& out, std::string& error);
  /// One line. An empty or comment-only line leaves `out` empty and returns true.
  static bool ParseLine(std::string_view line, int lineNumber, std::optional<ScenarioCommand>& out,
                        std::string& error);
  /// "==", "<"... to an operator; false for anything else.
  static bool ParseCompareOp(std::string_view text, CompareOp& out);
  static const char* CompareOpText(CompareOp op);
};

}  // namespace tps
