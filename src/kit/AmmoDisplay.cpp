/*
 * Shows the ammunition of one character's weapon on labels and a reload bar. Each frame LateUpdate
 * finds the character, takes the weapon it holds and writes that weapon's state out afresh, so a
 * change of weapon needs no signal. With no character or weapon the texts go empty, the reload
 * object hides and the bar drops to 0.
 */
#include "kit/AmmoDisplay.h"

#include "kit/ShooterPlayerController.h"
#include "kit/ShooterWeapon.h"
#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace tps {

TPS_REFLECT(AmmoDisplay, Behaviour) {
  type.Field("controller", &AmmoDisplay::controller)
      .Field("ammoText", &AmmoDisplay::ammoText)
      .Field("modeText", &AmmoDisplay::modeText)
      .Field("reloading", &AmmoDisplay::reloading)
      .Field("reloadFill", &AmmoDisplay::reloadFill);
}

std::string AmmoDisplay::AmmoText(const ShooterWeapon& weapon) {
  std::string text = std::to_string(weapon.ammoInMagazine) + " / " + std::to_string(weapon.magazineSize);
  // A negative reserve means endless and is left out; a reserve of 0 still prints "+0".
  if (weapon.reserveAmmo >= 0) text += "  +" + std::to_string(weapon.reserveAmmo);
  return text;
}

const char* AmmoDisplay::ModeText(const ShooterWeapon& weapon) {
  return WeaponData::FireModeName(weapon.autoFire);
}

ShooterPlayerController* AmmoDisplay::Controller() {
  if (ShooterPlayerController* set = controller.Get()) return set;
  // The scene search runs only while nothing has been found, as it is too costly for every frame.
  if (!found_) found_ = FindObjectOfType<ShooterPlayerController>(true);
  return found_.Get();
}

void AmmoDisplay::LateUpdate() {
  const ShooterPlayerController* character = Controller();
  const ShooterWeapon* weapon = character ? character->Weapon() : nullptr;
  if (Label* label = ammoText.Get()) label->text = weapon ? AmmoText(*weapon) : "";
  if (Label* label = modeText.Get()) label->text = weapon ? ModeText(*weapon) : "";
  const bool reloadingNow = weapon && weapon->isReloading();
  if (GameObject* shown = reloading.Get(); shown && shown->activeSelf() != reloadingNow)
    shown->SetActive(reloadingNow);
  if (Image* fill = reloadFill.Get()) fill->fillAmount = reloadingNow ? weapon->reloadProgress() : 0.f;
}

}  // namespace tps
