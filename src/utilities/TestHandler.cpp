#include "utilities/TestHandler.h"

#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(TestHandler, Behaviour) {
  type.Field("env", &TestHandler::env);
}

void TestHandler::Start() {
  if (GameObject* original = env.Get())
    // A template kept in the scene is hidden; its copy is the one to try.
    Instantiate(*original, original->transform.Position(), original->transform.Rotation())->SetActive(true);
  else
    Log::Warning("TestHandler: " + gameObject().Path() + " has no env to spawn");
}

}  // namespace tps
