/*
 * OnEnable stamps the real time and closes the object's canvas group to input, Update measures
 * from that stamp and opens the group once `seconds` have passed, and OnDisable opens it early.
 */
#include "platform/ui/UiInputDelay.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace tps {

TPS_REFLECT(UiInputDelay, Behaviour) {
  type.Field("seconds", &UiInputDelay::seconds).Field("fadeIn", &UiInputDelay::fadeIn);
  type.Property("isHolding", &UiInputDelay::isHolding);
}

CanvasGroup* UiInputDelay::Group() {
  if (auto* group = gameObject().GetComponent<CanvasGroup>()) return group;
  return gameObject().AddComponent<CanvasGroup>();
}

void UiInputDelay::OnEnable() {
  shownAt_ = Time::realtimeSinceStartup();
  // With zero or negative `seconds` nothing is held, so Update returns before dividing by it.
  holding_ = seconds > 0.f;
  CanvasGroup* group = Group();
  group->interactable = !holding_;
  if (fadeIn) group->alpha = holding_ ? 0.f : 1.f;
}

void UiInputDelay::OnDisable() {
  holding_ = false;
  // Looked up without Group(), so that disabling never adds a component.
  if (auto* group = gameObject().GetComponent<CanvasGroup>()) {
    group->interactable = true;
    if (fadeIn) group->alpha = 1.f;
  }
}

void UiInputDelay::Update() {
  if (!holding_) return;
  const double shown = Time::realtimeSinceStartup() - shownAt_;
  CanvasGroup* group = Group();
  if (fadeIn) group->alpha = std::clamp(static_cast<float>(shown / seconds), 0.f, 1.f);
  if (shown + 1e-9 >= seconds) {
    holding_ = false;
    group->interactable = true;
    group->alpha = 1.f;
  }
}

}  // namespace tps
