#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "kit/WeaponData.h"

namespace tps {

/// The weapon table shared by the stores and the missions (`assets/data/weapons.json`), so a weapon's
/// name, price, picture and behaviour never disagree. The file is checked as a whole; each problem reads
/// "FILE: /json/pointer: what is wrong (fix)" and a file with problems gives an empty catalogue.
class WeaponCatalog {
 public:
  /// Parses and checks `text`; `fileName` ("data/weapons.json") starts every error.
  static WeaponCatalog Parse(std::string_view text, std::string fileName);
  /// Reads the file at `path` and parses it.
  static WeaponCatalog Read(const std::filesystem::path& path, std::string fileName);

  /// The game's table: read from File() on first use; its problems are logged once.
  static const WeaponCatalog& Shared();
  /// The file Shared() reads: `<assets>/data/weapons.json` unless set (the kit sets it from --assets).
  static const std::filesystem::path& File();
  /// Reads from `path` from now on; forgets the table read so far.
  static void SetFile(std::filesystem::path path);

  bool ok() const { return errors_.empty(); }
  const std::vector<std::string>& errors() const { return errors_; }
  const std::vector<WeaponData>& weapons() const { return weapons_; }

  /// Null when there is none.
  const WeaponData* FindById(int id) const;
  const WeaponData* FindByName(std::string_view name) const;
  const WeaponData* FindByInMissionId(int inMissionId) const;
  /// The weapons of a class in file order (a store category).
  std::vector<const WeaponData*> OfClass(WeaponClass weaponClass) const;

 private:
  std::vector<WeaponData> weapons_;
  std::vector<std::string> errors_;
};

}  // namespace tps
