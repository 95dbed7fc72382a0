#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tps {

/// One companion of the companion store: its skin, price and bars.
struct CompanionData {
  std::string name;
  /// The material the store puts on the companion model's body.
  std::string skin;
  int price = 10;
  std::string ownershipKey;
  float power = 0;
  float stamina = 0;
  float agility = 0;
};

/// The companions in store order (`assets/data/companions.json`); a bad file gives an empty catalogue
/// and errors naming the file and the JSON place.
class CompanionCatalog {
 public:
  static CompanionCatalog Parse(std::string_view text, std::string fileName);
  static CompanionCatalog Read(const std::filesystem::path& path, std::string fileName);
  static const CompanionCatalog& Shared();

  bool ok() const { return errors_.empty(); }
  const std::vector<std::string>& errors() const { return errors_; }
  const std::vector<CompanionData>& companions() const { return companions_; }

 private:
  std::vector<CompanionData> companions_;
  std::vector<std::string> errors_;
};

}  // namespace tps
