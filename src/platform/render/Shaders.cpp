/*
 * Holds the GLSL for the shadow, lit, sky, particle and filter passes. The shadow pair lays down
 * the depth that the lit fragment stage later compares against, and both vertex stages build the
 * model matrix from the same four instance attributes. The lit vertex stage keeps sunlight apart
 * from all other light, so that a shadow can remove the sun alone. Sky vertices land at depth 1,
 * so the depth test must let a fragment equal to the cleared depth pass. The sky, particle and
 * filter stages derive their corners from gl_VertexID and need no mesh.
 */
#include "platform/render/Shaders.h"

namespace tps::shaders {

// Low-poly surfaces are flat, so the light is worked out per vertex; the fragment stage only looks up
// the shadow and adds fog. That keeps software rasterisers fast at full screen.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iSurface;  // roughness, emissive
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
uniform vec3 uCameraPos;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uPointPos[4];
uniform vec4 uPointColor[4];
uniform int uPointCount;
uniform float uFogDensity;
uniform float uShadowBias;
out vec3 vBase;
out vec3 vDirect;
out vec3 vShadowPos;
out float vFog;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vec3 s2 = max(vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz),
                     dot(model[2].xyz, model[2].xyz)), vec3(1e-8));
  vec3 n = normalize(mat3(model) * (aNormal / s2));
  vec3 albedo = iColor.rgb;
  vec3 toSun = -uSunDir;
  float ndl = dot(n, toSun);
  float diffuse = max(ndl, 0.0);
  vec3 toEye = normalize(uCameraPos - world.xyz);
  float rough = clamp(iSurface.x, 0.0, 1.0);
  float shine = mix(80.0, 6.0, rough);
  float shineTerm = ndl > 0.0 ? pow(max(dot(n, normalize(toSun + toEye)), 0.0), shine) * (1.0 - rough) * 0.7 : 0.0;
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vec3 points = vec3(0.0);
  for (int i = 0; i < 4; ++i) {
    if (i >= uPointCount) break;
    vec3 d = uPointPos[i].xyz - world.xyz;
    float dist = length(d);
    float fall = clamp(1.0 - dist / uPointPos[i].w, 0.0, 1.0);
    points += uPointColor[i].rgb * max(dot(n, d / max(dist, 1e-4)), 0.0) * fall * fall;
  }
  float glow = clamp(iSurface.y, 0.0, 1.0);
  vBase = albedo * (ambient + points) * (1.0 - glow) + albedo * glow;
  vDirect = (albedo * diffuse + vec3(shineTerm)) * uSunColor * (1.0 - glow);
  // Pushed along the normal, more where the light grazes, so surfaces do not shadow themselves.
  vec3 offset = n * uShadowBias * (1.5 - diffuse);
  vShadowPos = (uShadowMatrix * vec4(world.xyz + offset, 1.0)).xyz;
  vFog = clamp(1.0 - exp(-uFogDensity * length(world.xyz - uCameraPos)), 0.0, 1.0);
  gl_Position = uViewProj * world;
}
)";

const char* const kLitFragment = R"(
uniform vec3 uFogColor;
in vec3 vBase;
in vec3 vDirect;
in vec3 vShadowPos;
in float vFog;
out vec4 fragColor;
#ifdef SHADOWS
uniform sampler2DShadow uShadowMap;
#endif
void main() {
  float lit = 1.0;
#ifdef SHADOWS
  // One filtered lookup: the hardware compares the 2x2 texels around it and blends the answers. Outside
  // the map (clamped to its edge, whose texels are far away) the surface reads as lit.
  lit = texture(uShadowMap, vShadowPos);
#endif
  vec3 color = vBase + vDirect * lit;
  fragColor = vec4(mix(color, uFogColor, vFog), 1.0);
}
)";

// The attribute locations match kLitVertex, so one vertex layout can feed both; change them
// together. Location 1, the normal, is skipped because depth does not need it.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
uniform mat4 uLightViewProj;
void main() {
  gl_Position = uLightViewProj * (mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0));
}
)";

// The lit pass reads only the depth, which comes from gl_Position, so the colour is a constant.
const char* const kShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// A grid over the whole screen at the far plane, so the sky fills only what nothing covered. The colour
// is worked out per vertex (a smooth gradient needs no more), and cells that look well below the
// horizon, where the sky is one flat colour, are dropped: the clear colour is that colour. A software
// rasteriser then has half the screen less to depth-test. The cell comes from gl_VertexID.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProj;
uniform vec3 uCameraPos;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform ivec2 uCells;
out vec3 vColor;
vec3 Direction(vec2 p) {
  vec4 far = uInverseViewProj * vec4(p, 1.0, 1.0);
  return normalize(far.xyz - uCameraPos * far.w);
}
void main() {
  int cell = gl_VertexID / 6;
  int corner = gl_VertexID - cell * 6;
  // Two triangles a cell: corners (0,0) (1,0) (1,1) and (0,0) (1,1) (0,1).
  int cx = (corner == 1 || corner == 2 || corner == 4) ? 1 : 0;
  int cy = (corner == 2 || corner == 4 || corner == 5) ? 1 : 0;
  vec2 cellSize = 2.0 / vec2(uCells);
  vec2 origin = vec2(float(cell % uCells.x), float(cell / uCells.x)) * cellSize - 1.0;
  vec2 p = origin + vec2(float(cx), float(cy)) * cellSize;
  vec3 dir = Direction(p);
  float highest = max(max(Direction(origin).y, Direction(origin + vec2(cellSize.x, 0.0)).y),
                      max(Direction(origin + vec2(0.0, cellSize.y)).y, Direction(origin + cellSize).y));
  float up = clamp(dir.y, 0.0, 1.0);
  vec3 color = mix(uHorizon, uTop, up * (2.0 - up));
  color = mix(color, uHorizon * 0.85, clamp(-dir.y * 4.0, 0.0, 1.0));
  float sun = max(dot(dir, -uSunDir), 0.0);
  float glow = sun * sun;
  glow *= glow;
  glow *= glow;
  vColor = color + uSunColor * (glow * 0.15);
  // A cell wholly below -0.3 (the flat part, and past the sun's glow) is left to the clear colour.
  gl_Position = highest < -0.3 ? vec4(2.0, 2.0, 2.0, 1.0) : vec4(p, 1.0, 1.0);
}
)";

// The colour arrives with the sun's glow in it: the cosine to the sun, squared three times into
// its eighth power, then scaled by 0.15. A cosine of 0.5 leaves 1/256 before that scale, so the
// glow stays close to the sun.
const char* const kSkyFragment = R"(
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

// Vertices 0 to 3 give corners (-1,-1), (1,-1), (-1,1) and (1,1), the order of a four-vertex
// triangle strip, so both attributes must advance per instance. The size is the full width:
// corners reach 1 to each side, hence the half. uRight and uUp have to be unit length for the size
// to hold.
const char* const kParticleVertex = R"(
layout(location = 0) in vec4 iCentre;  // xyz, size
layout(location = 1) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
  vUv = corner;
  vColor = iColor;
  vec3 world = iCentre.xyz + (uRight * corner.x + uUp * corner.y) * (iCentre.w * 0.5);
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Opacity falls with the squared distance from the centre: 0.75 of it is left halfway out, and
// none from the inscribed circle to the corners. The colour is already multiplied by alpha, so
// blending needs a source factor of one; using alpha there would apply it twice.
const char* const kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float a = vColor.a * clamp(1.0 - dot(vUv, vUv), 0.0, 1.0);
  fragColor = vec4(vColor.rgb * a, a);
}
)";

// Vertices 0, 1 and 2 land on (-1,-1), (3,-1) and (-1,3): one triangle that covers the whole
// screen, with no diagonal seam and no vertex buffer.
const char* const kFilterVertex = R"(
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Blending does the mixing with the scene, so a filter's amount must already be part of uColor's
// alpha.
const char* const kFilterFragment = R"(
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

}  // namespace tps::shaders
