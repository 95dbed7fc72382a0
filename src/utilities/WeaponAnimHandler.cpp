/*
 * Shows and hides a weapon object through operations bound by name, parking it as it goes off.
 */
#include "utilities/WeaponAnimHandler.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(WeaponAnimHandler, Behaviour) {
  using S = WeaponAnimHandler;
  type.Field("DisabledPos", &S::DisabledPos)
      .Operation("DisabledWeapon", &S::DisabledWeapon)
      .Operation("EnabledWeapon", &S::EnabledWeapon);
}

void WeaponAnimHandler::OnDisable() {
  // World position is copied; if Get() gives null, the weapon stays put.
  if (GameObject* place = DisabledPos.Get()) transform().SetPosition(place->transform.Position());
}

void WeaponAnimHandler::DisabledWeapon() {
  gameObject().SetActive(false);
}

void WeaponAnimHandler::EnabledWeapon() {
  gameObject().SetActive(true);
}

}  // namespace tps
