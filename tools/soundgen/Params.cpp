/*
 * Typed look-ups that go through Raw, treat null as absent and answer with the fallback or an
 * empty list, and throw through Fail when the type is wrong. A key set to null in the manifest
 * thus acts as if it were left out.
 */
#include "Params.h"

namespace tps::soundgen {
namespace {
const nlohmann::json kNull;
const nlohmann::json kEmptyArray = nlohmann::json::array();
}  // namespace

const nlohmann::json& Params::Raw(const char* key) const {
  if (!Has(key)) return kNull;
  return values_.at(key);
}

double Params::Num(const char* key, double fallback) const {
  const nlohmann::json& v = Raw(key);
  if (v.is_null()) return fallback;
  if (!v.is_number()) Fail(std::string("\"") + key + "\" should be a number, not " + v.dump());
  return v.get<double>();
}

std::string Params::Str(const char* key, const std::string& fallback) const {
  const nlohmann::json& v = Raw(key);
  if (v.is_null()) return fallback;
  if (!v.is_string()) Fail(std::string("\"") + key + "\" should be a string, not " + v.dump());
  return v.get<std::string>();
}

bool Params::Bool(const char* key, bool fallback) const {
  const nlohmann::json& v = Raw(key);
  if (v.is_null()) return fallback;
  if (!v.is_boolean()) Fail(std::string("\"") + key + "\" should be true or false, not " + v.dump());
  return v.get<bool>();
}

const nlohmann::json& Params::Array(const char* key) const {
  const nlohmann::json& v = Raw(key);
  if (v.is_null()) return kEmptyArray;
  if (!v.is_array()) Fail(std::string("\"") + key + "\" should be a list, not " + v.dump());
  return v;
}

}  // namespace tps::soundgen
