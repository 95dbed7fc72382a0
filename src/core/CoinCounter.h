#pragma once
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace tps {

class Label;
class SoundHandlerScript;

/// The coin counting animation the wallet, the stores and the result screens share. The caller books
/// the amount itself; this only moves the label: by amount / 10 every 0.05 s of real time, reading the
/// label's current text each tick and playing the coin cue, until the ticks add up to the amount.
class CoinCounter {
 public:
  enum class Direction { Up, Down };

  /// The step of one tick. Amounts of 1 to 9 move in one tick of the whole amount, so the count ends.
  static int StepFor(int amount);
  /// The counting routine, to start on the caller's own behaviour. An absent label is skipped (the cue
  /// still plays), and so is a label that shows the balance (`CoinBalanceLabel` counts it); a label whose
  /// text is not a whole number ends the routine.
  static Routine Count(int amount, Ref<Label> label, Direction direction, Ref<SoundHandlerScript> sound);
  /// Parses a label's text as a decimal integer; false when it is not one.
  static bool ParseAmount(const std::string& text, int& value);
};

}  // namespace tps
