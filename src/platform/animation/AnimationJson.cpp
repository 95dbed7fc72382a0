/*
 * Reads typed members out of parsed JSON and records each problem with the path where it occurred.
 * The typed readers fetch through Member and then check the type; String and Bool assign only
 * after that check, so a caller's default survives a missing or wrong value. A false result does
 * not tell the two apart, only the error list does.
 */
#include "platform/animation/AnimationJson.h"

#include <algorithm>

#include "platform/scene/SceneFieldReader.h"
#include "platform/scene/SceneNames.h"

namespace tps {

bool AnimationJson::Object(const Json& j, const std::string& at, std::initializer_list<const char*> keys) {
  if (!j.is_object()) {
    // The document root has an empty path, which is shown as "/".
    Error(at.empty() ? "/" : at, "expected an object {...}, got " + SceneFieldReader::Shown(j));
    return false;
  }
  std::vector<std::string> known(keys.begin(), keys.end());
  for (const auto& [key, value] : j.items()) {
    // An unknown key is reported but does not end the read, and the result is still true. At
    // "/events/0" a key "tiem" is reported under "/events/0/tiem".
    if (std::find(known.begin(), known.end(), key) != known.end()) continue;
    Error(at + "/" + SceneFieldReader::PointerPart(key),
          "unknown key \"" + key + "\"" + DidYouMean(key, known) + " (remove it or fix its spelling)");
  }
  return true;
}

bool AnimationJson::Array(const Json& j, const std::string& at) {
  if (j.is_array()) return true;
  Error(at, "expected an array [...], got " + SceneFieldReader::Shown(j));
  return false;
}

const AnimationJson::Json* AnimationJson::Member(const Json& j, const char* key, const std::string& at,
                                                 bool required) {
  auto found = j.find(key);
  if (found == j.end()) {
    // An absent optional member yields null without an error.
    if (required) Error(at + "/" + key, "missing (it is required)");
    return nullptr;
  }
  // Points into j, so it is valid only while j lives unchanged.
  return &*found;
}

bool AnimationJson::String(const Json& j, const char* key, const std::string& at, std::string& out,
                           bool required) {
  const Json* m = Member(j, key, at, required);
  if (!m) return false;
  if (!m->is_string()) {
    Error(at + "/" + key, "expected a string, got " + SceneFieldReader::Shown(*m));
    return false;
  }
  out = m->get<std::string>();
  return true;
}

bool AnimationJson::Number(const Json& j, const char* key, const std::string& at, float& out, bool required) {
  const Json* m = Member(j, key, at, required);
  if (!m) return false;
  if (!SceneFieldReader::ReadFloat(*m, out)) {
    Error(at + "/" + key, "expected a number, got " + SceneFieldReader::Shown(*m));
    return false;
  }
  return true;
}

bool AnimationJson::Bool(const Json& j, const char* key, const std::string& at, bool& out) {
  // Bool and Int pass false for required, so a missing member is silent and only a wrong type is
  // reported.
  const Json* m = Member(j, key, at, false);
  if (!m) return false;
  if (!m->is_boolean()) {
    Error(at + "/" + key, "expected bool, got " + SceneFieldReader::Shown(*m) + " (write true or false)");
    return false;
  }
  out = m->get<bool>();
  return true;
}

bool AnimationJson::Int(const Json& j, const char* key, const std::string& at, int& out) {
  const Json* m = Member(j, key, at, false);
  if (!m) return false;
  if (!SceneFieldReader::ReadInt(*m, out)) {
    Error(at + "/" + key, "expected an int, got " + SceneFieldReader::Shown(*m));
    return false;
  }
  return true;
}

}  // namespace tps
