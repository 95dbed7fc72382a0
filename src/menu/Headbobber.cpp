/*
 * Moves the object up and down around `midpoint` on each physics step while `h` or `v` is set, and
 * plays a random footstep whenever the sine's phase wraps. Standing still resets the phase, so
 * every walk starts from the middle height.
 */
#include "menu/Headbobber.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(Headbobber, Behaviour) {
  type.Field("footsteps", &Headbobber::footsteps)
      .Field("timer", &Headbobber::timer)
      .Field("bobbingSpeed", &Headbobber::bobbingSpeed)
      .Field("bobbingAmount", &Headbobber::bobbingAmount)
      .Field("midpoint", &Headbobber::midpoint)
      .Field("h", &Headbobber::h)
      .Field("v", &Headbobber::v)
      .Field("source", &Headbobber::source);
}

void Headbobber::Awake() {
  source = gameObject().GetComponent<AudioSource>();
}

void Headbobber::FixedUpdate() {
  constexpr float kTwoPi = 6.2831855f;
  float height = midpoint;
  if (h == 0.f && v == 0.f) {
    timer = 0.f;
  } else {
    // Taken before the timer advances, so the first walking step has a wave of 0.
    const float wave = std::sin(timer);
    timer += bobbingSpeed;
    if (timer > kTwoPi) {
      // Subtracting keeps the overshoot and the bob stays smooth: at 0.18 per step, step 35
      // reaches 6.3 and leaves about 0.017.
      timer -= kTwoPi;
      Log::Info("F steps");
      if (!footsteps.empty() && source)
        source->PlayOneShot(footsteps[Random::Range(0, static_cast<int>(footsteps.size()))],
                            Random::Range(0.1f, 0.3f));
    }
    // The inputs scale the bob up to full size: 0.5 and 0.25 give 0.75, while 1 and 1 are capped
    // at 1.
    if (wave != 0.f)
      height = midpoint + wave * bobbingAmount * std::clamp(std::abs(h) + std::abs(v), 0.f, 1.f);
  }
  transform().localPosition.y = height;
}

}  // namespace tps
