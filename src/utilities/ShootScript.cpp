#include "utilities/ShootScript.h"

#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/window/Screen.h"

namespace tps {

namespace {
constexpr float kPressReach = 500.f;
}  // namespace

TPS_REFLECT(ShootScript, Behaviour) {
  using S = ShootScript;
  type.Field("tracer", &S::tracer)
      .Field("tracerSpawnPoint", &S::tracerSpawnPoint)
      .Field("tracerSpeed", &S::tracerSpeed)
      .Operation("Shoot", &S::Shoot);
}

void ShootScript::Update() {
  if (!Input::PointerPressed() || !PressedHere()) return;
  Shoot();
}

bool ShootScript::PressedHere() const {
  // A mouse locked to the view aims: its press is at the crosshair, the view's centre, and reaches no
  // button. A free pointer or a finger on a button or panel is the UI's.
  const bool aiming = Input::CursorLocked();
  const glm::vec2 at = aiming ? Screen::Size() * 0.5f : Input::PointerPosition();
  if (!aiming && UiEventSystem::IsPointerOverUi(at)) return false;
  if (!gameObject().GetComponent<Collider>()) return true;
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  const Ray ray = camera->ScreenPointToRay(at);
  RaycastHit hit;
  if (!Physics::Raycast(ray.origin, ray.direction, kPressReach, QueryFilter{}, hit)) return false;
  for (const GameObject* struck = hit.gameObject.Get(); struck; struck = struck->parent())
    if (struck == &gameObject()) return true;
  return false;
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
  // The scene keeps its template hidden; the copy flies.
  shot->SetActive(true);
  if (auto* body = shot->GetComponent<Rigidbody>()) body->SetVelocity(transform().Right() * tracerSpeed);
}

}  // namespace tps
