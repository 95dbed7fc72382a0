#include "platform/time/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Object.h"

namespace tps {
namespace {

Routine::Handle Leaf(Routine::Handle root) {
  Routine::Handle h = root;
  while (h.promise().child) h = h.promise().child;
  return h;
}

bool WaitIsOver(const RoutineWait& wait, const Clock& clock) {
  switch (wait.kind) {
    case RoutineWait::Kind::None: return true;
    case RoutineWait::Kind::NextFrame: return static_cast<double>(clock.frameCount) > wait.due;
    case RoutineWait::Kind::ScaledSeconds: return clock.gameTime >= wait.due;
    case RoutineWait::Kind::RealSeconds: return clock.realTime >= wait.due;
    case RoutineWait::Kind::Until: return !wait.condition || wait.condition();
  }
  return true;
}

}  // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Handle owner, Routine routine) {
  if (!routine.Valid()) return {};
  entries_.push_back(Entry{nextId_++, owner, routine.Release()});
  uint64_t id = entries_.back().id;
  bool alive = Resume(entries_.size() - 1);
  if (!alive) {
    Sweep();
    return {};
  }
  return RoutineHandle{id};
}

bool RoutineScheduler::Resume(size_t index) {
  Routine::Handle root = entries_[index].root;
  Routine::Handle leaf = Leaf(root);
  leaf.promise().wait = {};
  ++running_;
  try {
    leaf.resume();
  } catch (...) {
    // Routine bodies catch everything themselves; reaching here means a frame was misused.
    root.promise().error = std::current_exception();
  }
  --running_;
  // Entries are only appended while a routine runs (sweeping waits), so the index still holds.
  Entry* it = &entries_[index];
  if (root.done()) {
    if (std::exception_ptr error = root.promise().error) {
      std::string what = "unknown error";
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        what = e.what();
      } catch (...) {
      }
      report_(it->owner, what);
    }
    it->stopped = true;
  }
  return !it->stopped;
}

void RoutineScheduler::Stop(RoutineHandle routine) {
  for (Entry& e : entries_)
    if (e.id == routine.id) e.stopped = true;
  Sweep();
}

void RoutineScheduler::StopAllOf(Handle owner) {
  for (Entry& e : entries_)
    if (e.owner == owner) e.stopped = true;
  Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle routine) const {
  for (const Entry& e : entries_)
    if (e.id == routine.id) return !e.stopped;
  return false;
}

void RoutineScheduler::Tick(const Clock& clock) {
  // Routines started during this tick already ran to their first wait; they wait for the next one.
  uint64_t lastId = nextId_ - 1;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.id > lastId) break;
    if (e.stopped) continue;
    if (!Object::Resolve(e.owner)) {
      e.stopped = true;
      continue;
    }
    if (WaitIsOver(Leaf(e.root).promise().wait, clock)) Resume(i);
  }
  Sweep();
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineScheduler::Clear() {
  for (Entry& e : entries_) e.stopped = true;
  Sweep();
}

void RoutineScheduler::Sweep() {
  if (running_ > 0) return;
  std::vector<Routine::Handle> dead;
  std::erase_if(entries_, [&dead](const Entry& e) {
    if (e.stopped) dead.push_back(e.root);
    return e.stopped;
  });
  // Destroying a frame runs destructors of its locals, which may stop or start routines: do it last.
  for (Routine::Handle h : dead) h.destroy();
}

}  // namespace tps
