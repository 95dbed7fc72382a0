#include "utilities/ShootScript.h"

#include <glm/geometric.hpp>

#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputActions.h"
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
  // The player's fire, whatever fires (the touch Fire button, a pad's trigger, a locked mouse's press),
  // with the crosshair on the prop: "aim at it and fire" holds on every device.
  if (InputActions::Read().firePressed && Strikes(Screen::Size() * 0.5f)) {
    tapPending_ = false;
    Shoot();
    return;
  }
  if (Input::PointerPressed()) {
    tapPending_ = false;
    // A mouse locked to the view aims: its press is at the crosshair, the view's centre, and reaches no
    // button (the crosshair itself is a UI picture).
    const bool aiming = Input::CursorLocked();
    const glm::vec2 at = aiming ? Screen::Size() * 0.5f : Input::PointerPosition();
    if (aiming || !UiEventSystem::IsPointerOverUi(at)) {
      if (Strikes(at)) Shoot();
      return;
    }
    // A button or panel takes its press. The stick's zone and the look area draw nothing where no finger
    // is: a thumb that lands there on the prop and lets go without walking or looking meant the prop.
    if (!UiEventSystem::IsPointerOverDrawnUi(at)) {
      tapPending_ = true;
      tapAt_ = at;
    }
    return;
  }
  if (!tapPending_ || !Input::PointerReleased()) return;
  tapPending_ = false;
  if (glm::distance(Input::PointerPosition(), tapAt_) <= UiEventSystem::kDragThreshold && Strikes(tapAt_))
    Shoot();
}

bool ShootScript::Strikes(glm::vec2 at) const {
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
