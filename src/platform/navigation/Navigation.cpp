/*
 * Keeps process-wide lists of surfaces and agents, each tagged with the world current when it
 * joined, and drives one world's members per update. Update first gives surfaces a chance to
 * build, then either lets agents coast or runs a full step through agents and crowds. Start ties
 * this to the current world and Stop unties it, while the lists outlast both.
 */
#include "platform/navigation/Navigation.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/navigation/NavCrowd.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/time/Time.h"

namespace tps {
namespace {

constexpr const char* kSystemName = "navigation";

template <class T>
struct Member {
  T* item;
  const World* world;
};

struct NavigationState {
  std::vector<Member<NavMeshSurface>> surfaces;
  std::vector<Member<NavMeshAgent>> agents;
  World* world = nullptr;
  float crowdStep = 0.f;
  float owed = 0.f;
};

NavigationState& State() {
  static NavigationState state;
  return state;
}

// Joining twice keeps the first entry, with its place in the order and its world.
template <class T>
void Join(std::vector<Member<T>>& list, T& item) {
  auto it = std::find_if(list.begin(), list.end(), [&](const Member<T>& m) { return m.item == &item; });
  if (it == list.end()) list.push_back(Member<T>{&item, World::CurrentOrNull()});
}

// Removing an item that is not listed does nothing; NavMeshSurface needs this, since both
// OnDisable and its destructor remove it.
template <class T>
void Leave(std::vector<Member<T>>& list, T& item) {
  std::erase_if(list, [&](const Member<T>& m) { return m.item == &item; });
}

template <class T>
std::vector<T*> Of(const std::vector<Member<T>>& list, const World* world) {
  std::vector<T*> items;
  for (const Member<T>& m : list)
    if (m.world == world) items.push_back(m.item);
  return items;
}

/// The next member of `world` in `list` from `cursor` on (moving the cursor past it); null at the end.
template <class T>
T* Nth(const std::vector<Member<T>>& list, const World* world, size_t& cursor) {
  while (cursor < list.size() && list[cursor].world != world) ++cursor;
  // The list's size is read anew on each call, so members that join during a pass are reached in
  // that same pass.
  return cursor < list.size() ? list[cursor++].item : nullptr;
}

}  // namespace

void Navigation::Start() {
  Stop();
  World& world = World::Current();
  State().world = &world;
  State().owed = 0.f;
  world.AddSystem(World::Phase::AfterUpdate, kSystemName, [&world] { Update(world, Time::deltaTime()); });
}

void Navigation::Stop() {
  NavigationState& state = State();
  // The world may be gone already; only the current one is touched.
  if (state.world && state.world == World::CurrentOrNull()) state.world->RemoveSystem(kSystemName);
  state.world = nullptr;
}

void Navigation::Update(World& world, float deltaTime) {
  NavigationState& state = State();
  // By position over the live lists: an entry that leaves on the way is never visited after it is gone.
  size_t cursor = 0;
  while (NavMeshSurface* surface = Nth(state.surfaces, &world, cursor)) surface->EnsureBuilt();
  if (state.crowdStep > 0.f) {
    state.owed += deltaTime;
    // With a step of 0.033 and frames of 0.02, the first frame coasts with 0.02 owed and the
    // second steps by the full 0.04, carrying nothing over. The small tolerance keeps rounding
    // from putting off a step that is due, as when two frames of 1/60 fill 1/30.
    if (state.owed + 1e-6f < state.crowdStep) {
      cursor = 0;
      while (NavMeshAgent* agent = Nth(state.agents, &world, cursor)) agent->Coast(deltaTime);
      return;
    }
    deltaTime = state.owed;
    state.owed = 0.f;
  }
  // These are three separate passes: the world's agents all prepare before a crowd moves, and its
  // crowds have all moved before AfterCrowdStep runs on the first agent.
  cursor = 0;
  while (NavMeshAgent* agent = Nth(state.agents, &world, cursor)) agent->BeforeCrowdStep();
  cursor = 0;
  while (NavMeshSurface* surface = Nth(state.surfaces, &world, cursor))
    if (NavCrowd* crowd = surface->crowd()) crowd->Update(deltaTime);
  cursor = 0;
  while (NavMeshAgent* agent = Nth(state.agents, &world, cursor)) agent->AfterCrowdStep(deltaTime);
}

void Navigation::SetCrowdStep(float seconds) {
  // Negative and NaN inputs fail the comparison and become 0, which steers every frame.
  State().crowdStep = seconds > 0.f ? seconds : 0.f;
  State().owed = 0.f;
}

float Navigation::crowdStep() {
  return State().crowdStep;
}

std::vector<NavMeshSurface*> Navigation::Surfaces(const World* world) {
  return Of(State().surfaces, world);
}
std::vector<NavMeshAgent*> Navigation::Agents(const World* world) {
  return Of(State().agents, world);
}

std::vector<NavMeshAgent*> Navigation::AllAgents() {
  std::vector<NavMeshAgent*> items;
  for (const Member<NavMeshAgent>& m : State().agents) items.push_back(m.item);
  return items;
}

void Navigation::Add(NavMeshSurface& surface) {
  Join(State().surfaces, surface);
}
void Navigation::Remove(NavMeshSurface& surface) {
  Leave(State().surfaces, surface);
}
void Navigation::Add(NavMeshAgent& agent) {
  Join(State().agents, agent);
}
void Navigation::Remove(NavMeshAgent& agent) {
  Leave(State().agents, agent);
}

}  // namespace tps
