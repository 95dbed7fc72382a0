#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tps {

/// No file of ours nests deeper than a few dozen levels; deeper text is refused before it is parsed, so
/// nothing that reads, prints or frees a value recursively ever meets a hostile depth.
inline constexpr int kMaxJsonDepth = 200;

/// False, with where the text first goes deeper than `maxDepth` brackets, when it does.
bool CheckJsonNesting(std::string_view text, std::string& error, int maxDepth = kMaxJsonDepth);

/// Reads a whole text file for a JSON reader: a regular file only (a folder, pipe or device is refused),
/// at most `maxBytes`, and never an exception. False with the reason when it cannot.
bool ReadTextFile(const std::filesystem::path& path, size_t maxBytes, std::string& text, std::string& error);

/// A value as a reader's message shows it: at most `limit` characters, cut with "...", and built no
/// further than that, however large the value is.
template <class Json>
std::string ShortJson(const Json& value, size_t limit = 60) {
  std::string out;
  auto add = [&](auto& self, const Json& v) -> void {
    if (out.size() > limit) return;
    if (v.is_object()) {
      out += '{';
      bool first = true;
      for (auto it = v.begin(); it != v.end() && out.size() <= limit; ++it) {
        if (!first) out += ',';
        first = false;
        out += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace) + ':';
        self(self, it.value());
      }
      out += '}';
    } else if (v.is_array()) {
      out += '[';
      bool first = true;
      for (auto it = v.begin(); it != v.end() && out.size() <= limit; ++it) {
        if (!first) out += ',';
        first = false;
        self(self, *it);
      }
      out += ']';
    } else {
      out += v.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
  };
  add(add, value);
  if (out.size() > limit) out = out.substr(0, limit - 3) + "...";
  return out;
}

}  // namespace tps
