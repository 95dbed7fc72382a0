/*
 * Decides when to ask for a rating from three saved values: an event count, the time of the last
 * showing and a done flag. CustomEvent raises the count, ShowIfDue tests all three, and Answer
 * sets the flag or leaves it. Whether the prompt is up is held in memory alone, so one left
 * unanswered at exit still counts as shown.
 */
#include "platform/services/RatePrompt.h"

#include <string>

#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/services/StoredSeconds.h"
#include "platform/store/Prefs.h"

namespace tps {
namespace {

constexpr const char* kEventsKey = "rate.events";
constexpr const char* kLastShownKey = "rate.lastShown";  // UTC seconds, as text
constexpr const char* kDoneKey = "rate.done";            // 1 once the player rated or said never

struct RateState {
  bool showing = false;
  std::string storeLink;
};

RateState& State() {
  static RateState state;
  return state;
}

const char* AnswerName(RateAnswer answer) {
  switch (answer) {
    case RateAnswer::Rate:
      return "rate";
    case RateAnswer::Later:
      return "later";
    case RateAnswer::Never:
      return "never";
  }
  return "later";
}

}  // namespace

void RatePrompt::CustomEvent() {
  int count = EventCount() + 1;
  Prefs().SetInt(kEventsKey, count);
  Log::Info("rate: event " + std::to_string(count));
}

int RatePrompt::EventCount() {
  return Prefs().GetInt(kEventsKey, 0);
}

bool RatePrompt::IsDue() {
  if (Prefs().GetInt(kDoneKey, 0) != 0 || EventCount() < kEventsBeforeShowing) return false;
  // With no readable time the event count alone decides. Three days are 259200 s: shown at
  // 1000000, it is due again from 1259200.
  std::optional<int64_t> lastShown = ReadStoredSeconds(kLastShownKey);
  // A clock set back before the last showing counts as too soon.
  return !lastShown || Device::UnixSeconds() - *lastShown >= kSecondsBetweenShowings;
}

bool RatePrompt::ShowIfDue() {
  if (State().showing || !IsDue()) return false;
  State().showing = true;
  // Count and time restart at the showing, not at the answer, so Later waits for five new events
  // and three days.
  Prefs().SetInt(kEventsKey, 0);
  WriteStoredSeconds(kLastShownKey, Device::UnixSeconds());
  Log::Info("rate: shown");
  return true;
}

bool RatePrompt::IsShowing() {
  return State().showing;
}

void RatePrompt::Answer(RateAnswer answer) {
  RateState& s = State();
  if (!s.showing) return;
  s.showing = false;
  Log::Info(std::string("rate: answer ") + AnswerName(answer));
  if (answer == RateAnswer::Later) return;
  // Set even when there is no link, so Rate then ends the asking without opening anything.
  Prefs().SetInt(kDoneKey, 1);
  if (answer == RateAnswer::Rate && !s.storeLink.empty()) Device::OpenURL(s.storeLink);
}

void RatePrompt::SetStoreLink(std::string_view link) {
  State().storeLink = link;
}

void RatePrompt::Reset() {
  State() = RateState{};
}

}  // namespace tps
