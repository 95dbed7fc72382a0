/*
 * Derives the data folder as the parent directory of the weapon table's path.
 */
#include "stores/DataFileReader.h"

#include "kit/WeaponCatalog.h"

namespace tps {

std::filesystem::path DataFileReader::DataFolder() {
  return WeaponCatalog::File().parent_path();
}

}  // namespace tps
