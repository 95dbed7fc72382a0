#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/ContactShadeDrawer.h"
#include "platform/render/GlMesh.h"
#include "platform/render/GlProgram.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SceneBatches.h"
#include "platform/render/ShadowCasterSnapshot.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/SkinnedDrawer.h"

namespace tps {

class Camera;

/// What the last frame drew.
struct RenderStats {
  int drawCalls = 0;
  int instances = 0;
  int shadowInstances = 0;
  int particles = 0;
  int triangles = 0;     // of the lit meshes in the view, instances counted
  int shadowPasses = 0;  // still casters drawn: 0 when the map of an earlier frame was still right
};

/// Draws the live render components from the main camera with forward shading: the sun's shadow map,
/// the lit, instanced meshes, the sky, particles and the screen filters. Every GL object it holds is made
/// in Create and can be dropped in Release, so a lost context is survived by Release(false) + Create.
class Renderer {
 public:
  Renderer() = default;
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Needs a current GL context. False with the reason when a shader does not build.
  bool Create(std::string& error);
  /// Drops every GL object; deletes them only when `contextAlive`.
  void Release(bool contextAlive);
  bool IsReady() const { return ready_; }
  /// Draws a frame into the current framebuffer of `pixelSize` pixels.
  void Render(glm::ivec2 pixelSize);
  void RenderScene(glm::ivec2 pixelSize);
  /// Draws the scene from `camera` (enabled or not) into an offscreen square of `size` pixels, without
  /// the screen filters, and reads it back: `rgba` gets size x size pixels, top row first. Leaves the
  /// window's framebuffer bound. False when the renderer is not ready.
  bool RenderToPixels(const Camera& camera, glm::ivec2 size, std::vector<unsigned char>& rgba);
  const RenderStats& Stats() const { return stats_; }
  /// Frames whose shadow map's still casters were drawn, since the renderer was made.
  int ShadowPassesDrawn() const { return shadowPassesDrawn_; }
  /// Frames that drew moving casters over a copy of the still ones.
  int MovingShadowPassesDrawn() const { return movingShadowPassesDrawn_; }
  /// Draws the scene at this fraction of the window's pixels (0.25..1) and stretches it to fit; the UI
  /// stays sharp. 1 draws straight into the window.
  void SetRenderScale(float scale);
  /// The device's own scale, used while the quality asks for none (`RenderQuality::pixelScale` 0).
  void SetDefaultRenderScale(float scale);
  float RenderScale() const { return renderScale_; }
  /// The scale a GL renderer (its GL_RENDERER string) starts at: reduced on software rasterisers, whose
  /// pixel work is the frame, full elsewhere.
  static float DefaultRenderScale(std::string_view glRenderer);
  static constexpr float kSoftwareRenderScale = 0.6f;

  static constexpr int kShadowMapSize = 1024;
  /// The quality in use (`RenderQuality::Current` as of the last frame).
  const RenderQuality& Quality() const { return quality_; }

 private:
  bool BuildPrograms(std::string& error);
  /// One view into the bound framebuffer; the main view also gets the screen filters.
  void DrawView(glm::ivec2 pixelSize, const Camera* camera, bool filters);
  /// Takes a changed `RenderQuality::Current`: programs, shadow map and scale.
  void ApplyQuality();
  const GlMesh& MeshFor(const MeshKey& key);
  /// Draws the batches; returns the triangles drawn.
  int DrawBatches(const std::vector<Batch>& batches);
  void DrawParticles(const Camera& camera, const glm::mat4& viewProj);
  void DrawFilters();
  void SetLitUniforms(const GlProgram& program, const Camera& camera, const glm::mat4& viewProj);

  bool ready_ = false;
  GlProgram lit_, litShadowed_, shadow_, sky_, particle_, filter_, stretch_;
  std::vector<std::pair<MeshKey, GlMesh>> meshes_;
  GLuint instanceBuffer_ = 0, particleBuffer_ = 0, particleVao_ = 0, emptyVao_ = 0;
  ShadowMap shadowMap_;
  ShadowCasterSnapshot shadowCasters_;
  RenderTarget target_;
  RenderTarget pictureTarget_;  // RenderToPixels
  float renderScale_ = 1.f;
  float defaultScale_ = 1.f;
  bool scaleFixed_ = false;  // SetRenderScale (TPS_RENDER_SCALE) outranks the quality's scale
  RenderQuality quality_;
  unsigned qualityVersion_ = 0;
  SceneBatches batches_;
  SkinnedDrawer skinned_;
  ContactShadeDrawer contactShades_;
  RenderStats stats_;
  int shadowPassesDrawn_ = 0, movingShadowPassesDrawn_ = 0;
  std::vector<float> particleData_;
};

}  // namespace tps
