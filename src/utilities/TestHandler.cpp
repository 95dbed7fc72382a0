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
    Instantiate(*original);
  else
    Log::Warning("TestHandler: " + gameObject().Path() + " has no env to spawn");
}

}  // namespace tps
