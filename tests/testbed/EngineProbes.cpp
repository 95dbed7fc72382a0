/*
 * Gives tests small behaviours whose reflected fields and operations let a script trigger engine
 * features and read the outcome. HookRecorder instances share one static journal, which keeps its
 * entries until cleared, while the other probes keep results in their own fields. TimeProbe's
 * routines add to counters after each wait, so a script starts one, lets frames pass and then
 * compares the counts.
 */
#include "EngineProbes.h"

#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"

namespace tps {

std::vector<std::string>& HookRecorder::Journal() {
  static std::vector<std::string> journal;
  return journal;
}

std::string HookRecorder::JournalText() {
  std::string text;
  // The space goes before every entry but the first, so an empty journal gives an empty string.
  for (const std::string& entry : Journal()) text += (text.empty() ? "" : " ") + entry;
  return text;
}

TPS_REFLECT(HookRecorder, Behaviour) {
  type.Field("label", &HookRecorder::label);
  type.Field("updates", &HookRecorder::updates);
  type.Operation("ClearJournal", &HookRecorder::ClearJournal);
  type.Operation("GetJournal", &HookRecorder::GetJournal);
  type.Property("journal", &HookRecorder::journal, &HookRecorder::SetJournal);
}

TPS_REFLECT(PauseListener, Behaviour) {
  type.Field("pauses", &PauseListener::pauses);
}

Routine TimeProbe::CountScaled() {
  for (;;) {
    // Waiting comes before counting, so the first tick lands one interval after the start, not at
    // once.
    co_await WaitSeconds(interval);
    ++scaledTicks;
  }
}

Routine TimeProbe::CountReal() {
  for (;;) {
    co_await WaitRealSeconds(interval);
    ++realTicks;
  }
}

Routine TimeProbe::TwoTicks() {
  // Unlike CountScaled this loop ends, which is what lets Nested resume.
  for (int i = 0; i < 2; ++i) {
    co_await WaitSeconds(interval);
    ++scaledTicks;
  }
}

Routine TimeProbe::Nested() {
  // finished stays false until both inner ticks are done: with interval 1, scaledTicks has gone up
  // by 2 after about two scaled seconds.
  co_await TwoTicks();
  finished = true;
}

TPS_REFLECT(TimeProbe, Behaviour) {
  type.Field("interval", &TimeProbe::interval);
  type.Field("scaledTicks", &TimeProbe::scaledTicks);
  type.Field("realTicks", &TimeProbe::realTicks);
  type.Field("pings", &TimeProbe::pings);
  type.Field("finished", &TimeProbe::finished);
  type.Operation("StartScaled", &TimeProbe::StartScaled);
  type.Operation("StartReal", &TimeProbe::StartReal);
  type.Operation("StartNested", &TimeProbe::StartNested);
  type.Operation("Ping", &TimeProbe::Ping);
  type.Operation("PingLater", &TimeProbe::PingLater);
  type.Operation("PingRepeating", &TimeProbe::PingRepeating);
  type.Operation("StopPinging", &TimeProbe::StopPinging);
}

TPS_REFLECT(RefHolder, Behaviour) {
  type.Field("target", &RefHolder::target);
  type.Field("recorder", &RefHolder::recorder);
  type.Field("targets", &RefHolder::targets);
  type.Field("numbers", &RefHolder::numbers);
  type.Field("text", &RefHolder::text);
}

void PersistOnCreate::Awake() {
  DontDestroyOnLoad(&gameObject());
}

TPS_REFLECT(PersistOnCreate, Behaviour) {}

void Spawner::Spawn() {
  // An unset template leaves lastCopy as it was; otherwise only the newest copy is remembered.
  if (templateObject) lastCopy = Instantiate(*templateObject);
}

TPS_REFLECT(Spawner, Behaviour) {
  type.Field("templateObject", &Spawner::templateObject);
  type.Field("lastCopy", &Spawner::lastCopy);
  type.Operation("Spawn", &Spawner::Spawn);
}

}  // namespace tps
