#pragma once
#include <vector>

namespace tps {

class NavGeometry;
class Scene;

/// Something that adds a scene's static triangles to a navigation build: marked objects today, colliders or
/// mesh renderers once those facilities offer them. Sources register once at start-up and are asked in
/// registration order, so a build sees the same triangles in the same order every time.
class NavGeometrySource {
 public:
  virtual ~NavGeometrySource() = default;
  /// Adds the triangles of `scene`'s active objects, in world space, in scene order.
  virtual void Collect(const Scene& scene, NavGeometry& out) const = 0;

  /// Adds a source for every later build; it must live for the whole program.
  static void Register(const NavGeometrySource& source);
  static const std::vector<const NavGeometrySource*>& All();
};

}  // namespace tps
