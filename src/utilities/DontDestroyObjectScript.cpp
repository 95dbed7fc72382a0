#include "utilities/DontDestroyObjectScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"

namespace tps {

Ref<DontDestroyObjectScript> DontDestroyObjectScript::Instance;

TPS_REFLECT(DontDestroyObjectScript, Behaviour) {}

void DontDestroyObjectScript::Awake() {
  if (Instance) {
    Destroy(&gameObject());
    return;
  }
  // Only a root object can be kept; a child is kept with its whole tree.
  GameObject& root = gameObject().Root();
  if (&root != &gameObject())
    Log::Warning("DontDestroyObjectScript: " + gameObject().Path() + " is not a root object; keeping " +
                 root.Path() + " with it");
  DontDestroyOnLoad(&root);
  Instance = Ref<DontDestroyObjectScript>(this);
}

}  // namespace tps
