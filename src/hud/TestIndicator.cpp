/*
 * Waits a random whole number of seconds, then reports its own object to the damage indicators
 * through `Register`.
 */
#include "hud/TestIndicator.h"

#include "hud/DI_System.h"
#include "platform/device/Random.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(TestIndicator, Behaviour) {
  type.Operation("Register", &TestIndicator::Register);
}

void TestIndicator::Start() {
  Invoke("Register", Random::Range(0, 8));
}

void TestIndicator::Register() {
  DI_System::ReportThreat(&gameObject());
}

}  // namespace tps
