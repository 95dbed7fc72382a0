#pragma once
#include <vector>

#include "platform/audio/AudioClipRef.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tps {

/// Bobs its object's height on a sine while `h` or `v` is set, with a footstep at the end of each
/// period: the attract scene's walk as seen from the walker's head.
class Headbobber : public Behaviour {
  TPS_TYPE(Headbobber)
 public:
  std::vector<AudioClipRef> footsteps;
  float timer = 0.f;
  float bobbingSpeed = 0.18f;
  float bobbingAmount = 0.2f;
  float midpoint = 2.f;
  float h = 0.f;
  float v = 0.f;
  Ref<AudioSource> source;

  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace tps
