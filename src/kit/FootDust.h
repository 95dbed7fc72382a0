#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// Dust kicked up at a character's feet while it runs on the ground: a puff from the `puffs` emitter
/// (a decorative ParticleEmitter under the character, so low quality sends none) every `spacing` metres
/// it covers at `minSpeed` or faster, nothing while it stands, walks slowly or is in the air.
class FootDust : public Behaviour {
  TPS_TYPE(FootDust)
 public:
  GameObjectRef puffs;
  float minSpeed = 2.f;
  float spacing = 0.7f;

  /// Puffs sent since the scene started.
  int puffsSent() const { return sent_; }

  void Update() override;

 private:
  glm::vec3 last_{0.f};
  bool started_ = false;
  float travelled_ = 0.f;
  int sent_ = 0;
};

}  // namespace tps
