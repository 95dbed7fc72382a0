#include "utilities/ShootScript.h"

#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/UiEventSystem.h"

namespace tps {

TPS_REFLECT(ShootScript, Behaviour) {
  using S = ShootScript;
  type.Field("tracer", &S::tracer)
      .Field("tracerSpawnPoint", &S::tracerSpawnPoint)
      .Field("tracerSpeed", &S::tracerSpeed)
      .Operation("Shoot", &S::Shoot);
}

void ShootScript::Update() {
  if (!Input::PointerPressed() || UiEventSystem::IsPointerOverUi(Input::PointerPosition())) return;
  Shoot();
}

void ShootScript::Shoot() {
  GameObject* original = tracer.Get();
  GameObject* spawnPoint = tracerSpawnPoint.Get();
  if (!original || !spawnPoint) {
    Log::Warning("ShootScript: " + gameObject().Path() + " needs its tracer and tracerSpawnPoint set");
    return;
  }
  original->transform.SetRotation(spawnPoint->transform.Rotation());
  GameObject* shot =
      Instantiate(*original, spawnPoint->transform.Position(), spawnPoint->transform.Rotation());
  if (auto* body = shot->GetComponent<Rigidbody>()) body->SetVelocity(transform().Right() * tracerSpeed);
}

}  // namespace tps
