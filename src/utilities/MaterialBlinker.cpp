/*
 * Derives a renderer's colour from game time alone: Update turns the clock into a blend and mixes
 * the two colours channel by channel. No phase is stored, so blinkers of equal duration stay in
 * step.
 */
#include "utilities/MaterialBlinker.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Time.h"

namespace tps {

TPS_REFLECT(MaterialBlinker, Behaviour) {
  using S = MaterialBlinker;
  type.Field("colorStart", &S::colorStart)
      .Field("colorEnd", &S::colorEnd)
      .Field("duration", &S::duration)
      .Field("rend", &S::rend);
}

void MaterialBlinker::Start() {
  rend = gameObject().GetComponent<MeshRenderer>();
}

// With a duration of 2 the period is 4: time 5 gives t = 1 and a blend of 0.5; time 7 gives t = 3,
// folded back to 1, again 0.5.
float MaterialBlinker::BlendAt(double time, float duration) {
  // Written as a negation so that NaN is caught along with zero and negatives.
  if (!(duration > 0)) return 0;
  const double period = 2.0 * duration;
  const double t = std::fmod(std::max(time, 0.0), period);
  const double pingPong = t <= duration ? t : period - t;
  return static_cast<float>(pingPong / duration);
}

void MaterialBlinker::Update() {
  MeshRenderer* renderer = rend.Get();
  if (!renderer) return;
  const float k = BlendAt(Time::time(), duration);
  renderer->SetColor(
      {colorStart.r + (colorEnd.r - colorStart.r) * k, colorStart.g + (colorEnd.g - colorStart.g) * k,
       colorStart.b + (colorEnd.b - colorStart.b) * k, colorStart.a + (colorEnd.a - colorStart.a) * k});
}

}  // namespace tps
