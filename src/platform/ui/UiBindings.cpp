/*
 * Turns the argument literals of a widget's bindings into values and makes the calls they
 * describe. Invoke takes the bindings in order: ParseArguments reads the literal, WithOperation
 * finds a component by operation name and argument count, and the world's CallOperation runs it.
 * ParseArguments cuts the literal at its unquoted commas, looks up paths itself and leaves the
 * other pieces to ParseArgument. A binding that cannot be called is logged and passed over, so the
 * later ones still run.
 */
#include "platform/ui/UiBindings.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"

namespace tps {
namespace {

// The result is a view into the caller's characters, so it lives only as long as they do.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Appends to `out`, so the caller passes an empty string. A backslash gives the next character as
// it is, except that \n gives a line break; a bare quote before the closing one fails the whole
// text, as in "a"b".
bool ParseQuoted(std::string_view s, std::string& out) {
  if (s.size() < 2 || s.front() != '"' || s.back() != '"') return false;
  for (size_t i = 1; i + 1 < s.size(); ++i) {
    char c = s[i];
    if (c == '\\' && i + 2 < s.size()) {
      char next = s[++i];
      out += next == 'n' ? '\n' : next;
    } else if (c == '"') {
      return false;
    } else {
      out += c;
    }
  }
  return true;
}

// The spelling picks the type, which matters for finding parameters later: 3 is an int, 3.0 and
// 1e3 are floats. The text is copied because strtol and strtof need a terminating zero, which a
// view does not promise.
bool ParseNumber(std::string_view s, Value& out) {
  std::string text(s);
  const char* begin = text.c_str();
  char* end = nullptr;
  bool integral = text.find_first_of(".eE") == std::string::npos;
  if (integral) {
    errno = 0;
    long v = std::strtol(begin, &end, 10);
    // Where long has 32 bits, strtol clamps a number that is too large to a value inside the
    // range, and only errno tells. 3000000000 therefore fails and does not turn into a float.
    if (end == begin || *end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
  }
  float v = std::strtof(begin, &end);
  // The end test refuses trailing characters, as in 1.5x; the finite test refuses an overflow such
  // as 1e99.
  if (end == begin || *end != '\0' || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// The first component of the object with the operation taking `count` arguments.
Component* WithOperation(GameObject& object, std::string_view operation, int count) {
  for (const auto& c : object.components())
    if (c->Type().FindOperation(operation, count)) return c.get();
  return nullptr;
}

}  // namespace

bool UiBindings::ParseArgument(std::string_view literal, std::optional<Value>& out, std::string& error) {
  std::string_view s = Trim(literal);
  // An empty `out` with a true result means "no value", so callers must test both.
  out.reset();
  if (s.empty()) return true;
  if (s == "true" || s == "false") {
    out = Value(s == "true");
    return true;
  }
  if (s.front() == '"') {
    std::string text;
    if (!ParseQuoted(s, text)) {
      error = "unfinished text " + std::string(s) + " (write text in double quotes, with \\\" for a quote)";
      return false;
    }
    out = Value(std::move(text));
    return true;
  }
  Value number;
  if (ParseNumber(s, number)) {
    out = std::move(number);
    return true;
  }
  error = "\"" + std::string(s) +
          "\" is not a value (write \"\" for none, a number such as 3 or 1.5, true, false, or text in double "
          "quotes)";
  return false;
}

namespace {

// The literal cut at its commas outside double quotes.
std::vector<std::string_view> SplitValues(std::string_view literal) {
  // The pieces are untrimmed views into `literal`. For 1,"a,b", the result is three pieces: 1,
  // then "a,b" with its comma kept, then an empty one after the last comma.
  std::vector<std::string_view> pieces;
  // Without this a blank literal would give one empty piece, and "" could no longer mean no
  // arguments.
  if (Trim(literal).empty()) return pieces;
  bool quoted = false;
  size_t start = 0;
  for (size_t i = 0; i < literal.size(); ++i) {
    const char c = literal[i];
    if (c == '\\' && quoted) {
      // Steps over the escaped character, so that \" inside a text does not end it.
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      pieces.push_back(literal.substr(start, i - start));
      start = i + 1;
    }
  }
  pieces.push_back(literal.substr(start));
  return pieces;
}

}  // namespace

int UiBindings::CountArguments(std::string_view literal) {
  // Nothing is parsed here: 1,,2 counts as 3 although ParseArguments refuses it.
  return static_cast<int>(SplitValues(literal).size());
}

bool UiBindings::ParseArguments(std::string_view literal, std::vector<Value>& out, std::string& error) {
  // On failure `out` keeps the values read before the bad one, so it is of use only after a true
  // result.
  out.clear();
  for (std::string_view piece : SplitValues(literal)) {
    piece = Trim(piece);
    // Only an unquoted piece is a path: /Level1/Target is looked up now, while "/Level1/Target" in
    // quotes stays text.
    if (!piece.empty() && piece.front() == '/') {
      GameObject* object = World::Current().FindByPath(piece);
      if (!object) {
        error = "no object at " + std::string(piece) + " (an object argument is the path of a scene object)";
        return false;
      }
      out.emplace_back(ObjectRefValue{object->GetHandle()});
      continue;
    }
    std::optional<Value> value;
    if (!ParseArgument(piece, value, error)) return false;
    // Reached for a gap between commas, as in 1,,2; a wholly blank literal gave no pieces and
    // never enters the loop.
    if (!value) {
      error = "an empty value in \"" + std::string(literal) + "\" (separate values by commas)";
      return false;
    }
    out.push_back(std::move(*value));
  }
  return true;
}

int UiBindings::Invoke(const Component& owner, std::string_view event,
                       const std::vector<GameObjectRef>& targets, const std::vector<std::string>& operations,
                       const std::vector<std::string>& arguments, const Value* passed) {
  std::string where = "ui: " + owner.Describe() + " " + std::string(event);
  // Arguments may be the shorter list, since a missing literal is read as "". Other mismatches are
  // logged, yet the pairs that exist still run: 2 targets with 3 operations call the first two.
  if (targets.size() != operations.size() || arguments.size() > operations.size()) {
    Log::Error(where + ": " + std::to_string(targets.size()) + " targets, " +
               std::to_string(operations.size()) + " operations and " + std::to_string(arguments.size()) +
               " arguments (give every binding a target and an operation, and at most one argument literal each)");
  }
  // Copies: a call may change or destroy the widget.
  std::vector<GameObjectRef> targetList = targets;
  std::vector<std::string> operationList = operations;
  std::vector<std::string> argumentList = arguments;
  int calls = 0;
  for (size_t i = 0; i < operationList.size() && i < targetList.size(); ++i) {
    std::string place = where + "[" + std::to_string(i) + "]";
    const std::string& operation = operationList[i];
    // Looked up only at its turn, because the call of an earlier binding may have changed the
    // scene.
    GameObject* target = targetList[i].Get();
    if (!target) {
      Log::Error(place + ": the target object is none (set " + std::string(event) + "Targets[" +
                 std::to_string(i) + "])");
      continue;
    }
    if (operation.empty()) {
      Log::Error(place + ": no operation named (set " + std::string(event) + "Operations[" +
                 std::to_string(i) + "])");
      continue;
    }
    std::vector<Value> args;
    std::string error;
    if (!UiBindings::ParseArguments(i < argumentList.size() ? argumentList[i] : "", args, error)) {
      Log::Error(place + ": " + error);
      continue;
    }
    // Values written in the literal win: the widget's own value is passed only when the literal
    // holds none.
    const bool literal = !args.empty();
    if (!literal && passed) args.push_back(*passed);

    Component* receiver = WithOperation(*target, operation, static_cast<int>(args.size()));
    // Second try for an operation that does not want the value: a slider bound to an operation
    // without parameters still calls it.
    if (!receiver && !literal && passed) {
      args.clear();
      receiver = WithOperation(*target, operation, 0);
    }
    if (receiver && !literal && args.size() == 1) {
      // An operation that takes the widget itself (a settings screen's `SetMusic(slider)`) gets the
      // widget rather than its value.
      const OperationInfo* op = receiver->Type().FindOperation(operation, 1);
      // The lookup asked for exactly one parameter, so parameters[0] exists whenever `op` does.
      const FieldType* parameter = op ? &op->parameters[0] : nullptr;
      if (parameter && parameter->kind == ValueKind::Component && parameter->component &&
          owner.Type().IsA(*parameter->component))
        args[0] = ObjectRefValue{owner.GetHandle()};
    }
    if (!receiver) {
      // Comes after the component search, so a component with its own one-argument SetActive goes
      // first. The bool may come from the literal or from the widget's value.
      if (operation == "SetActive" && args.size() == 1 && args[0].Is<bool>()) {
        target->SetActive(args[0].As<bool>());
        ++calls;
        continue;
      }
      Log::Error(place + ": no component of " + target->Path() + " has an operation " + operation +
                 " taking " + std::to_string(args.size()) + (args.size() == 1 ? " argument" : " arguments"));
      continue;
    }
    World::Current().CallOperation(*receiver, operation, args, place);
    ++calls;
  }
  return calls;
}

}  // namespace tps
