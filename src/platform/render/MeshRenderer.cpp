/*
 * Connects the mesh component to the list the renderer draws from and turns its material name into
 * a material. Enabling registers it, and disabling or destroying it takes it out again. The
 * material is kept as a copy until the name or the library's version changes.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/RenderRegistry.h"

namespace tps {

TPS_REFLECT(MeshRenderer, Component) {
  type.Field("mesh", &MeshRenderer::mesh);
  type.Field("size", &MeshRenderer::size);
  type.Field("material", &MeshRenderer::material);
  type.Field("color", &MeshRenderer::color);
  type.Field("castShadows", &MeshRenderer::castShadows);
  type.Operation("SetMaterial", &MeshRenderer::SetMaterial);
  type.Operation("SetColor", &MeshRenderer::SetColor);
}

// Taking it out a second time after OnDisable does nothing, and no dangling pointer stays in the
// registry.
MeshRenderer::~MeshRenderer() {
  RenderRegistry::Remove(this);
}

void MeshRenderer::OnEnable() {
  RenderRegistry::Add(this);
}

void MeshRenderer::OnDisable() {
  RenderRegistry::Remove(this);
}

const Material& MeshRenderer::ResolvedMaterial() const {
  if (cachedVersion_ != MaterialLibrary::Version() || cachedName_ != material) {
    const Material* found = MaterialLibrary::Find(material);
    if (!found && cachedName_ != material)
      Log::Warning(Describe() + ": unknown material \"" + material + "\"; drawn as Default (add it with " +
                   "MaterialLibrary::Define or use a built-in name)");
    // Stored by value, so later growth of the library's table cannot invalidate it.
    cached_ = found ? *found : MaterialLibrary::Get(MaterialLibrary::kDefault);
    cachedName_ = material;
    cachedVersion_ = MaterialLibrary::Version();
  }
  return cached_;
}

}  // namespace tps
