/*
 * Lists the sources and headers under four top folders of a checkout, then reads each one and ties
 * its include lines to the listed files. Listing and reading are separate passes because an
 * include resolves only to a path already in the map. What stays unresolved keeps an empty file
 * name and counts as a library header.
 */
#include "IncludeGraph.h"

#include <array>
#include <fstream>
#include <regex>

namespace layercheck {
namespace fs = std::filesystem;

IncludeGraph::IncludeGraph(fs::path root) : root_(std::move(root)) {
  for (const char* top : {"src", "tools", "tests", "bench"}) {
    if (!fs::is_directory(root_ / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root_ / top)) {
      const auto extension = entry.path().extension();
      if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp" || extension == ".hpp"))
        files_[entry.path().lexically_relative(root_).generic_string()];
    }
  }
  for (auto& [file, includes] : files_) Read(file);
}

const std::vector<Include>& IncludeGraph::IncludesOf(const std::string& file) const {
  // Static, so the reference returned for an unknown file stays valid after the call.
  static const std::vector<Include> kNone;
  const auto found = files_.find(file);
  return found == files_.end() ? kNone : found->second;
}

void IncludeGraph::Read(const std::string& file) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::ifstream in(root_ / file);
  std::string text;
  std::smatch match;
  auto& includes = files_[file];
  for (int line = 1; std::getline(in, text); ++line) {
    if (!std::regex_search(text, match, kInclude)) continue;
    const std::string written = match[2];
    includes.push_back({line, written, Resolve(file, written, match[1] == "\"")});
  }
}

std::string IncludeGraph::Resolve(const std::string& from, const std::string& written, bool quoted) const {
  std::vector<fs::path> candidates;
  if (quoted) candidates.push_back(fs::path(from).parent_path() / written);
  candidates.push_back(fs::path("src") / written);
  for (const auto& candidate : candidates) {
    // Folding the dots makes the path match a key: "../b/X.h" written in "tools/a/Y.cpp" becomes
    // "tools/b/X.h".
    const std::string normal = candidate.lexically_normal().generic_string();
    if (files_.count(normal)) return normal;
  }
  return {};
}

}  // namespace layercheck
