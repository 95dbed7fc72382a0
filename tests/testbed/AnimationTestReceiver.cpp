/*
 * Collects animation callbacks in one static journal that scripts read as text. The bound
 * operations go through Note, which stamps each entry with the current frame, and assigning any
 * value to the journal property empties the list. The list is shared by all receivers and outlives
 * them, so entries from an earlier test remain until it is cleared.
 */
#include "AnimationTestReceiver.h"

#include "platform/animation/AnimationPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {

TPS_REFLECT(AnimationTestReceiver, Behaviour) {
  type.Property("journal", &AnimationTestReceiver::journal, &AnimationTestReceiver::SetJournal);
  type.Operation("Hit", &AnimationTestReceiver::Hit);
  type.Operation("Step", &AnimationTestReceiver::Step);
  type.Operation("Shout", &AnimationTestReceiver::Shout);
  type.Operation("Wait", &AnimationTestReceiver::Wait);
  type.Operation("Started", &AnimationTestReceiver::Started);
  type.Operation("Ended", &AnimationTestReceiver::Ended);
  type.Operation("Cancelled", &AnimationTestReceiver::Cancelled);
  type.Operation("StopAnimator", &AnimationTestReceiver::StopAnimator);
}

std::vector<std::string>& AnimationTestReceiver::Journal() {
  static std::vector<std::string> journal;
  return journal;
}

std::string AnimationTestReceiver::JournalText() {
  std::string text;
  for (const std::string& line : Journal()) text += (text.empty() ? "" : " ") + line;
  return text;
}

void AnimationTestReceiver::Wait(float seconds) {
  // Value does the formatting because std::to_string would write 0.5 as 0.500000.
  Note("Wait(" + Value(seconds).ToString() + ")");
}

void AnimationTestReceiver::StopAnimator() {
  Note("StopAnimator");
  // The note comes first, so the call is recorded even when no player is found.
  if (auto* player = gameObject().GetComponent<AnimationPlayer>()) player->SetEnabled(false);
}

void AnimationTestReceiver::Note(const std::string& what) {
  Journal().push_back(what + "@" + std::to_string(Time::frameCount()));
}

}  // namespace tps
