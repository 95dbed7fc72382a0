#pragma once
// Whether a program can be started by name (the screenshot checkers skip without xvfb-run).
#include <cstdlib>
#include <filesystem>
#include <string>

inline bool ProgramOnPath(const char* program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  const std::string paths(path);
  for (size_t start = 0; start <= paths.size();) {
    size_t end = paths.find(':', start);
    if (end == std::string::npos) end = paths.size();
    if (std::filesystem::exists(std::filesystem::path(paths.substr(start, end - start)) / program))
      return true;
    start = end + 1;
  }
  return false;
}
