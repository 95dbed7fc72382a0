#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/MeshShape.h"

namespace tps {

/// Draws a procedural shape at its object's transform. The shape fills `size` (see MeshShape); the
/// colour drawn is the material's colour times `color`, so white keeps the material as it is.
class MeshRenderer : public Component {
  TPS_TYPE(MeshRenderer)
 public:
  MeshShape mesh = MeshShape::Box;
  glm::vec3 size{1.f};
  /// A name in the MaterialLibrary; an unknown name draws as "Default" (with one warning).
  std::string material = "Default";
  Color color;
  bool castShadows = true;

  ~MeshRenderer() override;
  void OnEnable() override;
  void OnDisable() override;

  /// The material this renderer draws with now (the library's entry, or Default).
  const Material& ResolvedMaterial() const;
  /// Swaps the material by name (the same as writing `material`).
  void SetMaterial(std::string name) { material = std::move(name); }
  void SetColor(Color tint) { color = tint; }

 private:
  mutable std::string cachedName_;
  mutable unsigned cachedVersion_ = 0;
  mutable Material cached_;
};

}  // namespace tps
