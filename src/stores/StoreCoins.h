#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineScheduler.h"

namespace tps {

class Behaviour;
class Image;
class Label;
class SoundHandlerScript;

/// What every store does with money and bars.
class StoreCoins {
 public:
  /// A purchase: takes `price` from "haveCoins" at once, then counts `label` down by price / 10 every
  /// 0.05 s of real time (with the coin cue when `sound` is given). Start the routine on the store.
  static Routine Purchase(int price, Ref<Label> label, Ref<SoundHandlerScript> sound);
  /// The stored balance.
  static int Balance();
  /// The stored int under an ownership key is not 0.
  static bool Owns(const std::string& key);
};

/// The bars of a store: each fill empties the bar and grows it by 0.02 every 0.005 s of real time up to
/// the first multiple of 0.02 not below the target. A bar that is filled again drops its running fill,
/// so quick browsing never leaves a bar at an earlier item's value.
class BarFiller {
 public:
  void Fill(Behaviour& owner, Ref<Image> bar, float target);

  /// The end value of a fill to `target`: a whole number of 0.02 steps.
  static float EndValue(float target);

 private:
  struct Running {
    Ref<Image> bar;
    RoutineHandle routine;
  };
  std::vector<Running> running_;
};

}  // namespace tps
