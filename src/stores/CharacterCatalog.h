#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tps {

/// One character of the character store: how the menu character is dressed, its price and bars.
struct CharacterData {
  std::string name;
  /// The head's shape ("sphere", "box", "capsule", "cylinder", as MeshRenderer names them) and hair and skin
  /// materials.
  std::string head;
  std::string hair;
  std::string skin;
  /// The body material the store puts on the menu character.
  std::string bodyMaterial;
  int price = 10;
  /// The saved key that is 1 once the character is owned.
  std::string ownershipKey;
  float agility = 0;
  float power = 0;
  float recoveryPower = 0;
};

/// The characters in store order (`assets/data/characters.json`), checked as a whole: a bad file gives
/// an empty catalogue and errors naming the file and the JSON place.
class CharacterCatalog {
 public:
  static CharacterCatalog Parse(std::string_view text, std::string fileName);
  static CharacterCatalog Read(const std::filesystem::path& path, std::string fileName);
  /// The game's table, read once from the data folder; its problems are logged once.
  static const CharacterCatalog& Shared();

  bool ok() const { return errors_.empty(); }
  const std::vector<std::string>& errors() const { return errors_; }
  const std::vector<CharacterData>& characters() const { return characters_; }
  /// Null when there is no character with that index.
  const CharacterData* At(int index) const;

 private:
  std::vector<CharacterData> characters_;
  std::vector<std::string> errors_;
};

}  // namespace tps
