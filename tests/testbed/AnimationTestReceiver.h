#pragma once
// A behaviour that writes down the animation events and action reports it gets, for the animation tests.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"

namespace tps {

/// Notes "Operation" or "Operation(arg)" with the frame it came in, "Hit@3"; one journal for all.
class AnimationTestReceiver : public Behaviour {
  TPS_TYPE(AnimationTestReceiver)
 public:
  static std::vector<std::string>& Journal();
  /// The journal as one line, "Hit@1 Step(0)@13", for scripts.
  static std::string JournalText();

  void Hit() { Note("Hit"); }
  void Step(int foot) { Note("Step(" + std::to_string(foot) + ")"); }
  void Shout(std::string_view text) { Note("Shout(" + std::string(text) + ")"); }
  void Wait(float seconds);
  void Started() { Note("Started"); }
  void Ended() { Note("Ended"); }
  void Cancelled() { Note("Cancelled"); }
  /// Switches off the first animator on this object, as a death event does.
  void StopAnimator();

  std::string journal() const { return JournalText(); }
  void SetJournal(std::string) { Journal().clear(); }

 private:
  void Note(const std::string& what);
};

}  // namespace tps
