#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tps {

/// Reads one of the game's data tables (weapons, levels, characters, the shop...): a JSON file checked
/// key by key. Every problem is kept as "FILE: /json/pointer: what is wrong (the fix)", and reading goes
/// on to find the others; a table with problems is not used. Nothing thrown while parsing or reading a
/// table escapes: a syntax error, nesting deeper than kMaxDepth or a value the reading did not expect is
/// one more problem of the file.
class JsonTableReader {
 public:
  using Json = nlohmann::json;

  /// Nesting a table may have: ours need four or five levels; a deeper file is broken or hostile.
  static constexpr int kMaxDepth = 32;
  /// The largest whole number a table holds where it names no upper limit.
  static constexpr int kNoMax = 1000000000;
  static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

  /// `keysPage` is the page that lists the table's keys, named in the unknown-key hint ("docs/kit.md").
  JsonTableReader(std::string fileName, std::vector<std::string>& errors, std::string keysPage);

  void Error(const std::string& pointer, const std::string& message);
  const std::string& fileName() const { return fileName_; }
  /// Problems found so far.
  size_t errorCount() const { return errors_.size(); }

  /// Reads `path` whole into `text` (a regular file of table size); false with "cannot be read from PATH
  /// (hint): why" otherwise.
  bool ReadFile(const std::filesystem::path& path, std::string& text, const std::string& hint);
  /// Parses `text` and hands the root to `read`; false when the text is not a table's JSON or anything
  /// was thrown on the way (the problem is kept).
  bool Read(std::string_view text, const std::function<void(const Json& root)>& read);
  /// Parses `text` alone; false (kept) when it is not JSON or nests too deep.
  bool Parse(std::string_view text, Json& root);

  /// The list under `key` of a top-level object holding only that key; null (kept) otherwise. `entry`
  /// names one element for the hint of an empty list ("weapon").
  const Json* TopList(const Json& root, const char* key, const char* entry = "entry");
  /// False (kept) when `value` is not an object; `example` shows one.
  bool IsObject(const Json& value, const std::string& at, const char* example);
  /// Keeps a problem for every key of `o` outside `known`.
  void UnknownKeys(const Json& o, const std::string& at, std::initializer_list<const char*> known);
  /// IsObject, then UnknownKeys.
  bool Object(const Json& value, const std::string& at, std::initializer_list<const char*> known,
              const char* example);
  /// The member `key` of `o`; null with "no KEY (add WHAT)" when missing.
  const Json* Member(const Json& o, const std::string& at, const char* key, const char* what);

  /// A whole number from `min` to `max` (up to kNoMax reads "of at least MIN"). False when missing
  /// (kept if `required`) or wrong (kept); `out` is left as it was then.
  bool Int(const Json& o, const std::string& at, const char* key, int& out, int min, int max = kNoMax,
           bool required = true);
  /// A number from `min` to `max`, or above `min` when `aboveMin`; as Int otherwise.
  bool Number(const Json& o, const std::string& at, const char* key, float& out, float min,
              float max = kNoLimit, bool aboveMin = false, bool required = true);
  /// Text in double quotes; a required text may not be empty.
  bool Text(const Json& o, const std::string& at, const char* key, std::string& out, bool required = true);
  /// true or false; optional.
  bool Flag(const Json& o, const std::string& at, const char* key, bool& out);

 private:
  std::string fileName_;
  std::vector<std::string>& errors_;
  std::string keysPage_;
};

}  // namespace tps
