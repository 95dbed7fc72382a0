#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

/// Spawns short text popups on the main canvas (the object tagged "MainCanvas"); each popup lives one
/// play of its animation.
class FloatingTextController : public Behaviour {
  TPS_TYPE(FloatingTextController)
 public:
  /// The one controller of the scene, set before its first frame.
  static Ref<FloatingTextController> instance;

  /// The popup template; it carries a `FloatingText`.
  GameObjectRef popupText;
  GameObjectRef canvas;

  void Start() override;
  /// Finds the main canvas. The scene calls it before the first popup.
  void Initialize();
  /// A copy of the popup under the canvas at the template's own place, showing `text`. `location` does
  /// not move it. None (with a warning) before `Initialize` found a canvas, or without a template.
  GameObjectRef CreateFloatingText(std::string text, glm::vec3 location);
  /// The same for a scene binding, which passes one argument: `CreateFloatingText` with the text alone.
  void ShowText(std::string text);
};

}  // namespace tps
