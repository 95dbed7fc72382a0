#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace layercheck {

struct Include {
  int line = 0;
  /// As written between the quotes or angle brackets.
  std::string written;
  /// The checkout's file it names (relative, with '/'), or empty for a library header.
  std::string file;
};

/// Every C++ source and header of a checkout's src/, tools/, tests/ and bench/, with its #include lines
/// resolved the way the build finds them: next to the including file first, then from src/.
class IncludeGraph {
 public:
  explicit IncludeGraph(std::filesystem::path root);

  const std::map<std::string, std::vector<Include>>& files() const { return files_; }
  const std::vector<Include>& IncludesOf(const std::string& file) const;

 private:
  void Read(const std::string& file);
  std::string Resolve(const std::string& from, const std::string& written, bool quoted) const;

  std::filesystem::path root_;
  std::map<std::string, std::vector<Include>> files_;
};

}  // namespace layercheck
