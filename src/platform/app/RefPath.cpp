/*
 * Turns the text of a scenario reference into a RefPath by recursive descent. ParseReference
 * resets the output, lets ParseRoot recognise the prefix, then hands what is left to ReadSteps;
 * they share the cursor `at`, which moves past whatever has been consumed. The arguments of count(
 * and distance( go back through ParseReference one depth further down. A failure returns false
 * with the reason in `error`, and the output may then be partly filled.
 */
#include "platform/app/RefPath.h"

#include <algorithm>
#include <cctype>

#include "platform/reflect/TypeInfo.h"

namespace tps {
namespace {

bool IsIdentifierChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// ReadIdentifier can return an empty run or one that starts with a digit, so ReadSteps checks its
// result here: `.x1` passes, `.1x` and a bare `.` do not.
bool IsIdentifier(std::string_view text) {
  return !text.empty() && !std::isdigit(static_cast<unsigned char>(text[0])) &&
         std::all_of(text.begin(), text.end(), IsIdentifierChar);
}

std::string_view ReadIdentifier(std::string_view text, size_t& at) {
  size_t start = at;
  while (at < text.size() && IsIdentifierChar(text[at])) ++at;
  return text.substr(start, at - start);
}

std::string Joined(const std::vector<std::string_view>& names) {
  std::string out;
  for (std::string_view n : names) out += (out.empty() ? "" : ", ") + std::string(n);
  return out;
}

// One name of an object path: a quoted run ("Main Camera") or the characters up to '/', '.' or '['.
bool ReadPathSegment(std::string_view text, size_t& at, std::string& segment, std::string& error) {
  segment.clear();
  if (at < text.size() && text[at] == '"') {
    // The next quote ends the name, as there is no escape for one inside it. Slashes, dots and
    // brackets before it are ordinary characters.
    size_t end = text.find('"', at + 1);
    if (end == std::string_view::npos) {
      error = "a quoted object name has no closing \"";
      return false;
    }
    segment = text.substr(at + 1, end - at - 1);
    at = end + 1;
  } else {
    while (at < text.size() && text[at] != '/' && text[at] != '.' && text[at] != '[') segment += text[at++];
  }
  if (segment.empty()) {
    error = "an object path needs a name after each '/' (quote names with spaces or dots: /\"Main Camera\")";
    return false;
  }
  return true;
}

bool ReadSteps(std::string_view text, size_t& at, std::vector<RefStep>& steps, std::string& error) {
  while (at < text.size()) {
    if (text[at] == '.') {
      ++at;
      std::string_view member = ReadIdentifier(text, at);
      if (!IsIdentifier(member)) {
        error = "'.' must be followed by a field or property name";
        return false;
      }
      // An empty `member` is what marks an index step, and the IsIdentifier check keeps a member
      // step from looking like one.
      steps.push_back({std::string(member), -1});
    } else if (text[at] == '[') {
      size_t close = text.find(']', at);
      std::string_view digits = close == std::string_view::npos ? "" : text.substr(at + 1, close - at - 1);
      // At most nine digits keeps std::stoi from overflowing, since 999999999 fits a 32-bit int. A
      // missing ']' leaves `digits` empty and ends here too, so `close` is a real position below.
      if (digits.empty() || digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
          })) {
        error = "a list index is a whole number 0 or above in brackets, like [3]";
        return false;
      }
      steps.push_back({"", std::stoi(std::string(digits))});
      at = close + 1;
    } else {
      error = "unexpected '" + std::string(1, text[at]) + "' (steps are .name or [index])";
      return false;
    }
  }
  return true;
}

// The end of count(...): the ')' that closes the first '(' outside quotes.
size_t ClosingParen(std::string_view text, size_t open) {
  // In `count(distance(/A, /B))` the depth runs 1, 2, 1, 0 and the last ')' is returned. A quote
  // left open hides the rest of the text, and the result is npos.
  int depth = 0;
  bool quoted = false;
  for (size_t i = open; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (quoted) continue;
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return i;
  }
  return std::string_view::npos;
}

// count( and distance( may hold references that are themselves such, but no deeper: a script never needs
// more, and a bound keeps a hostile line from recursing the parser off the stack.
constexpr int kMaxCountNesting = 4;

bool ParseReference(std::string_view text, RefPath& out, std::string& error, int depth);

// The ',' between distance('s two references: the first outside quotes and inner parentheses.
size_t TopComma(std::string_view text) {
  // For `distance(/A, /B), /C` the first comma is met at depth 1 and skipped; the second, at depth
  // 0, is the separator.
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (quoted) continue;
    if (text[i] == '(') ++depth;
    if (text[i] == ')') --depth;
    if (text[i] == ',' && depth == 0) return i;
  }
  return std::string_view::npos;
}

// ParseRoot matches prefixes at the very first character, so the space after a comma in
// `distance(/A, /B)` has to go before the second reference is parsed.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// What the parentheses of `name(...)` at the start of `text` hold, and where they close.
bool Parenthesised(std::string_view text, std::string_view name, int depth, std::string_view& inside,
                   size_t& close, std::string& error) {
  // The callers have already matched `name(`, so the '(' sits at index name.size().
  close = ClosingParen(text, name.size());
  if (close == std::string_view::npos) {
    error = std::string(name) + "( has no closing )";
    return false;
  }
  // The outermost call has depth 0, so depths 0 to 3 pass and a fifth level is refused before its
  // contents are parsed.
  if (depth >= kMaxCountNesting) {
    error = std::string(name) + "( is nested more than " + std::to_string(kMaxCountNesting) + " deep";
    return false;
  }
  // For `count(@Coin)` the name has 5 characters and `close` is 11, so this takes 5 characters
  // from index 6: `@Coin`.
  inside = text.substr(name.size() + 1, close - name.size() - 1);
  return true;
}

bool ParseDistance(std::string_view text, RefPath& out, size_t& at, std::string& error, int depth) {
  std::string_view inside;
  size_t close = 0;
  if (!Parenthesised(text, "distance", depth, inside, close, error)) return false;
  const size_t comma = TopComma(inside);
  if (comma == std::string_view::npos) {
    error = "distance( takes two references, like distance(/Player, /\"Main Camera\")";
    return false;
  }
  // Filled through pointers to mutable objects, then moved into the pointers to const that RefPath
  // holds. `out` receives them after both references have parsed.
  auto first = std::make_shared<RefPath>();
  auto second = std::make_shared<RefPath>();
  if (!ParseReference(Trimmed(inside.substr(0, comma)), *first, error, depth + 1) ||
      !ParseReference(Trimmed(inside.substr(comma + 1)), *second, error, depth + 1))
    return false;
  out.root = RefPath::Root::Distance;
  out.inner = std::move(first);
  out.other = std::move(second);
  at = close + 1;
  if (at != text.size()) {
    error = "nothing may follow distance(...)";
    return false;
  }
  return true;
}

bool ParseRoot(std::string_view text, RefPath& out, size_t& at, std::string& error, int depth) {
  if (text.starts_with('@')) {
    at = 1;
    std::string_view typeName = ReadIdentifier(text, at);
    out.root = RefPath::Root::Type;
    out.type = TypeInfo::Find(typeName);
    if (typeName.empty()) {
      error = "'@' must be followed by a component type name, like @Label";
      return false;
    }
    if (!out.type) {
      error =
          "no component type named " + std::string(typeName) + " ('list types' in the console shows them)";
      return false;
    }
    return true;
  }
  if (text.starts_with('/')) {
    out.root = RefPath::Root::Path;
    // The quotes are dropped as the segments are joined: `/Root/"Main Camera".tag` gives the name
    // `/Root/Main Camera` and leaves `at` on the '.', where ReadSteps carries on.
    while (at < text.size() && text[at] == '/') {
      ++at;
      std::string segment;
      if (!ReadPathSegment(text, at, segment, error)) return false;
      out.name += "/" + segment;
    }
    return true;
  }
  if (text.starts_with("pref:")) {
    out.root = RefPath::Root::Pref;
    // The key is the whole remainder, so dots and brackets belong to it and no steps can follow:
    // `pref:a.b[0]` names the key `a.b[0]`. The length test below keeps a lone quote from counting
    // as both the opening and the closing one.
    std::string_view key = text.substr(5);
    if (key.size() >= 2 && key.front() == '"' && key.back() == '"') key = key.substr(1, key.size() - 2);
    if (key.empty()) {
      error = "pref: must be followed by a key, like pref:haveCoins";
      return false;
    }
    out.name = key;
    at = text.size();
    return true;
  }
  // Both roots take the whole remainder and look it up in their list of names. That also rules out
  // steps: `time.now.x` fails because `now.x` is not a listed name.
  for (auto [prefix, root, names] :
       {std::tuple{std::string_view("time."), RefPath::Root::Time, &RefPath::TimeProperties()},
        std::tuple{std::string_view("scene."), RefPath::Root::Scene, &RefPath::SceneProperties()}}) {
    if (!text.starts_with(prefix)) continue;
    out.root = root;
    out.name = text.substr(prefix.size());
    at = text.size();
    if (std::find(names->begin(), names->end(), out.name) == names->end()) {
      error = std::string(prefix) + " is followed by one of " + Joined(*names);
      return false;
    }
    return true;
  }
  if (text.starts_with("count(")) {
    std::string_view inside;
    size_t close = 0;
    if (!Parenthesised(text, "count", depth, inside, close, error)) return false;
    auto inner = std::make_shared<RefPath>();
    if (!ParseReference(Trimmed(inside), *inner, error, depth + 1)) return false;
    out.root = RefPath::Root::Count;
    out.inner = std::move(inner);
    at = close + 1;
    if (at != text.size()) {
      error = "nothing may follow count(...)";
      return false;
    }
    return true;
  }
  if (text.starts_with("distance(")) return ParseDistance(text, out, at, error, depth);
  error = "a reference starts with @Type, /Path, pref:, time., scene., count( or distance(";
  return false;
}

bool ParseReference(std::string_view text, RefPath& out, std::string& error, int depth) {
  // The caller may pass a RefPath that was used before, so old steps and inner references are
  // dropped first.
  out = RefPath{};
  out.text = text;
  size_t at = 0;
  if (!ParseRoot(text, out, at, error, depth)) return false;
  if (at < text.size() && out.root != RefPath::Root::Type && out.root != RefPath::Root::Path) {
    error = "nothing may follow " + std::string(text.substr(0, at));
    return false;
  }
  return ReadSteps(text, at, out.steps, error);
}

}  // namespace

// Tests the same prefixes that ParseRoot branches on. A new kind of root has to be added in both
// places, or its text will not be recognised as a reference.
bool RefPath::LooksLikeRef(std::string_view text) {
  return text.starts_with('@') || text.starts_with('/') || text.starts_with("pref:") ||
         text.starts_with("time.") || text.starts_with("scene.") || text.starts_with("count(") ||
         text.starts_with("distance(");
}

bool RefPath::Parse(std::string_view text, RefPath& out, std::string& error) {
  return ParseReference(text, out, error, 0);
}

// ParseRoot accepts just these names, and RefResolver::Root gives `now` its final else. A name
// added here without a branch there would read as the current date and time.
const std::vector<std::string_view>& RefPath::TimeProperties() {
  static const std::vector<std::string_view> names{
      "timeScale",  "time", "deltaTime",     "unscaledDeltaTime", "realtimeSinceStartup",
      "frameCount", "now",  "fixedDeltaTime"};
  return names;
}

// RefResolver::Root tests for `active` and treats whatever else is listed here as the index.
const std::vector<std::string_view>& RefPath::SceneProperties() {
  static const std::vector<std::string_view> names{"active", "index"};
  return names;
}

}  // namespace tps
