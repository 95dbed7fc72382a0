/*
 * Keeps one holder of the tutorial step alive across scene loads while the saved flag is zero; a
 * later copy destroys itself, so the first one's step survives.
 */
#include "menu/MMTutorial.h"

#include "core/SaveKeys.h"
#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/Prefs.h"

namespace tps {

Ref<MMTutorial> MMTutorial::Instance;

TPS_REFLECT(MMTutorial, Behaviour) {
  type.Field("sceneID", &MMTutorial::sceneID);
  type.Operation("ToSetSceneID", &MMTutorial::ToSetSceneID);
}

bool MMTutorial::IsPending() {
  return Prefs().GetInt(keys::kMMTutorial) == 0;
}

void MMTutorial::Awake() {
  // No holder registers itself once the flag is set, so users of Instance must test it for null.
  if (!IsPending()) return;
  if (!Instance) {
    DontDestroyOnLoad(&gameObject());
    Instance = this;
  } else {
    Destroy(&gameObject());
  }
}

void MMTutorial::ToSetSceneID(int toSet) {
  sceneID = toSet;
}

}  // namespace tps
