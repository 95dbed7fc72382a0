/*
 * Turns the text of a JSON table into checked values, adding each problem it meets to an error
 * list the caller owns. Control runs from ReadFile to Read, which parses the text and hands the
 * root to a callback; the callback then walks the tree with TopList, Object and Member and takes
 * leaves with Int, Number, Text and Flag. Those checks report through Error and return instead of
 * throwing, so one pass can gather several problems. The growth of the shared list decides whether
 * a read succeeded.
 */
#include "platform/data/JsonTableReader.h"

#include <cmath>
#include <exception>
#include <sstream>

#include "platform/scene/JsonText.h"

namespace tps {
namespace {

// A table is a few kilobytes; a file past this is not one.
constexpr size_t kMaxTableBytes = 16 * 1024 * 1024;

// Default stream formatting drops trailing zeros, so a limit of 2.5 reads "2.5" in a message where
// std::to_string would give "2.500000".
std::string Short(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

// The error list is held by reference, so it must outlive the reader.
JsonTableReader::JsonTableReader(std::string fileName, std::vector<std::string>& errors, std::string keysPage)
    : fileName_(std::move(fileName)), errors_(errors), keysPage_(std::move(keysPage)) {}

// An empty pointer means the whole file and prints as "/"; a nested one gives, for example,
// "a.json: /items/2/cost: ...".
void JsonTableReader::Error(const std::string& pointer, const std::string& message) {
  errors_.push_back(fileName_ + ": " + (pointer.empty() ? "/" : pointer) + ": " + message);
}

bool JsonTableReader::ReadFile(const std::filesystem::path& path, std::string& text,
                               const std::string& hint) {
  std::string why;
  if (ReadTextFile(path, kMaxTableBytes, text, why)) return true;
  Error("", "cannot be read from " + path.string() + " (" + hint + "): " + why);
  return false;
}

bool JsonTableReader::Parse(std::string_view text, Json& root) {
  // The same bracket count every JSON reader of the engine makes before parsing; a table's top level is
  // depth 0, so kMaxDepth levels below it are kMaxDepth + 1 brackets.
  if (std::string deep; !CheckJsonNesting(text, deep, kMaxDepth + 1)) {
    Error("", "nested deeper than " + std::to_string(kMaxDepth) +
                  " levels (a table needs a few; look for brackets that are never closed)");
    return false;
  }
  // The syntax handler must come first, since parse_error derives from std::exception. The second
  // one takes the library's other exceptions, such as the one for a number too large for a double.
  try {
    root = Json::parse(text.begin(), text.end());
    return true;
  } catch (const Json::parse_error& e) {
    Error("", std::string("not valid JSON: ") + e.what() + " (fix the syntax at that byte)");
  } catch (const std::exception& e) {
    Error("", std::string("cannot be read as JSON: ") + e.what());
  }
  return false;
}

// The parsed tree lives only for this call, so `read` must copy out what it needs and keep no
// pointer from TopList or Member.
bool JsonTableReader::Read(std::string_view text, const std::function<void(const Json& root)>& read) {
  Json root;
  if (!Parse(text, root)) return false;
  // Only problems added from here on count: with 2 already in the list, one more makes it 3 and
  // the result false, while a quiet read stays at 2 and returns true.
  const size_t before = errors_.size();
  try {
    read(root);
  } catch (const std::exception& e) {
    Error("",
          std::string("cannot be read: ") + e.what() + " (check the value types against " + keysPage_ + ")");
  }
  return errors_.size() == before;
}

const JsonTableReader::Json* JsonTableReader::TopList(const Json& root, const char* key, const char* entry) {
  // The order matters: indexing a const Json with a missing key is undefined, so `contains` has to
  // pass first.
  if (!root.is_object() || !root.contains(key) || !root[key].is_array()) {
    Error("", std::string("expected {\"") + key + "\": [ ... ]} at the top level");
    return nullptr;
  }
  for (auto it = root.begin(); it != root.end(); ++it)
    if (it.key() != key)
      Error("/" + it.key(), std::string("unknown key (the file holds only \"") + key + "\")");
  const Json& list = root[key];
  // An empty list is still returned, not null: the caller's loop runs zero times and the kept
  // problem makes Read return false.
  if (list.empty())
    Error(std::string("/") + key, std::string("the list is empty (add at least one ") + entry + ")");
  return &list;
}

bool JsonTableReader::IsObject(const Json& value, const std::string& at, const char* example) {
  if (value.is_object()) return true;
  Error(at, std::string("expected an object ") + example + ", got " + ShortJson(value));
  return false;
}

// `o` must already be known to be an object, because `it.key()` throws on array elements and plain
// values.
void JsonTableReader::UnknownKeys(const Json& o, const std::string& at,
                                  std::initializer_list<const char*> known) {
  for (auto it = o.begin(); it != o.end(); ++it) {
    bool found = false;
    for (const char* k : known) found = found || it.key() == k;
    if (!found) Error(at + "/" + it.key(), "unknown key (check its spelling against " + keysPage_ + ")");
  }
}

// Unknown keys don't change the result, so the caller goes on to read the known members and can
// report their problems too.
bool JsonTableReader::Object(const Json& value, const std::string& at,
                             std::initializer_list<const char*> known, const char* example) {
  if (!IsObject(value, at, example)) return false;
  UnknownKeys(value, at, known);
  return true;
}

const JsonTableReader::Json* JsonTableReader::Member(const Json& o, const std::string& at, const char* key,
                                                     const char* what) {
  auto it = o.find(key);
  if (it != o.end()) return &*it;
  Error(at, std::string("no \"") + key + "\" (add " + what + ")");
  return nullptr;
}

// False alone doesn't mean a problem was kept: a missing optional key also returns false,
// silently, and leaves the caller's default in `out`.
bool JsonTableReader::Int(const Json& o, const std::string& at, const char* key, int& out, int min, int max,
                          bool required) {
  const std::string range = max >= kNoMax ? "of at least " + std::to_string(min)
                                          : "from " + std::to_string(min) + " to " + std::to_string(max);
  auto it = o.find(key);
  if (it == o.end()) {
    if (required) Error(at, std::string("no \"") + key + "\" (add a whole number " + range + ")");
    return false;
  }
  const std::string pointer = at + "/" + key;
  // The test goes by how the number was written: 3 passes, while 3.0 is parsed as floating point
  // and refused.
  if (!it->is_number_integer()) {
    Error(pointer,
          "expected a whole number, got " + ShortJson(*it) + " (write it without quotes or a decimal point)");
    return false;
  }
  // A number past the range of long long is unsigned in the parse; it is out of range either way.
  const bool huge =
      it->is_number_unsigned() && it->get<unsigned long long>() > static_cast<unsigned long long>(max);
  // The 0 is a placeholder that avoids converting a value long long may not hold; `huge` is tested
  // first below, so it is never taken as the answer.
  const long long v = huge ? 0 : it->get<long long>();
  if (huge || v < min || v > max) {
    Error(pointer, ShortJson(*it) + " is out of range (use a whole number " + range + ")");
    return false;
  }
  // `v` now lies between two int limits, so the cast keeps its value.
  out = static_cast<int>(v);
  return true;
}

bool JsonTableReader::Number(const Json& o, const std::string& at, const char* key, float& out, float min,
                             float max, bool aboveMin, bool required) {
  const std::string want = std::isinf(max) ? (aboveMin ? "above " : "of at least ") + Short(min)
                                           : "from " + Short(min) + " to " + Short(max);
  auto it = o.find(key);
  if (it == o.end()) {
    if (required) Error(at, std::string("no \"") + key + "\" (add a number " + want + ")");
    return false;
  }
  const std::string pointer = at + "/" + key;
  // Whole numbers pass as well, so 3 is read as 3.0.
  if (!it->is_number()) {
    Error(pointer, "expected a number, got " + ShortJson(*it) + " (write it without quotes)");
    return false;
  }
  const double v = it->get<double>();
  // With `min` 0, a value of 0 passes unless `aboveMin` is set. An infinite `max` lets every
  // finite value through the upper test.
  const bool inRange = (aboveMin ? v > min : v >= min) && v <= max;
  if (!inRange) {
    Error(pointer, Short(static_cast<float>(v)) + " is out of range (use a number " + want + ")");
    return false;
  }
  out = static_cast<float>(v);
  return true;
}

bool JsonTableReader::Text(const Json& o, const std::string& at, const char* key, std::string& out,
                           bool required) {
  auto it = o.find(key);
  if (it == o.end()) {
    if (required) Error(at, std::string("no \"") + key + "\" (add it as text in double quotes)");
    return false;
  }
  if (!it->is_string()) {
    Error(at + "/" + key, "expected text, got " + ShortJson(*it) + " (write it in double quotes)");
    return false;
  }
  // Only a required text is refused when empty; an optional "" is stored and returns true.
  if (required && it->get_ref<const std::string&>().empty()) {
    Error(at + "/" + key, "is empty (give it a value)");
    return false;
  }
  out = it->get<std::string>();
  return true;
}

bool JsonTableReader::Flag(const Json& o, const std::string& at, const char* key, bool& out) {
  auto it = o.find(key);
  // A missing flag is never a problem; `out` keeps the value the caller gave it.
  if (it == o.end()) return false;
  if (!it->is_boolean()) {
    Error(at + "/" + key, "expected true or false, got " + ShortJson(*it));
    return false;
  }
  out = it->get<bool>();
  return true;
}

}  // namespace tps
