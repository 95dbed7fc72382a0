/*
 * Turns one line of scenario text into a ScenarioCommand, or into a message saying what is wrong
 * with it. ParseLine splits the line with Tokenize, ParseCommand picks a branch by the first word
 * and checks the word count, and ParseOperand makes the remaining words into references or
 * literals. Nothing runs here: a reference stays a path, and its value is not known yet. Device
 * commands ask ScenarioInput::Provided while parsing, so the backend must be provided before such
 * lines are read. Failures return false with the reason in `error`.
 */
#include "platform/app/ScenarioParser.h"

#include <cctype>
#include <charconv>
#include <map>

#include "platform/app/ScenarioInput.h"
#include "platform/device/NumberText.h"

namespace tps {
namespace {

using Kind = ScenarioCommand::Kind;
using Tokens = std::vector<ScenarioToken>;

// A day of game time: a longer wait is a slip of the keyboard, and its frame count would not fit an int.
constexpr double kMaxWaitSeconds = 86400;

// std::isdigit is undefined for negative values, and a plain char can be negative for bytes
// outside ASCII, hence the cast.
bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The whole text must be consumed: "-3" passes, while "12x", "+5", an empty text and a number too
// large for an int fail. After a failure `out` may still have been written, as with "12x", so
// callers must go by the result.
bool ParseInt(std::string_view text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// The spelling decides the type: "12" becomes an int, "12.0" and "1e3" become floats. The check of
// the first character keeps words such as "e5" or "inf" away from the float parser. An integer
// that does not fit an int is refused and does not fall back to a float.
bool ParseNumber(std::string_view text, Value& out) {
  if (text.empty() || !(IsDigit(text[0]) || text[0] == '-' || text[0] == '.')) return false;
  if (text.find_first_of(".eE") == std::string_view::npos) {
    int i = 0;
    if (!ParseInt(text, i)) return false;
    out = i;
    return true;
  }
  float f = 0;
  if (!ParseFloat(text, f)) return false;
  out = f;
  return true;
}

// Blank text gives an empty string, which ParseNumber refuses, so a gap between commas as in "(1,
// , 2)" is an error and not a zero.
std::string Trimmed(std::string_view text) {
  size_t a = text.find_first_not_of(" \t");
  size_t b = text.find_last_not_of(" \t");
  return a == std::string_view::npos ? std::string() : std::string(text.substr(a, b - a + 1));
}

// Reads numbers split at commas; two make a vec2, three a vec3 and four a Color, and ints and
// floats may be mixed. `out` is written only on success, so ParseLiteral can try ParseList on the
// same text afterwards.
bool ParseVector(std::string_view inner, Value& out) {
  std::vector<float> parts;
  size_t start = 0;
  for (;;) {
    size_t comma = inner.find(',', start);
    Value v;
    // For the last part `comma` is npos, and substr cuts the huge count down to the rest of the
    // text. With "1, 2" the first pass takes "1", the second starts at 2 and takes "2".
    if (!ParseNumber(Trimmed(inner.substr(start, comma - start)), v)) return false;
    parts.push_back(v.AsNumber());
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (parts.size() == 2)
    out = glm::vec2(parts[0], parts[1]);
  else if (parts.size() == 3)
    out = glm::vec3(parts[0], parts[1], parts[2]);
  else if (parts.size() == 4)
    out = Color{parts[0], parts[1], parts[2], parts[3]};
  else
    return false;
  return true;
}

// A list of plain values with at least one text, "(\"a\", \"b\", 3)": items split at commas outside
// quotes, each a quoted text, a number, true or false. Numbers alone make a vector, or nothing.
bool ParseList(std::string_view inner, Value& out) {
  Value::List items;
  std::string item;
  bool quoted = false;
  bool anyText = false;
  // Converts one raw item and appends it; false refuses the whole list.
  auto take = [&items, &anyText](std::string_view raw) {
    const std::string text = Trimmed(raw);
    Value v;
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
      std::string plain;
      for (size_t i = 1; i + 1 < text.size(); ++i) {
        // Drops the backslash and keeps the character after it. The bound stops a backslash just
        // before the closing quote from pulling that quote into the text. For "a\"b" in its quotes
        // the result is a"b.
        if (text[i] == '\\' && i + 2 < text.size()) ++i;
        plain += text[i];
      }
      v = plain;
      anyText = true;
    } else if (text == "true" || text == "false") {
      v = text == "true";
    } else if (!ParseNumber(text, v)) {
      return false;
    }
    items.push_back(std::move(v));
    return true;
  };
  for (size_t i = 0; i < inner.size(); ++i) {
    const char ch = inner[i];
    if (ch == '"' && (i == 0 || inner[i - 1] != '\\')) quoted = !quoted;
    // A comma inside quotes stays part of its item: ("a, b", 3) gives the two items `a, b` and 3.
    if (ch == ',' && !quoted) {
      if (!take(item)) return false;
      item.clear();
    } else {
      item += ch;
    }
  }
  // The last item has no comma after it, so it is taken here. Requiring a text refuses (1, 2, 3,
  // 4, 5) and (true, false), which are no vectors either, and the user then gets the message of
  // ParseLiteral.
  if (quoted || !take(item) || !anyText) return false;
  out = std::move(items);
  return true;
}

// Returns null for a word without an entry. A verb that can end in UsageError must therefore have
// its line here.
const char* Usage(std::string_view verb) {
  static const std::map<std::string_view, const char*> usage{
      {"data", "data fresh"},
      {"pref", "pref set KEY VALUE"},
      {"load", "load SCENE, or load #INDEX"},
      {"step", "step FRAMES"},
      {"wait", "wait SECONDS"},
      {"call", "call REF OPERATION [ARGUMENT...]"},
      {"set", "set REF VALUE"},
      {"tap", "tap REF"},
      {"press", "press REF"},
      {"release", "release REF"},
      {"key", "key NAME down|up, like key escape down"},
      {"mouse", "mouse down|up X Y (screen points from the top left)"},
      {"pad",
       "pad BUTTON down|up (a b x y back start, 'dpad down', 'left shoulder'... in quotes, on the first pad, "
       "connected if none is), "
       "pad stick left|right X Y, pad trigger left|right PULL, or pad click REF"},
      {"click", "click REF (the mouse clicks the middle of the object's box)"},
      {"touch",
       "touch REF [down|up] (a finger taps the middle of the object's box, or holds it and lets go), "
       "touch at X Y (a finger taps that screen point)"},
      {"expect", "expect REF OP VALUE (OP: == != < <= > >=), or expect log contains \"TEXT\""},
      {"log", "log clear"},
      {"app", "app pause, or app resume (the app goes to the background and comes back)"},
      {"now", "now DATE-TIME, like now 2026-12-23T10:30:00"},
      {"print", "print REF"},
      {"list", "list types, or list objects"},
      {"fields", "fields REF"},
      {"help", "help"},
      {"quit", "quit"},
  };
  auto it = usage.find(verb);
  return it == usage.end() ? nullptr : it->second;
}

// Returns false so that a caller can set the message and leave in one statement.
bool Fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

// Builds a std::string straight from Usage's result, which must not be null.
bool UsageError(std::string_view verb, std::string& error) {
  return Fail(error, "write it as: " + std::string(Usage(verb)));
}

// Parses an operand and then refuses a literal, for commands that need something to act on. `verb`
// serves the message alone.
bool Reference(const ScenarioToken& token, std::string_view verb, ScenarioOperand& out, std::string& error) {
  if (!ScenarioParser::ParseOperand(token, out, error)) return false;
  if (!out.ref)
    return Fail(error,
                std::string(verb) + " needs a reference, like @Type.field or /Root/Child; got " + token.text);
  return true;
}

// Accepts letters, digits and underscores with no digit in front, so a reference or a number put
// where the operation belongs is reported while parsing.
bool IsOperationName(std::string_view name) {
  if (name.empty() || IsDigit(name[0])) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

// Keeps booleans, none, vectors and lists out of the saved settings.
bool IsSettingValue(const Value& v) {
  return v.Is<int>() || v.Is<float>() || v.Is<std::string>();
}

// Expects at least one word, the first unquoted, as ParseLine ensures. The order of the branches
// matters: `touch move`, `touch at`, `pad click`, `pad stick`, `pad trigger` and `expect log` must
// be tested before the general forms of the same verb, which would otherwise read the second word
// as a reference, button or operand. The branches check the word count before they index into `t`.
// On failure `c` may be half filled, and ParseLine drops it.
bool ParseCommand(const Tokens& t, ScenarioCommand& c, std::string& error) {
  const std::string& verb = t[0].text;
  const size_t n = t.size();
  // Matches a fixed word of the grammar. A quoted word is data and does not match, and an index
  // past the end gives false, so the word may be tested before the count.
  auto is = [&](size_t i, std::string_view word) { return i < n && !t[i].quoted && t[i].text == word; };
  if (verb == "data") {
    if (n != 2 || !is(1, "fresh")) return UsageError(verb, error);
    c.kind = Kind::DataFresh;
  } else if (verb == "pref") {
    if (n != 4 || !is(1, "set")) return UsageError(verb, error);
    c.kind = Kind::PrefSet;
    c.name = t[2].value;
    c.arguments.resize(1);
    if (!ScenarioParser::ParseOperand(t[3], c.arguments[0], error)) return false;
    // A reference passes unchecked, because the type of its value is known only when the command
    // runs.
    if (!c.arguments[0].ref && !IsSettingValue(c.arguments[0].literal))
      return Fail(error,
                  "a saved setting holds an int (12), a float (1.5) or a string (\"x\"); got " + t[3].text);
  } else if (verb == "load") {
    if (n != 2) return UsageError(verb, error);
    c.kind = Kind::Load;
    // -1 stands for loading by name; a valid index below replaces it.
    c.number = -1;
    c.name = t[1].value;
    // Quotes turn the index form off: `load #2` sets number to 2, while `load "#2"` looks for a
    // scene of that name.
    if (!t[1].quoted && c.name.starts_with('#') && (!ParseInt(c.name.substr(1), c.number) || c.number < 0))
      return Fail(error, "a build index is #0, #1...; got " + c.name);
  } else if (verb == "step") {
    if (n != 2) return UsageError(verb, error);
    c.kind = Kind::Step;
    if (!ParseInt(t[1].text, c.number) || c.number < 0)
      return Fail(error, "step needs a whole number of frames, 0 or more; got " + t[1].text);
  } else if (verb == "wait") {
    Value v;
    if (n != 2) return UsageError(verb, error);
    c.kind = Kind::Wait;
    // Both ends count: 0 and 86400 pass, 86401 is refused.
    if (t[1].quoted || !ParseNumber(t[1].text, v) || !(v.AsNumber() >= 0 && v.AsNumber() <= kMaxWaitSeconds))
      return Fail(error, "wait needs seconds, 0 to " + std::to_string(static_cast<int>(kMaxWaitSeconds)) +
                             ", like 1.5; got " + t[1].text);
    c.seconds = v.AsNumber();
  } else if (verb == "call") {
    if (n < 3) return UsageError(verb, error);
    c.kind = Kind::Call;
    if (!Reference(t[1], verb, c.target, error)) return false;
    c.name = t[2].text;
    if (t[2].quoted || !IsOperationName(c.name)) return Fail(error, "not an operation name: " + t[2].text);
    // The verb, the reference and the operation take the first three words. `call @Type Op 1 2`
    // has n = 5, so words 3 and 4 fill arguments 0 and 1.
    c.arguments.resize(n - 3);
    for (size_t i = 3; i < n; ++i)
      if (!ScenarioParser::ParseOperand(t[i], c.arguments[i - 3], error)) return false;
  } else if (verb == "set") {
    if (n != 3) return UsageError(verb, error);
    c.kind = Kind::Set;
    c.arguments.resize(1);
    if (!Reference(t[1], verb, c.target, error) || !ScenarioParser::ParseOperand(t[2], c.arguments[0], error))
      return false;
  } else if (verb == "tap" || verb == "press" || verb == "release") {
    if (n != 2) return UsageError(verb, error);
    c.kind = Kind::Tap;
    // Three verbs share one kind and differ by the operation name alone. Note that `tap` maps to
    // Press, and `press` to PressDown.
    c.name = verb == "tap" ? "Press" : verb == "press" ? "PressDown" : "Release";
    if (!Reference(t[1], verb, c.target, error)) return false;
  } else if (verb == "touch" && (is(1, "move") || is(1, "at"))) {
    const bool move = is(1, "move");
    if (n != 4) return UsageError(verb, error);
    c.kind = Kind::Point;
    c.pointer = ScenarioCommand::Pointer::Finger;
    c.edge = move ? ScenarioCommand::Edge::Move : ScenarioCommand::Edge::At;
    if (!ScenarioInput::Provided())
      return Fail(error, "touch needs the input backend, which this program does not have");
    c.arguments.resize(2);
    for (size_t i = 0; i < 2; ++i) {
      if (!ScenarioParser::ParseOperand(t[2 + i], c.arguments[i], error)) return false;
      // Both numbers must be literals, since they are checked here and not when the command runs.
      if (c.arguments[i].ref || !c.arguments[i].literal.IsNumber())
        return Fail(
            error,
            move ? "touch move needs an offset in screen points, like touch move 0 -80; got " + t[2 + i].text
                 : "touch at needs a screen point, like touch at 300 500; got " + t[2 + i].text);
    }
  } else if (verb == "click" || verb == "touch" || (verb == "pad" && is(1, "click"))) {
    using Pointer = ScenarioCommand::Pointer;
    using Edge = ScenarioCommand::Edge;
    c.kind = Kind::Point;
    c.pointer = verb == "click" ? Pointer::Mouse : verb == "touch" ? Pointer::Finger : Pointer::Pad;
    // `pad click REF` has one word more in front of the reference than `click REF` and `touch
    // REF`.
    const size_t ref = c.pointer == Pointer::Pad ? 2 : 1;
    // Only a finger takes a trailing down or up. `touch REF down` has three words and passes;
    // `click REF down` also has three, but needs ref + 1 = 2, and gets the usage text. Without
    // that word the edge keeps its default, Both.
    const bool edged = c.pointer == Pointer::Finger && n == 3 && (is(2, "down") || is(2, "up"));
    if (n != ref + 1 && !edged) return UsageError(verb, error);
    if (edged) c.edge = is(2, "down") ? Edge::Down : Edge::Up;
    if (!ScenarioInput::Provided())
      return Fail(error, std::string(verb) + " needs the input backend, which this program does not have");
    if (!Reference(t[ref], verb, c.target, error)) return false;
  } else if (verb == "pad" && (is(1, "stick") || is(1, "trigger"))) {
    const bool stick = is(1, "stick");
    // A stick takes two numbers and a trigger one: `pad stick left 0 1` has five words, `pad
    // trigger left 1` four.
    if (n != (stick ? 5u : 4u) || !(is(2, "left") || is(2, "right"))) return UsageError(verb, error);
    c.kind = Kind::PadAxis;
    c.name = t[1].value;
    // For this kind `negate` picks the side; for key, mouse and pad buttons it means released.
    c.negate = is(2, "left");  // left side
    if (!ScenarioInput::Provided())
      return Fail(error, "pad needs the input backend, which this program does not have");
    c.arguments.resize(n - 3);
    for (size_t i = 3; i < n; ++i) {
      if (!ScenarioParser::ParseOperand(t[i], c.arguments[i - 3], error)) return false;
      const ScenarioOperand& a = c.arguments[i - 3];
      if (a.ref || !a.literal.IsNumber() || a.literal.AsNumber() < -1 || a.literal.AsNumber() > 1)
        return Fail(error, "pad " + t[1].text + " needs numbers from -1 to 1, like pad stick left 0 1; got " +
                               t[i].text);
    }
  } else if (verb == "key" || verb == "pad") {
    constexpr size_t edge = 2;
    if (n != 3 || !(is(edge, "down") || is(edge, "up"))) return UsageError(verb, error);
    c.kind = verb == "key" ? Kind::Key : Kind::Pad;
    c.name = t[1].value;
    c.negate = is(edge, "up");
    const ScenarioInput* input = ScenarioInput::Provided();
    if (!input)
      return Fail(error, std::string(verb) + " needs the input backend, which this program does not have");
    if (c.kind == Kind::Key && !input->IsKeyName(c.name))
      return Fail(error, "not a key name: " + t[1].text + " (names are like a, 5, space, escape, left alt)");
    // The assignment inside the condition stores the button number for the command, and a negative
    // one means an unknown name. For a key the left half is false, so `number` stays 0.
    if (c.kind == Kind::Pad && (c.number = input->PadButtonOf(c.name)) < 0)
      return Fail(error, "not a pad button: " + t[1].text +
                             " (a b x y back start, 'dpad up|down|left|right', 'left|right shoulder', "
                             "'left|right stick' in quotes)");
  } else if (verb == "mouse") {
    if (n != 4 || !(is(1, "down") || is(1, "up"))) return UsageError(verb, error);
    c.kind = Kind::Mouse;
    c.negate = is(1, "up");
    if (!ScenarioInput::Provided())
      return Fail(error, "mouse needs the input backend, which this program does not have");
    c.arguments.resize(2);
    for (size_t i = 0; i < 2; ++i) {
      if (!ScenarioParser::ParseOperand(t[2 + i], c.arguments[i], error)) return false;
      if (c.arguments[i].ref || !c.arguments[i].literal.IsNumber())
        return Fail(error,
                    "mouse needs a position in screen points, like mouse down 640 360; got " + t[2 + i].text);
    }
  } else if (verb == "expect" && is(1, "log")) {
    bool negate = is(2, "not");
    // Position of `contains`, moved on by one when `not` is there. One word follows it, so the
    // line has 2 + 2 = 4 words, or 3 + 2 = 5 with `not`.
    size_t at = negate ? 3 : 2;
    if (n != at + 2 || !is(at, "contains")) return UsageError(verb, error);
    c.kind = Kind::ExpectLog;
    c.negate = negate;
    c.name = t[at + 1].value;
  } else if (verb == "expect") {
    if (n != 4) return UsageError(verb, error);
    c.kind = Kind::Expect;
    if (t[2].quoted || !ScenarioParser::ParseCompareOp(t[2].text, c.op))
      return Fail(error, "not a comparison: " + t[2].text + " (use == != < <= > >=)");
    c.arguments.resize(1);
    // The left side may be a literal as well, unlike the target of `set`.
    if (!ScenarioParser::ParseOperand(t[1], c.target, error) ||
        !ScenarioParser::ParseOperand(t[3], c.arguments[0], error))
      return false;
  } else if (verb == "app") {
    if (n != 2 || (!is(1, "pause") && !is(1, "resume"))) return UsageError(verb, error);
    c.kind = Kind::AppPause;
    c.paused = is(1, "pause");
  } else if (verb == "log") {
    if (n != 2 || !is(1, "clear")) return UsageError(verb, error);
    c.kind = Kind::LogClear;
  } else if (verb == "now") {
    if (n != 2) return UsageError(verb, error);
    c.kind = Kind::Now;
    // Uses the value without its quotes, so that the form with a space between date and time can
    // be written as one quoted word.
    std::optional<DateTime> when = Device::ParseDateTime(t[1].value);
    if (!when)
      return Fail(error, "not a date and time: " + t[1].text +
                             " (write 2026-12-23T10:30:00, \"2026-12-23 10:30:00\" or 2026-12-23)");
    c.now = *when;
  } else if (verb == "print" || verb == "fields") {
    if (n != 2) return UsageError(verb, error);
    c.kind = verb == "print" ? Kind::Print : Kind::Fields;
    if (!ScenarioParser::ParseOperand(t[1], c.target, error)) return false;
    // The operand is known to be a literal here, so Reference parses it again just to fail with
    // its message.
    if (c.kind == Kind::Fields && !c.target.ref) return Reference(t[1], verb, c.target, error);
  } else if (verb == "list") {
    if (n != 2 || !(is(1, "types") || is(1, "objects"))) return UsageError(verb, error);
    c.kind = is(1, "types") ? Kind::ListTypes : Kind::ListObjects;
  } else if (verb == "help" || verb == "quit" || verb == "exit") {
    // `exit` has no usage entry of its own and borrows the one of `quit`.
    if (n != 1) return UsageError(verb == "exit" ? "quit" : verb, error);
    c.kind = verb == "help" ? Kind::Help : Kind::Quit;
  } else if (n == 1 && !t[0].quoted && RefPath::LooksLikeRef(verb)) {
    // A reference alone prints its value (the console's way to look at things).
    c.kind = Kind::Print;
    return ScenarioParser::ParseOperand(t[0], c.target, error);
  } else {
    return Fail(error, "unknown command " + t[0].text + " ('help' lists the commands)");
  }
  return true;
}

}  // namespace

bool ScenarioParser::Tokenize(std::string_view line, std::vector<ScenarioToken>& tokens, std::string& error) {
  tokens.clear();
  ScenarioToken current;
  bool inToken = false;
  bool inQuotes = false;
  bool wholeQuoted = false;  // the word so far is one quoted string
  int depth = 0;
  auto finish = [&] {
    // A run of blanks opens no word and adds nothing, whereas "" does add an empty quoted word,
    // because its opening quote sets inToken.
    if (!inToken) return;
    current.quoted = wholeQuoted;
    // Replaces what was gathered inside quotes when the word is only partly quoted: a"b" keeps its
    // quotes in both forms.
    if (!current.quoted) current.value = current.text;
    tokens.push_back(std::move(current));
    current = {};
    inToken = false;
    wholeQuoted = false;
  };
  for (size_t i = 0; i < line.size(); ++i) {
    char ch = line[i];
    if (inQuotes) {
      current.text += ch;
      // Both characters of an escape go to `text`, the second alone to `value`. Before other
      // characters a backslash is an ordinary one, so "a\n" holds a backslash and an n.
      if (ch == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        current.text += line[++i];
        current.value += line[i];
      } else if (ch == '"') {
        inQuotes = false;
      } else {
        current.value += ch;
      }
      continue;
    }
    // The carriage return counts as a blank, so lines with Windows endings do not carry it into
    // their last word. Within parentheses blanks are kept.
    if ((ch == ' ' || ch == '\t' || ch == '\r') && depth == 0) {
      finish();
      continue;
    }
    // Starts a comment only where a new word would begin and no digit follows: `step 5 # note`
    // stops here, while `load #0` and `a#b` keep their sign. A comment written as `#1 ...` is
    // therefore read as a word.
    if (ch == '#' && !inToken && !(i + 1 < line.size() && IsDigit(line[i + 1]))) break;
    if (inToken && wholeQuoted) wholeQuoted = false;  // text after the closing quote
    if (ch == '"') {
      // True only when the quote opens the word, so ("a") and a"b" are not taken as plain strings.
      wholeQuoted = !inToken;
      inQuotes = true;
    } else if (ch == '(') {
      // Parentheses inside quotes do not get this far, so ("a)", "b") stays balanced.
      ++depth;
    } else if (ch == ')' && --depth < 0) {
      return Fail(error, "a ')' has no '(' before it");
    }
    current.text += ch;
    inToken = true;
  }
  // Neither quotes nor parentheses may run on to another line. The last word has no blank after it
  // and is closed by finish below.
  if (inQuotes) return Fail(error, "a quoted text has no closing \"");
  if (depth > 0) return Fail(error, "a '(' is not closed");
  finish();
  return true;
}

// Tests for quotes first, so "true" and "12" in quotes stay texts. `none` gives an empty Value.
bool ScenarioParser::ParseLiteral(const ScenarioToken& token, Value& out, std::string& error) {
  const std::string& t = token.text;
  if (token.quoted)
    out = token.value;
  else if (t == "true")
    out = true;
  else if (t == "false")
    out = false;
  else if (t == "none")
    out = Value{};
  else if (t.starts_with('(') && t.ends_with(')')) {
    // Both tests above passed, so there are at least two characters and the length cannot wrap
    // below zero.
    const std::string_view inner = std::string_view(t).substr(1, t.size() - 2);
    // The vector goes first because numbers alone belong to it; a list needs at least one text.
    if (!ParseVector(inner, out) && !ParseList(inner, out))
      return Fail(error,
                  "a vector is 2, 3 or 4 numbers, like (1, 2, 3), and a list holds texts, like (\"a\", "
                  "\"b\"); got " +
                      t);
  } else if (!ParseNumber(t, out)) {
    return Fail(error,
                "not a value: " + t +
                    " (values are 12, 1.5, true, false, none, \"text\", (x, y, z), or a reference: @Type, "
                    "/Path, pref:KEY, time.timeScale, scene.active, count(...))");
  }
  return true;
}

// Clears `out` first, so exactly one of `ref` and `literal` is meaningful, and a set `ref` tells
// which. A quoted word is not tried as a reference: "@Type" in quotes is a text. The message for a
// bad reference gets the word in front, to show which operand failed.
bool ScenarioParser::ParseOperand(const ScenarioToken& token, ScenarioOperand& out, std::string& error) {
  out = ScenarioOperand{};
  out.text = token.text;
  if (!token.quoted && RefPath::LooksLikeRef(token.text)) {
    RefPath ref;
    if (!RefPath::Parse(token.text, ref, error)) {
      error = token.text + ": " + error;
      return false;
    }
    out.ref = std::move(ref);
    return true;
  }
  return ParseLiteral(token, out.literal, error);
}

// Has three outcomes: false with `error` set; true with a command; and true with `out` empty for a
// blank line or a comment. Callers must test `out` before using it. It is filled last, so a failed
// line leaves no half-parsed command behind.
bool ScenarioParser::ParseLine(std::string_view line, int lineNumber, std::optional<ScenarioCommand>& out,
                               std::string& error) {
  out.reset();
  Tokens tokens;
  if (!Tokenize(line, tokens, error)) return false;
  if (tokens.empty()) return true;
  ScenarioCommand command;
  command.line = lineNumber;
  if (tokens[0].quoted) return Fail(error, "a line starts with a command, not with " + tokens[0].text);
  if (!ParseCommand(tokens, command, error)) return false;
  out = std::move(command);
  return true;
}

// Leaves `out` alone for an unknown sign. CompareOpText is the way back, so a new operator has to
// be added to both.
bool ScenarioParser::ParseCompareOp(std::string_view text, CompareOp& out) {
  static const std::map<std::string_view, CompareOp> ops{
      {"==", CompareOp::Equal},     {"!=", CompareOp::NotEqual}, {"<", CompareOp::Less},
      {"<=", CompareOp::LessEqual}, {">", CompareOp::Greater},   {">=", CompareOp::GreaterEqual}};
  auto it = ops.find(text);
  if (it == ops.end()) return false;
  out = it->second;
  return true;
}

const char* ScenarioParser::CompareOpText(CompareOp op) {
  switch (op) {
    case CompareOp::Equal:
      return "==";
    case CompareOp::NotEqual:
      return "!=";
    case CompareOp::Less:
      return "<";
    case CompareOp::LessEqual:
      return "<=";
    case CompareOp::Greater:
      return ">";
    case CompareOp::GreaterEqual:
      return ">=";
  }
  // Reached only when `op` holds a number that is none of the enumerators.
  return "?";
}

}  // namespace tps
