#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/JsonTableReader.h"

namespace tps {

/// Reads the stores' small data files (characters, companions, shop categories) with the engine's table
/// reader; its keys are listed in docs/stores.md. A file with problems gives an empty catalogue.
class DataFileReader : public JsonTableReader {
 public:
  DataFileReader(std::string fileName, std::vector<std::string>& errors)
      : JsonTableReader(std::move(fileName), errors, "docs/stores.md") {}

  /// A bar's fill fraction from 0 to 1; optional.
  bool Fraction(const Json& o, const std::string& at, const char* key, float& out) {
    return Number(o, at, key, out, 0, 1, false, false);
  }

  /// Where the game's data files are: beside the weapon table the app reads.
  static std::filesystem::path DataFolder();
};

}  // namespace tps
