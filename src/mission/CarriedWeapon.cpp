/*
 * Reads the saved weapon id and returns it only if the catalog lists it and its ownership key
 * holds non-zero.
 */
#include "mission/CarriedWeapon.h"

#include "core/SaveKeys.h"
#include "kit/WeaponCatalog.h"
#include "platform/store/Prefs.h"

namespace tps {

int CarriedWeapon::InMissionId() {
  const int id = Prefs().GetInt(keys::kEquipWeapon);
  const WeaponData* weapon = WeaponCatalog::Shared().FindByInMissionId(id);
  if (!weapon || weapon->ownershipKey.empty() || Prefs().GetInt(weapon->ownershipKey) == 0) return -1;
  return id;
}

}  // namespace tps
