/*
 * Draws the registered meshes, skinned characters, contact shades, sky, particles and screen
 * filters with OpenGL. Create has to succeed first. Render then draws through DrawView into an
 * offscreen target and copies that to the window, while RenderToPixels sends another camera's view
 * through the same DrawView into a second target and reads it back. Both first compare the
 * quality's version with the one they were built for and call ApplyQuality when it moved. Within a
 * view the order is shadow map, solid surfaces, sky, particles, filters, and each step relies on
 * the GL state the one before leaves.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/GameObject.h"
#include "platform/device/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/ScreenFilter.h"
#include "platform/render/Shaders.h"
#include "platform/time/Time.h"

namespace tps {
namespace {

// The sky's grid: cells of about 50 pixels at 1280x720.
constexpr glm::ivec2 kSkyCells{24, 14};

// Drops alpha and does not clamp, so an intensity above 1 gives a colour above 1.
glm::vec3 Rgb(const Color& c, float scale = 1.f) {
  return glm::vec3(c.r, c.g, c.b) * scale;
}

glm::vec4 Lerp(const Color& a, const Color& b, float t) {
  return glm::mix(glm::vec4(a.r, a.g, a.b, a.a), glm::vec4(b.r, b.g, b.b, b.a), t);
}

}  // namespace

Renderer::~Renderer() {
  // No GL context is assumed here, so nothing is deleted in GL; an owner who wants that calls
  // Release(true) while the context is current.
  Release(false);
}

// Builds the programs whose source depends on the quality; Create builds the rest once. The
// switches become #define lines: with fine and surface detail on, the shadowed program gets FINE,
// DETAIL and SHADOWS. The chain stops at the first program that fails.
bool Renderer::BuildPrograms(std::string& error) {
  const std::string litFragment = std::string(shaders::kNoise) + shaders::kLitFragment;
  const std::string skyFragment = std::string(shaders::kNoise) + shaders::kSkyFragment;
  const std::string fine = quality_.fineDetail ? "#define FINE\n" : "";
  const std::string detail = fine + (quality_.surfaceDetail ? "#define DETAIL\n" : "");
  return lit_.Build("lit", shaders::kLitVertex, litFragment, error, detail) &&
         litShadowed_.Build("lit shadowed", shaders::kLitVertex, litFragment, error,
                            detail + "#define SHADOWS\n") &&
         sky_.Build("sky", shaders::kSkyVertex, skyFragment, error,
                    fine + (quality_.skyDetail ? "#define SKY_DETAIL\n" : "")) &&
         // Characters have no detail pattern; without it their pixels skip the pattern's work, which a
         // software rasteriser would do and throw away.
         skinned_.BuildPrograms(shaders::kLitVertex, litFragment, fine, shaders::kShadowVertex,
                                shaders::kShadowFragment, error);
}

// Starts from nothing, so it can be called again, and needs a current context. Any failure
// releases what was already built and leaves `ready_` false, which makes Render and RenderToPixels
// return early.
bool Renderer::Create(std::string& error) {
  Release(true);
  quality_ = RenderQuality::Current();
  qualityVersion_ = RenderQuality::Version();
  if (!BuildPrograms(error) ||
      !shadow_.Build("shadow", shaders::kShadowVertex, shaders::kShadowFragment, error) ||
      !particle_.Build("particle", shaders::kParticleVertex, shaders::kParticleFragment, error) ||
      !filter_.Build("filter", shaders::kFilterVertex, shaders::kFilterFragment, error) ||
      !stretch_.Build("stretch", shaders::kStretchVertex, shaders::kStretchFragment, error) ||
      !contactShades_.Create(error)) {
    Release(true);
    return false;
  }
  // The map is made even with shadows turned off: a size of 0 is clamped to 256.
  if (!shadowMap_.Create(std::clamp(quality_.shadowMapSize, 256, 2048))) {
    error = "the shadow map framebuffer is not complete";
    Release(true);
    return false;
  }
  glGenBuffers(1, &instanceBuffer_);
  glGenBuffers(1, &particleBuffer_);
  glGenVertexArrays(1, &emptyVao_);
  glGenVertexArrays(1, &particleVao_);
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
  // Each sprite is 8 floats (32 bytes): attribute 0 starts at byte 0 and attribute 1 at byte 16.
  // The divisor moves them on once per sprite, not once per corner.
  for (GLuint a = 0; a < 2; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                          reinterpret_cast<const void*>(a * 4 * sizeof(float)));
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
  litShadowed_.Use();
  glUniform1i(litShadowed_.Uniform("uShadowMap"), 0);
  ready_ = true;
  return true;
}

// Without a live context the GL names are only forgotten. Zeroing them and `ready_` lets it run at
// any time, also on a renderer that is half built or already released.
void Renderer::Release(bool contextAlive) {
  lit_.Release(contextAlive);
  litShadowed_.Release(contextAlive);
  shadow_.Release(contextAlive);
  sky_.Release(contextAlive);
  particle_.Release(contextAlive);
  filter_.Release(contextAlive);
  stretch_.Release(contextAlive);
  skinned_.Release(contextAlive);
  contactShades_.Release(contextAlive);
  for (auto& [key, mesh] : meshes_) mesh.Release(contextAlive);
  meshes_.clear();
  shadowMap_.Release(contextAlive);
  shadowCasters_.Clear();
  target_.Release(contextAlive);
  pictureTarget_.Release(contextAlive);
  if (contextAlive) {
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
    if (particleBuffer_) glDeleteBuffers(1, &particleBuffer_);
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
    if (particleVao_) glDeleteVertexArrays(1, &particleVao_);
  }
  instanceBuffer_ = particleBuffer_ = emptyVao_ = particleVao_ = 0;
  ready_ = false;
}

// Builds and uploads a shape the first time its key is asked for and keeps it until Release.
const GlMesh& Renderer::MeshFor(const MeshKey& key) {
  for (const auto& [k, mesh] : meshes_)
    if (k == key) return mesh;
  GlMesh mesh;
  mesh.Upload(MeshData::Make(key.shape, key.Aspect()));
  meshes_.emplace_back(key, std::move(mesh));
  return meshes_.back().second;
}

// The batches point into `instanceBuffer_`, so it must hold this view's instances already. The
// triangles are returned, not added to the stats, so that shadow passes can leave them out; a mesh
// of 12 triangles drawn 30 times counts 360.
int Renderer::DrawBatches(const std::vector<Batch>& batches) {
  int triangles = 0;
  for (const Batch& b : batches) {
    const GlMesh& mesh = MeshFor(b.mesh);
    mesh.DrawInstanced(instanceBuffer_, b.first, b.count);
    triangles += mesh.TriangleCount() * static_cast<int>(b.count);
    ++stats_.drawCalls;
  }
  return triangles;
}

void Renderer::SetRenderScale(float scale) {
  renderScale_ = std::clamp(scale, 0.25f, 1.f);
  // From here on neither the quality nor the device's default changes the scale.
  scaleFixed_ = true;
}

// The default counts only while no scale was fixed and the quality's own is 0: with a `pixelScale`
// of 0.5, a default of 0.75 is stored but 0.5 is used.
void Renderer::SetDefaultRenderScale(float scale) {
  defaultScale_ = std::clamp(scale, 0.25f, 1.f);
  if (!scaleFixed_)
    renderScale_ = quality_.pixelScale > 0 ? std::clamp(quality_.pixelScale, 0.25f, 1.f) : defaultScale_;
}

void Renderer::ApplyQuality() {
  // Kept to see which switches moved and to go back to if the shaders fail.
  const RenderQuality before = quality_;
  quality_ = RenderQuality::Current();
  qualityVersion_ = RenderQuality::Version();
  if (!scaleFixed_)
    renderScale_ = quality_.pixelScale > 0 ? std::clamp(quality_.pixelScale, 0.25f, 1.f) : defaultScale_;
  std::string error;
  // Only these three switches are compiled into shaders; a new scale or shadow size needs no
  // rebuild.
  if ((before.surfaceDetail != quality_.surfaceDetail || before.skyDetail != quality_.skyDetail ||
       before.fineDetail != quality_.fineDetail) &&
      !BuildPrograms(error)) {
    // The same bodies built before with other switches; keep drawing with those rather than stop.
    Log::Error("render: the shaders of the new quality did not build, keeping the old: " + error);
    // The whole old quality returns, its shadow size included, but `qualityVersion_` stays at the
    // new value, so the failed build is not tried again every frame.
    quality_ = before;
    BuildPrograms(error);
  }
  const int size = std::clamp(quality_.shadowMapSize, 256, 2048);
  // A size of 0 keeps the old map, since DrawView skips shadows then; turning them on again at the
  // same size costs nothing here.
  if (quality_.shadowMapSize > 0 && size != shadowMap_.size()) {
    shadowMap_.Release(true);
    shadowMap_.Create(size);
    // The new map holds no drawn casters, so what was remembered about the old one goes.
    shadowCasters_.Clear();
  }
  // A rebuilt program has lost its uniforms, and glUniform reaches only the program in use.
  litShadowed_.Use();
  glUniform1i(litShadowed_.Uniform("uShadowMap"), 0);
}

float Renderer::DefaultRenderScale(std::string_view glRenderer) {
  for (std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"})
    if (glRenderer.find(software) != std::string_view::npos) return kSoftwareRenderScale;
  return 1.f;
}

void Renderer::Render(glm::ivec2 pixelSize) {
  // Cleared before the early return, so a renderer that is not ready shows no old numbers.
  stats_ = {};
  if (!ready_) return;
  if (qualityVersion_ != RenderQuality::Version()) ApplyQuality();
  // The window has no depth buffer (a software rasteriser draws the UI over it faster without one), so the
  // scene is always drawn offscreen; at full scale the copy onto the window is one to one.
  const glm::ivec2 scaled =
      glm::clamp(glm::ivec2(glm::vec2(pixelSize) * renderScale_ + 0.5f), glm::ivec2(1), pixelSize);
  // The 0.5 rounds to the nearest pixel: 1281 at half scale gives 641. The clamp keeps at least
  // one pixel, and no more than the window has.
  target_.Ensure(scaled);
  target_.Bind();
  RenderScene(scaled);
  if (scaled == pixelSize)
    target_.BlitToWindow(pixelSize);
  else
    target_.StretchToWindow(pixelSize, stretch_, emptyVao_);
  // The copy may leave the scaled viewport behind; whatever draws on the window next gets the full
  // one.
  glViewport(0, 0, pixelSize.x, pixelSize.y);
}

void Renderer::RenderScene(glm::ivec2 pixelSize) {
  DrawView(pixelSize, Camera::Main(), true);
}

// Returns false and leaves `rgba` alone when not ready or the size is empty. It has its own
// target, so a picture of another size does not make the window's target be remade, and it leaves
// the screen filters out.
bool Renderer::RenderToPixels(const Camera& camera, glm::ivec2 size, std::vector<unsigned char>& rgba) {
  if (!ready_ || size.x <= 0 || size.y <= 0) return false;
  if (qualityVersion_ != RenderQuality::Version()) ApplyQuality();
  pictureTarget_.Ensure(size);
  pictureTarget_.Bind();
  DrawView(size, &camera, false);
  std::vector<unsigned char> upsideDown(static_cast<size_t>(size.x) * size.y * 4);
  // No padding between rows, which the buffer's size and the row arithmetic below count on.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // GL's rows run bottom up.
  const size_t row = static_cast<size_t>(size.x) * 4;
  rgba.resize(upsideDown.size());
  // With 3 rows, output row 0 comes from GL row 2, row 1 from row 1 and row 2 from row 0.
  for (int y = 0; y < size.y; ++y)
    std::copy_n(upsideDown.begin() + static_cast<std::ptrdiff_t>(row * (size.y - 1 - y)), row,
                rgba.begin() + static_cast<std::ptrdiff_t>(row * y));
  return true;
}

// Draws into whichever framebuffer is bound at the call. A null camera gives black, with the
// filters still on top if asked for.
void Renderer::DrawView(glm::ivec2 pixelSize, const Camera* camera, bool filters) {
  GLint framebuffer = 0;
  // The shadow passes draw elsewhere, so the caller's framebuffer is remembered and bound again
  // after them.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  glViewport(0, 0, pixelSize.x, pixelSize.y);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  // glClear obeys the write masks and the scissor, so one left set would keep parts of the last
  // picture.
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  if (!camera) {
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (filters) DrawFilters();
    return;
  }
  const float aspect = static_cast<float>(pixelSize.x) / static_cast<float>(std::max(pixelSize.y, 1));
  const glm::mat4 viewProj = camera->ProjectionMatrix(aspect) * camera->ViewMatrix();
  const glm::vec3 cameraPos = camera->transform().Position();

  const Light* sun = Light::Sun();
  // Everything below that depends on shadows asks this one flag, so the matrices, passes and lit
  // program agree.
  const bool shadows = sun && sun->shadows && sun->intensity > 0 && quality_.shadowMapSize > 0;
  const glm::vec3 sunDir = sun ? glm::normalize(sun->transform().Forward()) : glm::vec3(0.f, -1.f, 0.f);
  const glm::vec3 sunColor = sun ? Rgb(sun->color, sun->intensity) : glm::vec3(0.f);
  if (shadows) {
    // Half the distance is the radius, and the centre lies 0.8 of it ahead of the camera: a
    // distance of 40 gives a radius of 20, centred 16 ahead. Height is taken out of the direction,
    // and the small offset keeps it from being zero when the camera looks straight down.
    const float radius = std::max(sun->shadowDistance, 1.f) * 0.5f;
    const glm::vec3 forward = camera->transform().Forward();
    shadowMap_.Aim(
        cameraPos + glm::normalize(glm::vec3(forward.x, 0.f, forward.z) + glm::vec3(1e-4f)) * radius * 0.8f,
        sunDir, radius);
  }
  // Needs the light's matrix, so it comes after Aim.
  batches_.Build(RenderRegistry::Renderers(), viewProj, shadows ? &shadowMap_.LightViewProj() : nullptr);
  skinned_.Collect(viewProj, shadows ? &shadowMap_.LightViewProj() : nullptr);
  const auto& instances = batches_.Instances();
  stats_.instances = static_cast<int>(batches_.VisibleCount()) + skinned_.VisibleCount();
  // One upload serves the shadow and the view batches alike, so it comes before both.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)),
               instances.data(), GL_STREAM_DRAW);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Our shapes wind counter-clockwise seen from outside in a left-handed world, which is clockwise on
  // screen.
  glFrontFace(GL_CW);

  if (shadows) {
    for (const auto* list : {&batches_.ShadowBatches(), &batches_.MovingShadowBatches()})
      for (const Batch& b : *list) stats_.shadowInstances += static_cast<int>(b.count);
  }
  // The still casters' layer is kept while the sun, its box and every one of them stand still; the
  // moving casters (skinned characters among them) are drawn over a copy of it each frame they are there.
  const bool stillChanged = shadows && shadowCasters_.Changed(shadowMap_.LightViewProj(), batches_);
  const bool moving = shadows && (!batches_.MovingShadowBatches().empty() || skinned_.HasCasters());
  if (stillChanged || moving) {
    // The shadow map needs depth only. The offset pushes that depth back, more on slopes, so that
    // lit surfaces do not shade themselves.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.f);
    shadow_.Use();
    glUniformMatrix4fv(shadow_.Uniform("uLightViewProj"), 1, GL_FALSE,
                       glm::value_ptr(shadowMap_.LightViewProj()));
    // The still layer goes first, because the moving pass starts from a copy of it.
    if (stillChanged) {
      ++stats_.shadowPasses;
      ++shadowPassesDrawn_;
      shadowMap_.BeginStillPass();
      DrawBatches(batches_.ShadowBatches());
    }
    if (moving) {
      ++movingShadowPassesDrawn_;
      shadowMap_.BeginMovingPass();
      DrawBatches(batches_.MovingShadowBatches());
      stats_.drawCalls += skinned_.DrawShadows(shadowMap_.LightViewProj());
    }
    // The colour mask has to be back on before the clear below, and the framebuffer and viewport
    // must be the caller's again.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(0, 0, pixelSize.x, pixelSize.y);
  }

  // Under the sky: the colour it has well below the horizon, where it leaves the screen to the clear.
  const glm::vec3 clear = camera->drawSky ? Rgb(camera->skyHorizon, 0.85f) : Rgb(camera->clearColor);
  glClearColor(clear.r, clear.g, clear.b, 1.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const GlProgram& lit = shadows ? litShadowed_ : lit_;
  // Uniforms belong to a program, so the skinned one gets the same set below. The call also puts
  // the program in use, so its draws follow directly.
  SetLitUniforms(lit, *camera, viewProj);
  stats_.triangles = DrawBatches(batches_.ViewBatches());
  const GlProgram& skinnedLit = skinned_.LitProgram(shadows);
  SetLitUniforms(skinnedLit, *camera, viewProj);
  stats_.drawCalls += skinned_.Draw(skinnedLit, stats_.triangles);
  stats_.drawCalls +=
      contactShades_.Draw(viewProj, cameraPos, camera->drawSky ? std::max(camera->fogDensity, 0.f) : 0.f);

  // Coming after the solid surfaces, the sky fails the depth test behind them and is not shaded
  // there. It writes no depth, so it hides none of the particles that follow.
  if (camera->drawSky) {
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    sky_.Use();
    const glm::mat4 inverse = glm::inverse(viewProj);
    glUniformMatrix4fv(sky_.Uniform("uInverseViewProj"), 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(sky_.Uniform("uCameraPos"), 1, glm::value_ptr(cameraPos));
    glUniform3fv(sky_.Uniform("uTop"), 1, glm::value_ptr(Rgb(camera->skyTop)));
    glUniform3fv(sky_.Uniform("uHorizon"), 1, glm::value_ptr(Rgb(camera->skyHorizon)));
    glUniform3fv(sky_.Uniform("uSunDir"), 1, glm::value_ptr(sunDir));
    glUniform3fv(sky_.Uniform("uSunColor"), 1, glm::value_ptr(sunColor));
    glUniform2i(sky_.Uniform("uCells"), kSkyCells.x, kSkyCells.y);
    glUniform1f(sky_.Uniform("uCloudCover"), std::clamp(camera->cloudCover, 0.f, 1.f));
    // Wrapped because a float gets coarse as it grows: near 10000 its steps are about a thousandth
    // of a second. A time of 12345.5 is sent as 2345.5.
    glUniform1f(sky_.Uniform("uTime"), static_cast<float>(std::fmod(Time::time(), 10000.0)));
    glBindVertexArray(emptyVao_);
    // Two triangles a cell: 24 x 14 x 6 = 2016 vertices, with no vertex buffer behind them.
    glDrawArrays(GL_TRIANGLES, 0, kSkyCells.x * kSkyCells.y * 6);
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
  }

  // After the sky, which would otherwise be painted over particles, as they leave no depth.
  DrawParticles(*camera, viewProj);
  // The filters cover the whole picture, whatever its depth.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  if (filters) DrawFilters();
  glBindVertexArray(0);
}

// Puts `program` in use and gives it the camera, sun, fog, shadow and point lights of this view.
// Without a sun, its colour is black and two fixed greys serve as ambient light, so the scene
// still shows.
void Renderer::SetLitUniforms(const GlProgram& program, const Camera& camera, const glm::mat4& viewProj) {
  const Light* sun = Light::Sun();
  const glm::vec3 cameraPos = camera.transform().Position();
  const glm::vec3 sunDir = sun ? glm::normalize(sun->transform().Forward()) : glm::vec3(0.f, -1.f, 0.f);
  program.Use();
  glUniformMatrix4fv(program.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
  const glm::mat4 shadowMatrix = shadowMap_.TextureMatrix();
  glUniformMatrix4fv(program.Uniform("uShadowMatrix"), 1, GL_FALSE, glm::value_ptr(shadowMatrix));
  glUniform3fv(program.Uniform("uCameraPos"), 1, glm::value_ptr(cameraPos));
  glUniform3fv(program.Uniform("uSunDir"), 1, glm::value_ptr(sunDir));
  const glm::vec3 sunColor = sun ? Rgb(sun->color, sun->intensity) : glm::vec3(0.f);
  glUniform3fv(program.Uniform("uSunColor"), 1, glm::value_ptr(sunColor));
  const glm::vec3 ambientSky = sun ? Rgb(sun->ambientSky) : glm::vec3(0.5f);
  const glm::vec3 ambientGround = sun ? Rgb(sun->ambientGround) : glm::vec3(0.3f);
  glUniform3fv(program.Uniform("uAmbientSky"), 1, glm::value_ptr(ambientSky));
  glUniform3fv(program.Uniform("uAmbientGround"), 1, glm::value_ptr(ambientGround));
  // The point lights nearest the camera.
  std::vector<const Light*> points;
  for (const Light* l : RenderRegistry::Lights())
    if (l->type == LightType::Point && l->intensity > 0) points.push_back(l);
  // Stable, so lights at the same distance keep the registry's order and do not trade places
  // between frames.
  std::stable_sort(points.begin(), points.end(), [&](const Light* a, const Light* b) {
    return glm::distance(a->transform().Position(), cameraPos) <
           glm::distance(b->transform().Position(), cameraPos);
  });
  // Four is the size of the arrays below: of seven lights, the three farthest are left out.
  points.resize(std::min<size_t>(points.size(), 4));
  glm::vec4 pointPos[4]{}, pointColor[4]{};
  for (size_t i = 0; i < points.size(); ++i) {
    // The range travels in w, with a floor that keeps it above zero.
    pointPos[i] = glm::vec4(points[i]->transform().Position(), std::max(points[i]->range, 0.01f));
    pointColor[i] = glm::vec4(Rgb(points[i]->color, points[i]->intensity), 1.f);
  }
  glUniform4fv(program.Uniform("uPointPos"), 4, glm::value_ptr(pointPos[0]));
  glUniform4fv(program.Uniform("uPointColor"), 4, glm::value_ptr(pointColor[0]));
  glUniform1i(program.Uniform("uPointCount"), static_cast<GLint>(points.size()));
  // Fog belongs to the sky and takes the horizon's colour, so a camera without a sky has none.
  glUniform1f(program.Uniform("uFogDensity"), camera.drawSky ? std::max(camera.fogDensity, 0.f) : 0.f);
  glUniform3fv(program.Uniform("uFogColor"), 1, glm::value_ptr(Rgb(camera.skyHorizon)));
  glUniform1f(program.Uniform("uShadowBias"), shadowMap_.TexelWorldSize() * 1.5f);
  // Stays bound on unit 0 for the draws that follow, the unit `uShadowMap` was set to.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
}

// Gathers the particles of every registered emitter into two groups, covering and additive,
// uploads both in one buffer and draws each with one instanced call.
void Renderer::DrawParticles(const Camera& camera, const glm::mat4& viewProj) {
  const glm::vec3 eye = camera.transform().Position();
  const glm::vec3 forward = camera.transform().Forward();
  struct Sprite {
    float depth;
    float data[8];
  };
  std::vector<Sprite> blended, added;
  for (const ParticleEmitter* e : RenderRegistry::Emitters()) {
    const float life = std::max(e->lifetime, 1e-3f);
    for (const ParticleEmitter::Particle& p : e->Particles()) {
      // Smoke at age 1.25 of 2.5 has t = 0.5, so its size is 1.1 and its alpha 0.275.
      const float t = std::clamp(p.age / life, 0.f, 1.f);
      const glm::vec4 c = Lerp(e->color, e->endColor, t);
      const float size = glm::mix(e->startSize, e->endSize, t);
      // Depth is measured along the view direction, not as the distance to the eye.
      Sprite s{glm::dot(p.position - eye, forward),
               {p.position.x, p.position.y, p.position.z, size, c.r, c.g, c.b, c.a}};
      (e->additive ? added : blended).push_back(s);
    }
  }
  stats_.particles = static_cast<int>(blended.size() + added.size());
  if (stats_.particles == 0) return;
  // Covering sprites have to be drawn from far to near, across all emitters together. Adding light
  // gives the same sum in any order, so the other group is not sorted.
  std::sort(blended.begin(), blended.end(),
            [](const Sprite& a, const Sprite& b) { return a.depth > b.depth; });
  particleData_.clear();
  for (const auto* list : {&blended, &added})
    for (const Sprite& s : *list) particleData_.insert(particleData_.end(), s.data, s.data + 8);
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleData_.size() * sizeof(float)),
               particleData_.data(), GL_STREAM_DRAW);
  particle_.Use();
  glUniformMatrix4fv(particle_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
  const glm::vec3 right = camera.transform().Right(), up = camera.transform().Up();
  glUniform3fv(particle_.Uniform("uRight"), 1, glm::value_ptr(right));
  glUniform3fv(particle_.Uniform("uUp"), 1, glm::value_ptr(up));
  glBindVertexArray(particleVao_);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  if (!blended.empty()) {
    // The source colour is added as it is, so this blend counts on a colour already multiplied by
    // its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Set again for each view, because the additive draw leaves the vertex array pointing at its
    // own part of the buffer.
    for (GLuint a = 0; a < 2; ++a)
      glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                            reinterpret_cast<const void*>(a * 4 * sizeof(float)));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(blended.size()));
    ++stats_.drawCalls;
  }
  if (!added.empty()) {
    glBlendFunc(GL_ONE, GL_ONE);
    // The additive sprites lie after the covering ones: behind 100 of those they start at byte
    // 3200, and attribute 1 at 3216.
    const uintptr_t base = blended.size() * 8 * sizeof(float);
    for (GLuint a = 0; a < 2; ++a)
      glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                            reinterpret_cast<const void*>(base + a * 4 * sizeof(float)));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(added.size()));
    ++stats_.drawCalls;
  }
  // Depth writes must be on again, or the next depth clear would do nothing.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
}

// Lays each visible filter over the picture in the registry's order, so later ones tint earlier
// ones.
void Renderer::DrawFilters() {
  const auto& filters = RenderRegistry::Filters();
  bool any = false;
  for (const ScreenFilter* f : filters) {
    // The two strengths multiply: an amount of 0.5 with an alpha of 0.8 covers 0.4. At zero the
    // filter is skipped.
    const float amount = std::clamp(f->amount, 0.f, 1.f) * std::clamp(f->color.a, 0.f, 1.f);
    if (amount <= 0) continue;
    // State is set at the first visible filter, so a frame without one changes nothing.
    if (!any) {
      filter_.Use();
      glBindVertexArray(emptyVao_);
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      any = true;
    }
    glUniform4f(filter_.Uniform("uColor"), f->color.r, f->color.g, f->color.b, amount);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
  }
  if (any) glDisable(GL_BLEND);
}

}  // namespace tps
