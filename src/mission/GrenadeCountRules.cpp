/*
 * Hooks into the kit's grenade count display and, as the count updates, shows a one-time hint and
 * paces the throw voice line.
 */
#include "mission/GrenadeCountRules.h"

#include "audio/SoundHandlerScript.h"
#include "core/SaveKeys.h"
#include "kit/GrenadeCountDisplay.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"

namespace tps {

void GrenadeCountRules::Install() {
  GrenadeCountDisplay::AddUpdateHook(kUpdateHook, &GrenadeCountRules::OnCountUpdate);
}

void GrenadeCountRules::OnCountUpdate(GrenadeCountDisplay& display, int current, int) {
  if (Prefs().GetInt(keys::kGTutorial) == 0 && current == kHintCount) {
    if (display.grenadeT) display.grenadeT->SetActive(true);
    Prefs().SetInt(keys::kGTutorial, 1);
  }
  // Starting from 0, the first update moves `temp` to 1 and the second to 2; from the third on,
  // the voice line is triggered.
  if (display.temp == 2) {
    SoundHandlerScript* sound = SoundHandlerScript::Insatnce.Get();
    if (!sound) sound = FindObjectOfType<SoundHandlerScript>(true);
    if (sound) sound->TriggerGrenadeThrowVO();
  } else if (display.temp == 1) {
    display.temp = 2;
  } else if (display.temp == 0) {
    display.temp = 1;
  }
}

}  // namespace tps
