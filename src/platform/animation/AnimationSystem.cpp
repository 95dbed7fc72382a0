/*
 * Advances every live player once per update and delivers the events each one fired before moving
 * on to the next. Players are held as handles and resolved when needed, because an event may
 * disable or destroy any of them.
 */
#include "platform/animation/AnimationSystem.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "platform/animation/AnimationEventSender.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/World.h"

namespace tps {
namespace {

constexpr const char* kSystemName = "animation";

struct SystemState {
  World* world = nullptr;
  std::vector<Handle> tracked;
  std::vector<Handle> snapshot;  // kept to reuse its storage
  std::vector<FiredEvent> fired;
};

SystemState& State() {
  static SystemState state;
  return state;
}

// The cast relies on Track being the only place that adds handles, and it accepts only
// AnimationPlayer objects.
AnimationPlayer* Live(Handle handle) {
  auto* player = static_cast<AnimationPlayer*>(Object::Resolve(handle));
  return player && player->isActiveAndEnabled() ? player : nullptr;
}

}  // namespace

void AnimationSystem::Start() {
  Stop();
  World* world = World::CurrentOrNull();
  assert(world && "AnimationSystem::Start runs its system on the current world; make the world first");
  State().world = world;
  world->AddSystem(World::Phase::AfterUpdate, kSystemName, [] { AnimationSystem::Update(); });
}

void AnimationSystem::Stop() {
  SystemState& state = State();
  // The stored world is only compared, never dereferenced, unless it is still the current one.
  // Tracked players stay listed, so a restart picks them up.
  if (state.world && World::CurrentOrNull() == state.world) state.world->RemoveSystem(kSystemName);
  state.world = nullptr;
}

void AnimationSystem::Update() {
  SystemState& state = State();
  // Events may switch players on and off or destroy them: go through a copy, and look each one up again.
  state.snapshot = state.tracked;
  std::vector<FiredEvent> fired;
  fired.swap(state.fired);
  for (Handle handle : state.snapshot) {
    AnimationPlayer* player = Live(handle);
    if (!player) continue;
    // Emptied for each player, or the next one would send the previous player's events again.
    fired.clear();
    player->Advance(fired);
    for (const FiredEvent& event : fired) {
      // If the first of three events disables the player, the other two are dropped.
      player = Live(handle);
      if (!player) break;
      GameObject* receiver = player->eventReceiver.Get();
      if (!AnimationEventSender::Send(receiver ? *receiver : player->gameObject(), event))
        player->WarnNoReceiver(event);
    }
  }
  fired.clear();
  // Hands the buffer back empty, so its storage serves the next frame.
  state.fired.swap(fired);
}

void AnimationSystem::Track(AnimationPlayer& player) {
  std::vector<Handle>& tracked = State().tracked;
  Handle handle = player.GetHandle();
  // A second entry would advance the player twice a frame. One tracked during Update waits for the
  // next frame, since the snapshot is already taken.
  if (std::find(tracked.begin(), tracked.end(), handle) == tracked.end()) tracked.push_back(handle);
}

void AnimationSystem::Untrack(AnimationPlayer& player) {
  std::erase(State().tracked, player.GetHandle());
}

size_t AnimationSystem::trackedCount() {
  return State().tracked.size();
}

}  // namespace tps
