/*
 * Copies the popup template under the canvas, activates the copy and hands the text to its
 * `FloatingText`. `Start` publishes the controller through `instance`, while the canvas comes from
 * `Initialize`.
 */
#include "hud/FloatingTextController.h"

#include "hud/FloatingText.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"

namespace tps {

Ref<FloatingTextController> FloatingTextController::instance;

TPS_REFLECT(FloatingTextController, Behaviour) {
  using S = FloatingTextController;
  type.Field("popupText", &S::popupText)
      .Field("canvas", &S::canvas)
      .Operation("Initialize", &S::Initialize)
      .Operation("CreateFloatingText", &S::CreateFloatingText)
      .Operation("CreateFloatingText", &S::ShowText);
}

void FloatingTextController::Start() {
  instance = this;
}

void FloatingTextController::Initialize() {
  canvas = FindWithTag("MainCanvas");
}

GameObjectRef FloatingTextController::CreateFloatingText(std::string text, glm::vec3 /*location*/) {
  GameObject* original = popupText.Get();
  GameObject* parent = canvas.Get();
  // The warning names one cause: if both are missing, it reports the template.
  if (!original || !parent) {
    Log::Warning("FloatingTextController: " + gameObject().Path() +
                 (original
                      ? " has no canvas yet (call Initialize first, with an object tagged \"MainCanvas\")"
                      : " has no popupText template"));
    return {};
  }
  GameObject* popup = Instantiate(*original);
  popup->SetParent(parent, false);
  // The scene keeps its template hidden: the copy starts its life (and finds its label) when shown.
  popup->SetActive(true);
  // This has to follow the activation: `SetText` ignores a popup without a label, and `OnEnable`
  // is what looks the label up.
  if (auto* floating = popup->GetComponentInChildren<FloatingText>(true)) floating->SetText(std::move(text));
  return popup;
}

void FloatingTextController::ShowText(std::string text) {
  // The position only fills the parameter, which `CreateFloatingText` ignores.
  CreateFloatingText(std::move(text), transform().Position());
}

}  // namespace tps
