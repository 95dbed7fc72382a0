/*
 * Turns the live renderers into per-mesh instance runs for one frame. Each renderer gets a model
 * matrix and a bounding sphere, is tested against the view and sun volumes, and its instance data
 * goes into a group for its mesh key. The groups are then flattened into one shared array, with
 * batches recording the ranges. The groups and the motion history outlive a frame, so building
 * changes state that the next build reads.
 */
#include "platform/render/SceneBatches.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace tps {
namespace {

// Six planes of a clip volume, as (normal, distance) with the inside positive.
void ClipPlanes(const glm::mat4& m, glm::vec4 planes[6]) {
  // glm indexes by column first, so each row is gathered across the four columns.
  const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  planes[0] = row3 + row0;
  planes[1] = row3 - row0;
  planes[2] = row3 + row1;
  planes[3] = row3 - row1;
  planes[4] = row3 + row2;
  planes[5] = row3 - row2;
  // Unit normals make the plane distances world lengths, which the radius test relies on.
  for (int i = 0; i < 6; ++i) planes[i] /= glm::length(glm::vec3(planes[i]));
}

// Conservative: a sphere near a corner can pass while lying wholly outside, but one that touches
// the volume is not rejected.
bool Inside(const glm::vec4 planes[6], const glm::vec3& centre, float radius) {
  for (int i = 0; i < 6; ++i)
    if (glm::dot(glm::vec3(planes[i]), centre) + planes[i].w < -radius) return false;
  return true;
}

}  // namespace

MeshKey SceneBatches::KeyOf(const MeshRenderer& renderer) {
  MeshKey key{renderer.mesh, 0};
  if (renderer.mesh == MeshShape::Capsule && renderer.size.x > 0) {
    // Rounding lets similar capsules share a mesh: size 1 by 1.8 gives 0.8 * 8 = 6.4, so step 6
    // and a drawn aspect of 1.75.
    const float aspect = std::clamp(renderer.size.y / renderer.size.x, 1.f, 8.f);
    key.aspectStep = static_cast<int>(std::lround((aspect - 1.f) * MeshKey::kAspectSteps));
  }
  return key;
}

glm::mat4 SceneBatches::ModelOf(const MeshRenderer& renderer) {
  glm::vec3 scale = renderer.size;
  // The capsule's mesh already carries its height through the aspect, so scaling y by size.y would
  // stretch it twice.
  if (renderer.mesh == MeshShape::Capsule) scale = {renderer.size.x, renderer.size.x, renderer.size.z};
  if (renderer.mesh == MeshShape::Plane) scale.y = 1.f;
  return glm::scale(renderer.gameObject().transform.LocalToWorld(), scale);
}

bool SceneBatches::SphereInside(const glm::mat4& viewProj, const glm::vec3& centre, float radius) {
  glm::vec4 planes[6];
  ClipPlanes(viewProj, planes);
  return Inside(planes, centre, radius);
}

// The returned reference holds only until the next call that adds a group to the same vector.
SceneBatches::Group& SceneBatches::GroupFor(std::vector<Group>& groups, const MeshKey& key) {
  for (Group& g : groups)
    if (g.key == key) return g;
  groups.push_back(Group{key, {}, {}});
  return groups.back();
}

void SceneBatches::Append(std::vector<Group>& groups, std::vector<Batch>& batches, bool nearestFirst) {
  std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
    return (a.key.shape == MeshShape::Plane) < (b.key.shape == MeshShape::Plane);
  });
  for (Group& g : groups) {
    if (g.items.empty()) continue;
    // Must come before the copy below, because the array's current size is this batch's first
    // index.
    batches.push_back(
        Batch{g.key, static_cast<uint32_t>(instances_.size()), static_cast<uint32_t>(g.items.size())});
    if (nearestFirst) {
      std::sort(g.order.begin(), g.order.end());
      for (const auto& [distance, item] : g.order) instances_.push_back(g.items[item]);
    } else {
      instances_.insert(instances_.end(), g.items.begin(), g.items.end());
    }
    // Emptied groups stay in the list so their storage is reused next frame; the check above skips
    // those left unused.
    g.items.clear();
    g.order.clear();
  }
}

// A caster first seen at frame 1 has count 0 and reaches 10 at frame 11 if its matrix stays
// exactly equal; any change restarts it at 0.
bool SceneBatches::StandsStill(const MeshRenderer* renderer, const glm::mat4& model) {
  Motion motion{model, 0};
  if (const auto it = motion_.find(renderer); it != motion_.end() && it->second.model == model)
    motion.stillFrames = std::min(it->second.stillFrames + 1, kStillFrames);
  nextMotion_[renderer] = motion;
  return motion.stillFrames >= kStillFrames;
}

void SceneBatches::Build(const std::vector<MeshRenderer*>& renderers, const glm::mat4& viewProj,
                         const glm::mat4* shadowViewProj) {
  instances_.clear();
  view_.clear();
  shadow_.clear();
  movingShadow_.clear();
  nextMotion_.clear();
  visible_ = 0;
  glm::vec4 viewPlanes[6], shadowPlanes[6];
  ClipPlanes(viewProj, viewPlanes);
  // Without a shadow matrix these planes stay unset, and the null check in the caster test below
  // keeps them from being read.
  if (shadowViewProj) ClipPlanes(*shadowViewProj, shadowPlanes);
  for (const MeshRenderer* r : renderers) {
    const glm::mat4 model = ModelOf(*r);
    const glm::vec3 centre(model[3]);
    // The unit shapes fit a sphere of radius sqrt(3)/2 (capsules are taller by their aspect).
    const MeshKey key = KeyOf(*r);
    const float longest = std::sqrt(std::max({glm::dot(glm::vec3(model[0]), glm::vec3(model[0])),
                                              glm::dot(glm::vec3(model[1]), glm::vec3(model[1])),
                                              glm::dot(glm::vec3(model[2]), glm::vec3(model[2]))}));
    // A capsule of size 1 by 2 by 1 has longest axis 1 and aspect 2, giving radius 1.74.
    const float radius = 0.87f * longest * (key.shape == MeshShape::Capsule ? key.Aspect() : 1.f);
    const bool inView = Inside(viewPlanes, centre, radius);
    // A plane is a floor seen from above: it has nothing beneath it to shade, so it stays out of the map.
    const bool casts = shadowViewProj && r->castShadows && key.shape != MeshShape::Plane &&
                       Inside(shadowPlanes, centre, radius);
    // A caster outside the view is kept, since its shadow may still fall inside it.
    if (!inView && !casts) continue;
    const Material& material = r->ResolvedMaterial();
    const InstanceData data{model,
                            glm::vec4(material.color.r * r->color.r, material.color.g * r->color.g,
                                      material.color.b * r->color.b, material.color.a * r->color.a),
                            glm::vec4(material.roughness, material.emissive,
                                      static_cast<float>(material.detail), material.detailSize)};
    if (inView) {
      Group& group = GroupFor(viewGroups_, key);
      // The clip w of a perspective view is the distance along the view axis.
      const float distance =
          viewProj[0][3] * centre.x + viewProj[1][3] * centre.y + viewProj[2][3] * centre.z + viewProj[3][3];
      // The index is taken before the push, so it names the item about to be added.
      group.order.emplace_back(distance, static_cast<uint32_t>(group.items.size()));
      group.items.push_back(data);
      ++visible_;
    }
    if (casts)
      GroupFor(StandsStill(r, model) ? shadowGroups_ : movingShadowGroups_, key).items.push_back(data);
  }
  // Renderers gone from the box (or from the scene) are forgotten.
  motion_.swap(nextMotion_);
  // All three lists share one array, so with 5 visible instances the still casters start at index
  // 5 and the moving ones follow.
  Append(viewGroups_, view_, true);
  Append(shadowGroups_, shadow_, false);
  Append(movingShadowGroups_, movingShadow_, false);
}

}  // namespace tps
