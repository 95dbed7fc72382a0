/*
 * Each update compares the position with the last one and adds the ground covered to a running
 * distance, which is paid out as puffs. Moving too slowly, or up or down too fast, resets that
 * distance.
 */
#include "kit/FootDust.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/reflect/Reflect.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/time/Time.h"

namespace tps {

TPS_REFLECT(FootDust, Behaviour) {
  type.Field("puffs", &FootDust::puffs);
  type.Field("minSpeed", &FootDust::minSpeed);
  type.Field("spacing", &FootDust::spacing);
  type.Property("puffsSent", &FootDust::puffsSent);
}

void FootDust::Update() {
  const glm::vec3 at = transform().Position();
  const float dt = Time::deltaTime();
  // The first update has no earlier position to compare with, and a zero step would divide by zero
  // below.
  if (!started_ || dt <= 0) {
    started_ = true;
    last_ = at;
    return;
  }
  const glm::vec3 moved = at - last_;
  last_ = at;
  const float across = glm::length(glm::vec3(moved.x, 0.f, moved.z));
  // Running on the ground: fast enough across, hardly rising or falling (not jumping, not falling).
  if (across / dt < minSpeed || std::abs(moved.y) / dt > 1.5f) {
    travelled_ = 0;
    return;
  }
  GameObject* holder = puffs.Get();
  auto* emitter = holder ? holder->GetComponent<ParticleEmitter>() : nullptr;
  if (!emitter || spacing <= 0) return;
  travelled_ += across;
  // The remainder is kept, so spacing stays even at any frame rate: 1.5 m at 0.7 sends two puffs
  // and leaves about 0.1.
  while (travelled_ >= spacing) {
    travelled_ -= spacing;
    emitter->Emit(emitter->burst);
    ++sent_;
  }
}

}  // namespace tps
