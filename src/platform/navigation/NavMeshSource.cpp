/*
 * Feeds scene objects marked as static level geometry into the navigation build. A collector
 * registered during static initialization walks a scene's roots and has each enabled source append
 * its triangles, in world space and tagged with an area byte. Sources with unusable numbers or an
 * unknown shape are left out with a warning, so one bad object doesn't stop the rest.
 */
#include "platform/navigation/NavMeshSource.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/device/Log.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavGeometrySource.h"
#include "platform/reflect/Reflect.h"

namespace tps {
namespace {

bool Finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// The navigation-static objects of a scene, in scene order.
class NavMeshSourceCollector : public NavGeometrySource {
 public:
  void Collect(const Scene& scene, NavGeometry& out) const override {
    for (const auto& root : scene.roots())
      for (NavMeshSource* source : root->GetComponentsInChildren<NavMeshSource>(false))
        if (source->enabled()) source->AppendTo(out);
  }
};

const NavMeshSourceCollector collector;
// The comma expression exists to run Register before main. It must stay below the collector, since
// objects in one source file are initialized in the order they are defined.
const bool registered = (NavGeometrySource::Register(collector), true);

}  // namespace

TPS_REFLECT(NavMeshSource, Component) {
  type.Field("shape", &NavMeshSource::shape);
  type.Field("center", &NavMeshSource::center);
  type.Field("size", &NavMeshSource::size);
  type.Field("radius", &NavMeshSource::radius);
  type.Field("segments", &NavMeshSource::segments);
  type.Field("triangles", &NavMeshSource::triangles);
  type.Field("walkable", &NavMeshSource::walkable);
  type.Field("area", &NavMeshSource::area);
}

// One flag serves all messages: after an area warning, a later warning about the shape of the same
// source is not logged.
void NavMeshSource::WarnOnce(const std::string& what) const {
  if (warned_) return;
  warned_ = true;
  Log::Warning("navigation: " + Describe() + ": " + what);
}

void NavMeshSource::AppendTo(NavGeometry& out) const {
  (void)registered;
  unsigned char areaByte = walkable ? NavGeometry::WalkableArea(area) : NavGeometry::kBlocked;
  if (walkable && (area < 0 || area > NavGeometry::kMaxArea))
    WarnOnce("area " + std::to_string(area) + " is outside 0.." + std::to_string(NavGeometry::kMaxArea) +
             "; using the nearest (set area within that range)");
  // All three are tested whatever the shape is, so a NaN radius leaves out a box too.
  if (!Finite(center) || !Finite(size) || !std::isfinite(radius)) {
    WarnOnce("center, size or radius is not a number; the source is left out of the navigation mesh");
    return;
  }
  const glm::mat4 toWorld = transform().LocalToWorld();
  // Columns 0 to 2 hold rotation and scale, column 3 the position; a bad value in any would spread
  // to every vertex.
  for (int column = 0; column < 4; ++column) {
    if (!Finite(glm::vec3(toWorld[column])) || !std::isfinite(toWorld[column][3])) {
      WarnOnce(
          "its position, rotation or scale is not a number; the source is left out of the navigation mesh");
      return;
    }
  }
  if (shape == "box") {
    out.AddBox(toWorld, center, size, areaByte);
  } else if (shape == "plane") {
    out.AddPlane(toWorld, center, size, areaByte);
  } else if (shape == "ramp") {
    out.AddRamp(toWorld, center, size, areaByte);
  } else if (shape == "cylinder") {
    out.AddCylinder(toWorld, center, radius, size.y, segments, areaByte);
  } else if (shape == "mesh") {
    if (triangles.size() % 3 != 0)
      WarnOnce("triangles has " + std::to_string(triangles.size()) +
               " points, not a multiple of three; the last " + std::to_string(triangles.size() % 3) +
               " are ignored (give three points for each triangle)");
    // Adding to i rather than subtracting from the unsigned size keeps an empty list from wrapping
    // around. Eight points give two triangles, and the last two points are dropped.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      // Drops just this triangle, without a warning; the others are still added.
      if (!Finite(triangles[i]) || !Finite(triangles[i + 1]) || !Finite(triangles[i + 2])) continue;
      glm::vec3 a = glm::vec3(toWorld * glm::vec4(triangles[i], 1.f));
      glm::vec3 b = glm::vec3(toWorld * glm::vec4(triangles[i + 1], 1.f));
      glm::vec3 c = glm::vec3(toWorld * glm::vec4(triangles[i + 2], 1.f));
      out.AddTriangle(a, b, c, areaByte);
    }
  } else {
    WarnOnce("unknown shape \"" + shape +
             "\"; the source is left out of the navigation mesh (use box, plane, ramp, cylinder or mesh)");
  }
}

}  // namespace tps
