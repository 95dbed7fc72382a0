#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tps::soundgen {

/// One clip to make: its file name, how it is made and the stamp that says whether it must be made again.
struct Recipe {
  std::string name;
  std::string group;
  std::string kind;
  nlohmann::json params;  // the manifest entry with its variant applied
  uint64_t seed = 0;
  int rate = 44100;
  float peak = 0;  // 0: the kind's own
  std::string stamp;
};

/// A manifest entry as written, for the clip table of the docs.
struct Entry {
  std::string group;
  std::string firstName, lastName;  // equal unless it has variants
  std::string kind;
  std::string how;
  int rate = 44100;
  std::vector<std::string> lines;  // what the voice lines say
};

struct Manifest {
  std::vector<Recipe> recipes;
  std::vector<Entry> entries;
};

/// Reads the manifest; a ManifestError that names the place of any mistake.
Manifest LoadManifest(const std::string& path);

}  // namespace tps::soundgen
