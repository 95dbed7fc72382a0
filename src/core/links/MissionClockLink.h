#pragma once
#include <string>

namespace tps {

/// The mission clock as the result screens read it (implemented by `TimeCalculatorScript`).
/// Found with `FindObjectImplementing<MissionClockLink>()`.
class MissionClockLink {
 public:
  /// The clock's text as the HUD shows it ("MM:SS"), empty without a label.
  virtual std::string TimerText() const = 0;

 protected:
  ~MissionClockLink() = default;
};

}  // namespace tps
