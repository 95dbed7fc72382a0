/*
 * Gives each Object a slot in one process-wide table and resolves handles through it. The
 * constructor takes a slot and copies its generation into the handle; the destructor raises the
 * generation, so old handles stop matching when the slot is used again. For example, handle {5, 1}
 * resolves until its object dies, and the next object in slot 5 gets {5, 2}.
 */
#include "platform/core/Object.h"

#include <cassert>
#include <vector>

namespace tps {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct Registry {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so a zero handle never resolves
  std::vector<uint32_t> freeSlots;
  size_t live = 0;
};

Registry& Slots() {
  // Built on first use, so objects created during static initialisation find it ready, and it
  // outlives them at exit.
  static Registry registry;
  return registry;
}

}  // namespace

Object::Object() {
  Registry& r = Slots();
  uint32_t index;
  // Freed slots are used before the table grows, most recent first.
  if (!r.freeSlots.empty()) {
    index = r.freeSlots.back();
    r.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(r.slots.size());
    r.slots.emplace_back();
  }
  r.slots[index].object = this;
  handle_ = Handle{index, r.slots[index].generation};
  ++r.live;
}

// Runs after the destructors of derived classes, so the handle still resolves while they do their
// work.
Object::~Object() {
  Registry& r = Slots();
  Slot& slot = r.slots[handle_.index];
  assert(slot.object == this && "object slot was taken by another object");
  slot.object = nullptr;
  // On overflow the generation skips 0, which is kept for handles that mean none.
  if (++slot.generation == 0) slot.generation = 1;
  r.freeSlots.push_back(handle_.index);
  --r.live;
}

Object* Object::Resolve(Handle handle) {
  const Registry& r = Slots();
  if (handle.IsNone() || handle.index >= r.slots.size()) return nullptr;
  const Slot& slot = r.slots[handle.index];
  // A free slot's current generation has not been handed out yet, and its object is null in any
  // case.
  return slot.generation == handle.generation ? slot.object : nullptr;
}

size_t Object::LiveCount() { return Slots().live; }

void ThrowNoneReference(const char* typeName) {
  throw NoneReferenceError(std::string("used a reference to a ") + typeName + " that is none or destroyed");
}

}  // namespace tps
