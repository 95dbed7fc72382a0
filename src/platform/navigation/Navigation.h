#pragma once
#include <vector>

namespace tps {

class NavMeshAgent;
class NavMeshSurface;
class World;

/// The navigation frame: the "navigation" system (after Update) builds surfaces that wait for their
/// mesh, then moves every agent by the frame's scaled time and writes it back to its transform.
/// Surfaces and agents belong to the world that was current when they were enabled, and are visited in
/// the order they were enabled, so runs repeat exactly.
class Navigation {
 public:
  /// Runs the system on the current world (again: replaces it).
  static void Start();
  /// Takes the system off the world it runs on.
  static void Stop();
  /// One navigation frame of `deltaTime` scaled seconds for the surfaces and agents of `world`.
  static void Update(World& world, float deltaTime);

  /// The crowds move at most every `seconds` of scaled time (0, the default: every frame); in the frames
  /// between, agents coast on at their velocity. Steering half as often costs half as much.
  static void SetCrowdStep(float seconds);
  static float crowdStep();
  /// The step the app's navigation facility sets for game scenes: 30 Hz (`TPS_CROWD_HZ` picks
  /// another rate, 60 or more steers every frame).
  static constexpr float kGameCrowdStep = 1.f / 30.f;

  /// The enabled surfaces and agents of `world`, in the order they were enabled.
  static std::vector<NavMeshSurface*> Surfaces(const World* world);
  static std::vector<NavMeshAgent*> Agents(const World* world);
  /// Every enabled agent, of any world.
  static std::vector<NavMeshAgent*> AllAgents();
  // Surfaces and agents join while enabled.
  static void Add(NavMeshSurface& surface);
  static void Remove(NavMeshSurface& surface);
  static void Add(NavMeshAgent& agent);
  static void Remove(NavMeshAgent& agent);
};

}  // namespace tps
