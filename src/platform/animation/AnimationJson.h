#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tps {

/// Checked reads from the animation files: every problem becomes "/pointer: what (fix)" in `errors`, and
/// reading goes on so one pass reports them all.
class AnimationJson {
 public:
  using Json = nlohmann::ordered_json;

  explicit AnimationJson(std::vector<std::string>& errors) : errors_(errors) {}

  /// True when `j` is an object whose keys are all in `keys`; each other key is reported.
  bool Object(const Json& j, const std::string& at, std::initializer_list<const char*> keys);
  /// True when `j` is an array (else reported).
  bool Array(const Json& j, const std::string& at);
  /// The member `key` of object `j` into `out`; a missing member is reported only when `required`. False
  /// when it is absent or has the wrong type.
  bool String(const Json& j, const char* key, const std::string& at, std::string& out, bool required = false);
  bool Number(const Json& j, const char* key, const std::string& at, float& out, bool required = false);
  bool Bool(const Json& j, const char* key, const std::string& at, bool& out);
  bool Int(const Json& j, const char* key, const std::string& at, int& out);

  void Error(const std::string& at, const std::string& what) { errors_.push_back(at + ": " + what); }

 private:
  const Json* Member(const Json& j, const char* key, const std::string& at, bool required);

  std::vector<std::string>& errors_;
};

}  // namespace tps
