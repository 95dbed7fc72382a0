#pragma once
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace tps::soundgen {

/// A mistake in the manifest: the message names the clip and the field.
struct ManifestError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The parameters of one recipe with typed look-ups and defaults; a value of the wrong type is a
/// ManifestError that says where it is.
class Params {
 public:
  Params(const nlohmann::json& values, std::string where) : values_(values), where_(std::move(where)) {}

  bool Has(const char* key) const { return values_.is_object() && values_.contains(key); }
  double Num(const char* key, double fallback) const;
  std::string Str(const char* key, const std::string& fallback) const;
  bool Bool(const char* key, bool fallback) const;
  /// The raw value, null when absent.
  const nlohmann::json& Raw(const char* key) const;
  /// An array field (empty when absent).
  const nlohmann::json& Array(const char* key) const;
  /// Parameters of a part of this recipe (a layer, an event).
  Params Child(const nlohmann::json& values, const std::string& part) const {
    return Params(values, where_ + ", " + part);
  }
  [[noreturn]] void Fail(const std::string& message) const { throw ManifestError(where_ + ": " + message); }
  const std::string& where() const { return where_; }

 private:
  const nlohmann::json& values_;
  std::string where_;
};

}  // namespace tps::soundgen
