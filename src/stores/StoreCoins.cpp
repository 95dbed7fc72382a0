/*
 * Handles the money and bar animation shared by the stores. A purchase is charged to the saved
 * balance right away, while the returned routine only animates the label. BarFiller keeps a list
 * of fills so that a new fill on a bar can stop the earlier one.
 */
#include "stores/StoreCoins.h"

#include <string>

#include "audio/SoundHandlerScript.h"
#include "core/CoinCounter.h"
#include "core/SaveKeys.h"
#include "platform/core/Behaviour.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace tps {
namespace {

constexpr float kBarStep = 0.02f;
constexpr double kBarTickSeconds = 0.005;

// Steps are counted, not summed, so a target of exactly 0.5 ends at 0.5 and not one step above it.
int StepsFor(float target) {
  // For 0.55, 27 steps give 0.54 and fall short, so it returns 28 and the bar ends at 0.56.
  int steps = 0;
  while (static_cast<float>(steps) * kBarStep < target - 1e-6f) ++steps;
  return steps;
}

Routine FillRoutine(Ref<Image> bar, float target) {
  int steps = StepsFor(target);
  bar->fillAmount = 0;
  for (int k = 1; k <= steps; ++k) {
    co_await WaitRealSeconds(kBarTickSeconds);
    // The bar can disappear during the wait.
    if (!bar) co_return;
    bar->fillAmount = static_cast<float>(k) * kBarStep;
  }
}

}  // namespace

Routine StoreCoins::Purchase(int price, Ref<Label> label, Ref<SoundHandlerScript> sound) {
  // This is no coroutine itself, so the balance drops even before the routine is started.
  Prefs().SetInt(keys::kHaveCoins, Balance() - price);
  return CoinCounter::Count(price, label, CoinCounter::Direction::Down, sound);
}

int StoreCoins::Balance() {
  return Prefs().GetInt(keys::kHaveCoins);
}

bool StoreCoins::Owns(const std::string& key) {
  return !key.empty() && Prefs().GetInt(key) != 0;
}

float BarFiller::EndValue(float target) {
  return static_cast<float>(StepsFor(target)) * kBarStep;
}

void BarFiller::Fill(Behaviour& owner, Ref<Image> bar, float target) {
  if (!bar) return;
  for (auto it = running_.begin(); it != running_.end();) {
    // Entries of vanished bars are dropped here too, which keeps the list short.
    if (!it->bar || it->bar == bar) {
      if (it->bar) owner.StopRoutine(it->routine);
      it = running_.erase(it);
    } else {
      ++it;
    }
  }
  if (!owner.gameObject().activeInHierarchy()) {
    // A store filled while closed shows the end value at once.
    bar->fillAmount = EndValue(target);
    return;
  }
  running_.push_back({bar, owner.StartRoutine(FillRoutine(bar, target))});
}

}  // namespace tps
