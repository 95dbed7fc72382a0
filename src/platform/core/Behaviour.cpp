/*
 * Connects a behaviour to the current World's routine and delayed-call schedulers. Work is
 * registered under the behaviour's handle instead of its address, and the same handle is used to
 * stop, cancel or query it. The checks that can refuse work are made here, before anything reaches
 * a scheduler.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {

TPS_REFLECT_ABSTRACT(Behaviour, Component) {}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  // Only the object's state counts: a disabled behaviour on an active object can still start
  // routines. A refused start returns a default handle.
  if (!gameObject().activeInHierarchy()) {
    Log::Warning("a routine could not be started because " + gameObject().Path() + " is inactive");
    return {};
  }
  return World::Current().Routines().Start(GetHandle(), std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle routine) { World::Current().Routines().Stop(routine); }

void Behaviour::StopAllRoutines() { World::Current().Routines().StopAllOf(GetHandle()); }

void Behaviour::Invoke(std::string_view operation, double seconds) {
  // A repeat rate of 0 marks a single call.
  InvokeRepeating(operation, seconds, 0);
}

void Behaviour::InvokeRepeating(std::string_view operation, double seconds, double repeatRate) {
  // Looked up at scheduling time, so a misspelled name is logged at the call that used it and
  // nothing is queued.
  if (!Type().FindOperation(operation, 0)) {
    Log::Error("Invoke: " + Type().name + " has no operation " + std::string(operation) + " without arguments");
    return;
  }
  // The delay becomes an absolute due time: 2.5 seconds asked for at time 10 is due at 12.5.
  World::Current().Invokes().Schedule(GetHandle(), std::string(operation), Time::time() + seconds, repeatRate);
}

void Behaviour::CancelInvoke(std::string_view operation) {
  World::Current().Invokes().Cancel(GetHandle(), operation);
}

bool Behaviour::IsInvoking(std::string_view operation) const {
  return World::Current().Invokes().IsScheduled(GetHandle(), operation);
}

}  // namespace tps
