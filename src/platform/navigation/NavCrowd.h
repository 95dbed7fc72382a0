#pragma once
#include <cstdint>

#include <DetourCrowd.h>
#include <glm/vec3.hpp>

namespace tps {

class NavMeshData;

/// The agents walking on one navigation mesh, steered together by DetourCrowd so they avoid each other.
class NavCrowd {
 public:
  static constexpr int kMaxAgents = 128;
  /// A long frame is walked in steps of at most this many seconds, up to kMaxSteps of them.
  static constexpr float kMaxStep = 0.1f;
  static constexpr int kMaxSteps = 8;

  /// A crowd on `data`, which must outlive it; `maxAgentRadius` sizes its neighbour grid.
  NavCrowd(NavMeshData& data, float maxAgentRadius);
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  /// False when Detour could not make the crowd (no memory).
  bool ok() const { return ok_; }
  dtCrowd& crowd() { return *crowd_; }
  NavMeshData& data() { return data_; }
  /// Adds an agent at `position`, a point on the mesh; its slot, or -1 when the crowd is full.
  int Add(const glm::vec3& position, const dtCrowdAgentParams& params);
  void Remove(int slot);
  /// Moves every agent on by `deltaTime` seconds; nothing happens for no time.
  void Update(float deltaTime);
  /// Counts updates, so agents know when what they worked out from the crowd is stale.
  uint64_t updates() const { return updates_; }

 private:
  NavMeshData& data_;
  dtCrowd* crowd_ = nullptr;
  bool ok_ = false;
  uint64_t updates_ = 0;
};

}  // namespace tps
