#pragma once
#include <vector>

namespace tps {

class Camera;
class ContactShade;
class Light;
class MeshRenderer;
class ParticleEmitter;
class ScreenFilter;
class SkinnedMeshRenderer;

/// The live (active and enabled) render components, in the order they came alive. Components add
/// themselves when enabled and leave when disabled or destroyed, so the renderer never walks the scene.
class RenderRegistry {
 public:
  static void Add(MeshRenderer* renderer);
  static void Add(Camera* camera);
  static void Add(Light* light);
  static void Add(ParticleEmitter* emitter);
  static void Add(ScreenFilter* filter);
  static void Add(SkinnedMeshRenderer* renderer);
  static void Add(ContactShade* shade);
  static void Remove(MeshRenderer* renderer);
  static void Remove(Camera* camera);
  static void Remove(Light* light);
  static void Remove(ParticleEmitter* emitter);
  static void Remove(ScreenFilter* filter);
  static void Remove(SkinnedMeshRenderer* renderer);
  static void Remove(ContactShade* shade);

  static const std::vector<MeshRenderer*>& Renderers();
  static const std::vector<Camera*>& Cameras();
  static const std::vector<Light*>& Lights();
  static const std::vector<ParticleEmitter*>& Emitters();
  static const std::vector<ScreenFilter*>& Filters();
  static const std::vector<SkinnedMeshRenderer*>& SkinnedRenderers();
  static const std::vector<ContactShade*>& ContactShades();
};

}  // namespace tps
