#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/render/MeshShape.h"

namespace tps {

class MeshRenderer;

/// Which unit mesh draws a renderer: the shape, and for capsules the height over diameter in steps.
struct MeshKey {
  MeshShape shape = MeshShape::Box;
  int aspectStep = 0;
  friend bool operator==(const MeshKey&, const MeshKey&) = default;
  /// The capsule aspect this key stands for.
  float Aspect() const { return 1.f + static_cast<float>(aspectStep) / kAspectSteps; }
  static constexpr float kAspectSteps = 8.f;
};

/// What the GPU needs of one drawn renderer.
struct InstanceData {
  glm::mat4 model;
  glm::vec4 color;
  glm::vec4 surface;  // roughness, emissive, detail pattern, detail size
};

/// A run of instances of one mesh.
struct Batch {
  MeshKey mesh;
  uint32_t first = 0;
  uint32_t count = 0;
};

/// The frame's draw lists, made on the CPU: every live renderer inside the view is grouped by mesh (and
/// every shadow caster inside the sun's box), in one instance array for one upload. Each group is drawn
/// nearest first and floors (planes) go last, so hidden pixels fail the depth test before they are shaded.
/// Shadow casters come in two lists: those whose model matrix has stayed the same for `kStillFrames`
/// frames, and the moving rest, so the shadow map keeps the still ones between frames.
class SceneBatches {
 public:
  /// `shadowViewProj` null: no shadow list.
  void Build(const std::vector<MeshRenderer*>& renderers, const glm::mat4& viewProj,
             const glm::mat4* shadowViewProj);

  const std::vector<InstanceData>& Instances() const { return instances_; }
  const std::vector<Batch>& ViewBatches() const { return view_; }
  /// The shadow casters that stood still for the last `kStillFrames` frames.
  const std::vector<Batch>& ShadowBatches() const { return shadow_; }
  /// The shadow casters that moved lately (or came alive).
  const std::vector<Batch>& MovingShadowBatches() const { return movingShadow_; }
  static constexpr int kStillFrames = 10;
  /// Renderers that were in view.
  uint32_t VisibleCount() const { return visible_; }

  /// The key and the model matrix (object transform times the shape's scale) a renderer draws with.
  static MeshKey KeyOf(const MeshRenderer& renderer);
  static glm::mat4 ModelOf(const MeshRenderer& renderer);
  /// True when a sphere (centre, radius) is at least partly inside the clip volume of `viewProj`.
  static bool SphereInside(const glm::mat4& viewProj, const glm::vec3& centre, float radius);

 private:
  struct Group {
    MeshKey key;
    std::vector<InstanceData> items;
    std::vector<std::pair<float, uint32_t>> order;  // distance, item
  };
  static Group& GroupFor(std::vector<Group>& groups, const MeshKey& key);
  void Append(std::vector<Group>& groups, std::vector<Batch>& batches, bool nearestFirst);

  struct Motion {
    glm::mat4 model;
    int stillFrames = 0;
  };
  /// True when the renderer's model has been the same for kStillFrames frames; remembers this one.
  bool StandsStill(const MeshRenderer* renderer, const glm::mat4& model);

  std::vector<Group> viewGroups_, shadowGroups_, movingShadowGroups_;
  std::vector<InstanceData> instances_;
  std::vector<Batch> view_, shadow_, movingShadow_;
  std::unordered_map<const MeshRenderer*, Motion> motion_, nextMotion_;
  uint32_t visible_ = 0;
};

}  // namespace tps
