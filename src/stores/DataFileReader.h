#pragma once
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tps {

/// Checks the game's small data files (characters, companions, shop categories). Every problem reads
/// "FILE: /json/pointer: what is wrong (fix)", as the weapon table's do; a file with problems gives an
/// empty catalogue.
class DataFileReader {
 public:
  using Json = nlohmann::json;

  DataFileReader(std::string fileName, std::vector<std::string>& errors)
      : fileName_(std::move(fileName)), errors_(errors) {}

  /// Parses `text`; false (with the error) when it is not JSON.
  bool Parse(std::string_view text, Json& root);
  /// The list under `key` of a top-level object holding only that key; null (with the error) otherwise.
  const Json* TopList(const Json& root, const char* key);
  /// Reports keys of `o` that are not in `known`.
  void UnknownKeys(const Json& o, const std::string& at, std::initializer_list<const char*> known);

  bool Int(const Json& o, const std::string& at, const char* key, int& out, int min);
  /// A fill fraction from 0 to 1; optional.
  bool Fraction(const Json& o, const std::string& at, const char* key, float& out);
  bool Text(const Json& o, const std::string& at, const char* key, std::string& out);
  bool IsObject(const Json& o, const std::string& at, const char* example);

  void Error(const std::string& pointer, const std::string& message);
  const std::string& fileName() const { return fileName_; }

  /// The file's text, or empty with the error when it cannot be read.
  static bool ReadText(const std::filesystem::path& path, std::string& text);
  /// Where the game's data files are: beside the weapon table the app reads.
  static std::filesystem::path DataFolder();

 private:
  std::string fileName_;
  std::vector<std::string>& errors_;
};

}  // namespace tps
