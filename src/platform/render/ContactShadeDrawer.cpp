/*
 * Draws the contact shades in view with one instanced call that darkens the ground already in the
 * frame. Create builds the shader and a fixed unit ring once; each Draw then gathers eight floats
 * per visible object, uploads them and lets the vertex shader size, turn and place the ring.
 * Create must succeed before Draw, and the ground must be drawn first, because the pass multiplies
 * what is there. The GL context has to be current for both.
 */
#include "platform/render/ContactShadeDrawer.h"

#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/ContactShade.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/SceneBatches.h"

namespace tps {
namespace {

// A vertex of the ring: where it sits on the footprint (each of x and z in -0.5..0.5 of the size), how
// far out past it (in units of the reach) and how far along the fade it is (0 at the footprint, 1 out).
struct RingVertex {
  // Create gives the GL these fields as byte offsets 0, 8 and 16, so a change in order or size has
  // to be repeated there.
  float corner[2];
  float offset[2];
  float fade;
};

// The footprint's four corners, then three outer points round each corner: out along the edge before
// it, out along the diagonal, out along the edge after it. A zero footprint makes it a round blob.
struct Ring {
  // 4 corners plus 4 times 3 outer points make 16 vertices. 2 triangles inside and 4 at each
  // corner make 18, or 54 indices.
  std::array<RingVertex, 16> vertices;
  std::array<GLushort, 54> indices;
};

Ring MakeRing() {
  const float corners[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  // Outward normals of the edges from corner i to corner i + 1.
  const float normals[4][2] = {{0.f, -1.f}, {1.f, 0.f}, {0.f, 1.f}, {-1.f, 0.f}};
  // Scales the sum of two unit normals back to length 1. At corner 0 that is (-1, -1) * 0.707, so
  // the fade reaches equally far on the diagonal and along the edges.
  const float diagonal = std::sqrt(0.5f);
  Ring ring{};
  size_t v = 0, n = 0;
  for (const auto& c : corners) ring.vertices[v++] = {{c[0], c[1]}, {0.f, 0.f}, 0.f};
  for (int i = 0; i < 4; ++i) {
    const float* before = normals[(i + 3) % 4];
    const float* after = normals[i];
    const float* c = corners[i];
    ring.vertices[v++] = {{c[0], c[1]}, {before[0], before[1]}, 1.f};
    ring.vertices[v++] = {
        {c[0], c[1]}, {(before[0] + after[0]) * diagonal, (before[1] + after[1]) * diagonal}, 1.f};
    ring.vertices[v++] = {{c[0], c[1]}, {after[0], after[1]}, 1.f};
  }
  auto triangle = [&](int a, int b, int c) {
    ring.indices[n++] = static_cast<GLushort>(a);
    ring.indices[n++] = static_cast<GLushort>(b);
    ring.indices[n++] = static_cast<GLushort>(c);
  };
  // The inside of the footprint, at full strength. With a size of zero these two triangles have no
  // area and only the fans round the corners remain.
  triangle(0, 1, 2);
  triangle(0, 2, 3);
  for (int i = 0; i < 4; ++i) {
    // Two triangles fan round the corner and two fill the strip along the edge to the next one.
    // The modulo closes the ring: for i = 3, outer is 13, nextOuter 4 and next 0.
    const int outer = 4 + 3 * i, nextOuter = 4 + 3 * ((i + 1) % 4), next = (i + 1) % 4;
    triangle(i, outer, outer + 1);
    triangle(i, outer + 1, outer + 2);
    triangle(i, outer + 2, nextOuter);
    triangle(i, nextOuter, next);
  }
  return ring;
}

// Fog weakens the strength instead of tinting the colour: the output is a factor, and a factor of
// 1 leaves the fogged ground as it is.
const char* const kVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec2 aOffset;
layout(location = 2) in float aFade;
layout(location = 3) in vec4 iPlace;  // ground point under the object, yaw in radians
layout(location = 4) in vec4 iShape;  // footprint x and z, reach, strength
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform float uFogDensity;
out float vFade;
out float vStrength;
void main() {
  vec2 p = aCorner * iShape.xy + aOffset * iShape.z;
  float c = cos(iPlace.w), s = sin(iPlace.w);
  vec3 world = iPlace.xyz + vec3(p.x * c + p.y * s, 0.0, p.y * c - p.x * s);
  float fog = clamp(1.0 - exp(-uFogDensity * length(world - uCameraPos)), 0.0, 1.0);
  vFade = aFade;
  vStrength = iShape.w * (1.0 - fog);
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Darkest at the footprint, easing out to nothing at the reach: one multiply-add a pixel.
const char* const kFragment = R"(
in float vFade;
in float vStrength;
out vec4 fragColor;
void main() {
  float near = 1.0 - vFade;
  fragColor = vec4(vec3(1.0 - vStrength * near * near), 1.0);
}
)";

// Lifted off the ground so it wins the depth test against the surface it lies on.
constexpr float kLift = 0.015f;

}  // namespace

// Releases first, so it can be called again without leaking the earlier objects. If the shader
// does not build, it returns false before any buffer exists.
bool ContactShadeDrawer::Create(std::string& error) {
  Release(true);
  if (!program_.Build("contact shade", kVertex, kFragment, error)) return false;
  const Ring ring = MakeRing();
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  glGenBuffers(1, &instances_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(ring.vertices), ring.vertices.data(), GL_STATIC_DRAW);
  constexpr GLsizei stride = sizeof(RingVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
  // glVertexAttribPointer records whichever array buffer is bound, so the instance buffer must be
  // bound before attributes 3 and 4 are set. The divisor below moves them on once per object
  // instead of once per vertex.
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  for (GLuint a = 3; a < 5; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                          reinterpret_cast<const void*>((a - 3) * 4 * sizeof(float)));
    glVertexAttribDivisor(a, 1);
  }
  // The vertex array remembers this binding, so it must still be bound here. Draw then needs only
  // the vertex array to find the indices.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(ring.indices), ring.indices.data(), GL_STATIC_DRAW);
  indexCount_ = static_cast<GLsizei>(ring.indices.size());
  glBindVertexArray(0);
  return true;
}

// With the context gone its objects went with it, so the names are only forgotten. Zeroing them
// makes a second call harmless.
void ContactShadeDrawer::Release(bool contextAlive) {
  program_.Release(contextAlive);
  if (contextAlive) {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    for (GLuint* buffer : {&vertices_, &indices_, &instances_})
      if (*buffer) glDeleteBuffers(1, buffer);
  }
  vao_ = vertices_ = indices_ = instances_ = 0;
  data_.clear();
  visible_ = 0;
}

// Returns the number of draw calls, 0 or 1, while visible_ holds the number of objects drawn.
int ContactShadeDrawer::Draw(const glm::mat4& viewProj, const glm::vec3& cameraPos, float fogDensity) {
  data_.clear();
  visible_ = 0;
  for (const ContactShade* shade : RenderRegistry::ContactShades()) {
    if (shade->strength <= 0.f) continue;
    const Transform& t = shade->gameObject().transform;
    const glm::vec3 ground = t.TransformPoint({0.f, shade->height, 0.f}) + glm::vec3(0.f, kLift, 0.f);
    // The half diagonal plus the reach encloses the whole ring at any yaw: a size of 2 by 1 with
    // reach 0.6 gives 1.118 + 0.6 = 1.718.
    const float radius = 0.5f * glm::length(shade->size) + shade->reach;
    if (!SceneBatches::SphereInside(viewProj, ground, radius)) continue;
    const glm::vec3 forward = t.Forward();
    // Only the heading is kept, so the ring stays level under a tilted object. Facing +x gives a
    // quarter turn, which the shader uses to carry local z onto world x.
    const float yaw = std::atan2(forward.x, forward.z);
    const float row[8] = {ground.x,      ground.y,      ground.z,     yaw,
                          shade->size.x, shade->size.y, shade->reach, std::min(shade->strength, 1.f)};
    data_.insert(data_.end(), row, row + 8);
    ++visible_;
  }
  if (visible_ == 0) return 0;
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // Replaces the buffer's contents but keeps its name, so the vertex array's attribute setup stays
  // valid as the count changes.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data_.size() * sizeof(float)), data_.data(),
               GL_STREAM_DRAW);
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform3fv(program_.Uniform("uCameraPos"), 1, glm::value_ptr(cameraPos));
  glUniform1f(program_.Uniform("uFogDensity"), fogDensity);
  glBindVertexArray(vao_);
  glEnable(GL_BLEND);
  // The result is the ground's colour times the shader's output. A strength of 0.45 without fog
  // leaves 0.55 at the footprint, and two overlapping shades leave 0.55 * 0.55 = 0.30.
  glBlendFunc(GL_ZERO, GL_SRC_COLOR);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Negative values pull the ring towards the camera in depth, which helps kLift at flat viewing
  // angles and long distances.
  glPolygonOffset(-1.f, -2.f);
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr, visible_);
  // Sets fixed values and does not restore what was there before: later passes get culling and
  // depth writes on, blending off.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return 1;
}

}  // namespace tps
