#pragma once
// Small behaviours that record what the engine does to them, for the engine's own tests and scenarios.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// Appends "label:Hook" to a shared journal for every hook it gets.
class HookRecorder : public Behaviour {
  TPS_TYPE(HookRecorder)
 public:
  std::string label;
  int updates = 0;

  static std::vector<std::string>& Journal();
  /// The journal as one line, "a:Awake a:OnEnable ...", for scripts.
  static std::string JournalText();
  void ClearJournal() { Journal().clear(); }
  std::string GetJournal() { return JournalText(); }
  // The journal as a field for scripts; writing it clears it.
  std::string journal() const { return JournalText(); }
  void SetJournal(std::string) { Journal().clear(); }

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { ++updates; }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

 private:
  void Note(const char* hook) {
    Journal().push_back((label.empty() ? gameObject().name : label) + ":" + hook);
  }
};

/// A behaviour without frame hooks, as most widgets are: it only hears the app pausing.
class PauseListener : public Behaviour {
  TPS_TYPE(PauseListener)
 public:
  int pauses = 0;
  void OnApplicationPause(bool /*paused*/) override { ++pauses; }
};

/// Counts on scaled and real time with routines, and with delayed calls by name.
class TimeProbe : public Behaviour {
  TPS_TYPE(TimeProbe)
 public:
  float interval = 1.f;
  int scaledTicks = 0;
  int realTicks = 0;
  int pings = 0;
  bool finished = false;

  void StartScaled() { StartRoutine(CountScaled()); }
  void StartReal() { StartRoutine(CountReal()); }
  /// A routine that awaits another one, then marks itself finished.
  void StartNested() { StartRoutine(Nested()); }
  void Ping() { ++pings; }
  void PingLater() { Invoke("Ping", interval); }
  void PingRepeating() { InvokeRepeating("Ping", interval, interval); }
  void StopPinging() { CancelInvoke("Ping"); }
  Routine CountScaled();
  Routine CountReal();
  Routine Nested();
  Routine TwoTicks();
};

/// Holds references for copy and handle tests.
class RefHolder : public Behaviour {
  TPS_TYPE(RefHolder)
 public:
  GameObjectRef target;
  Ref<HookRecorder> recorder;
  std::vector<GameObjectRef> targets;
  std::vector<int> numbers;
  std::string text;
};

/// Makes its object persistent when created.
class PersistOnCreate : public Behaviour {
  TPS_TYPE(PersistOnCreate)
 public:
  void Awake() override;
};

/// Copies a template object on request.
class Spawner : public Behaviour {
  TPS_TYPE(Spawner)
 public:
  GameObjectRef templateObject;
  GameObjectRef lastCopy;
  void Spawn();
};

}  // namespace tps
