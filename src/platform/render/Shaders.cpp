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
#ifdef SKINNED
// A skinned character: each vertex follows two bones of the palette; its region picks its colour.
layout(location = 8) in vec4 aSkin;  // first bone, second bone, weight of the first, region
layout(location = 9) in float aShade;
uniform mat4 uBones[10];
uniform vec3 uRegionColors[4];
#endif
out vec3 vBase;
out vec3 vDirect;
out vec3 vShadowPos;
out float vFog;
out vec2 vDetailUv;
out float vAboveBase;
flat out int vDetail;
// The detail pattern's row of the table, picked here once a vertex: looked up per pixel, the table
// costs a software rasteriser a gather a pixel.
flat out vec4 vGrid;
flat out vec4 vLook;
// Per pattern: cells across and up a unit, shift of every other row, grout width (in units);
// tint of a cell, noise amount, noise frequency, grout darkening.
const vec4 kGrid[6] = vec4[6](vec4(0.0), vec4(0.0, 0.0, 0.0, 0.0), vec4(1.0, 1.0, 0.0, 0.025),
                              vec4(1.0, 2.0, 0.5, 0.035), vec4(0.0, 4.0, 0.0, 0.03), vec4(0.0));
const vec4 kLook[6] = vec4[6](vec4(0.0), vec4(0.06, 0.4, 1.0, 0.0), vec4(0.1, 0.14, 2.0, 0.3),
                              vec4(0.16, 0.12, 3.0, 0.4), vec4(0.14, 0.12, 1.5, 0.35), vec4(0.0, 0.6, 0.25, 0.0));
void main() {
#ifdef SKINNED
  mat4 model = uBones[int(aSkin.x)] * aSkin.z + uBones[int(aSkin.y)] * (1.0 - aSkin.z);
#else
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
#endif
  vec4 world = model * vec4(aPosition, 1.0);
  vec3 s2 = max(vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz),
                     dot(model[2].xyz, model[2].xyz)), vec3(1e-8));
  vec3 n = normalize(mat3(model) * (aNormal / s2));
  vec3 albedo = iColor.rgb;
#ifdef SKINNED
  albedo = uRegionColors[int(aSkin.w + 0.5)] * aShade;
#endif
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
  // The detail pattern lies on the plane the face mostly faces, in units of the material's detail size;
  // walls darken near their own base (contact shade), floors not.
  vec3 an = abs(n);
  vec2 plane = an.y > max(an.x, an.z) ? world.xz : (an.x > an.z ? world.zy : world.xy);
  vDetailUv = plane / max(iSurface.w, 0.05);
  vDetail = int(iSurface.z + 0.5);
  int kind = clamp(vDetail, 0, 5);
  vGrid = kGrid[kind];
  vLook = kLook[kind];
  vAboveBase = an.y > 0.7 ? 100.0 : world.y - (model * vec4(0.0, -0.5, 0.0, 1.0)).y;
  gl_Position = uViewProj * world;
}
)";

// Value noise from a hash of the cell: no texture, so nothing to load or lose with the context.
const char* const kNoise = R"(
float Hash(vec2 p) {
  vec3 q = fract(vec3(p.xyx) * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}
float Noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), f.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + 1.0), f.x), f.y);
}
)";

// One code path for every pattern (a software rasteriser runs both sides of a branch that differs
// inside a block of pixels; the pattern is the same over a whole mesh): a grid of cells (tiles, bricks,
// planks) with grout and a tint per cell, and two octaves of noise, each weighed by the pattern's row of the
// table.
const char* const kLitFragment = R"(
uniform vec3 uFogColor;
in vec3 vBase;
in vec3 vDirect;
in vec3 vShadowPos;
in float vFog;
in vec2 vDetailUv;
in float vAboveBase;
flat in int vDetail;
flat in vec4 vGrid;
flat in vec4 vLook;
out vec4 fragColor;
#ifdef SHADOWS
uniform sampler2DShadow uShadowMap;
#endif
float Detail(vec2 uv) {
  vec4 grid = vGrid;
  vec4 look = vLook;
  vec2 cells = uv * grid.xy;
  cells.x += grid.z * floor(cells.y);
  vec2 id = floor(cells);
  vec2 f = fract(cells);
  vec2 edge = min(f, 1.0 - f) / max(grid.xy, vec2(1e-4));
  float grout = 1.0 - smoothstep(0.0, grid.w, min(edge.x, edge.y));
  vec2 p = uv * look.z;
#ifdef FINE
  float n = Noise(p) * 0.65 + Noise(p * 3.7 + 17.0) * 0.35;
#else
  float n = Noise(p);
#endif
  // Patterns fade out where a pixel spans most of a cell, so the distance does not shimmer.
  float fade = clamp(1.5 - length(fwidth(p)) * 1.5, 0.0, 1.0);
  float d = 1.0 + (Hash(id) - 0.5) * look.x + (n - 0.5) * look.y - grout * look.w;
  return mix(1.0, d, fade);
}
void main() {
  float lit = 1.0;
#ifdef SHADOWS
  // One filtered lookup: the hardware compares the 2x2 texels around it and blends the answers. Outside
  // the map (clamped to its edge, whose texels are far away) the surface reads as lit.
  lit = texture(uShadowMap, vShadowPos);
#endif
  vec3 color = vBase + vDirect * lit;
#ifdef DETAIL
  if (vDetail > 0) {
    float contact = mix(0.72, 1.0, clamp(vAboveBase / 1.2, 0.0, 1.0));
    color *= Detail(vDetailUv) * contact;
  }
#endif
  fragColor = vec4(mix(color, uFogColor, vFog), 1.0);
}
)";

const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
uniform mat4 uLightViewProj;
#ifdef SKINNED
layout(location = 8) in vec4 aSkin;
uniform mat4 uBones[10];
#endif
void main() {
#ifdef SKINNED
  mat4 model = uBones[int(aSkin.x)] * aSkin.z + uBones[int(aSkin.y)] * (1.0 - aSkin.z);
#else
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
#endif
  gl_Position = uLightViewProj * (model * vec4(aPosition, 1.0));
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
// Drawn at w = 1, so interpolated straight across the screen (GlProgram's prefix).
LINEAR_ACROSS_SCREEN out vec3 vColor;
LINEAR_ACROSS_SCREEN out vec3 vDir;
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
  vDir = dir;
  // A cell wholly below -0.3 (the flat part, and past the sun's glow) is left to the clear colour.
  gl_Position = highest < -0.3 ? vec4(2.0, 2.0, 2.0, 1.0) : vec4(p, 1.0, 1.0);
}
)";

// Per pixel only what a gradient cannot carry: the sun's disc and clouds on a plane high above, drifting.
const char* const kSkyFragment = R"(
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uHorizon;
uniform float uCloudCover;
uniform float uTime;
LINEAR_ACROSS_SCREEN in vec3 vColor;
LINEAR_ACROSS_SCREEN in vec3 vDir;
out vec4 fragColor;
void main() {
#ifndef SKY_DETAIL
  fragColor = vec4(vColor, 1.0);
#else
  vec3 dir = normalize(vDir);
  vec2 uv = dir.xz / max(dir.y, 0.08) * 1.2 + vec2(uTime * 0.012, uTime * 0.004);
#ifdef FINE
  float n = Noise(uv) * 0.6 + Noise(uv * 2.9 + 7.0) * 0.4;
#else
  float n = Noise(uv);
#endif
  float cover = smoothstep(1.0 - uCloudCover, 1.15 - uCloudCover * 0.5, n) * smoothstep(0.0, 0.25, dir.y);
  vec3 cloud = mix(uHorizon, vec3(1.0), 0.6) * (0.55 + 0.45 * min(uSunColor, vec3(1.0))) * (1.05 - n * 0.25);
  vec3 color = mix(vColor, cloud, cover * 0.9);
  float disc = smoothstep(0.99935, 0.9997, dot(dir, -uSunDir));
  color += uSunColor * disc * (1.0 - cover) * 1.5;
  fragColor = vec4(color, 1.0);
#endif
}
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

// The scene's picture over the whole window: one triangle past the corners, filtered by the sampler; at
// w = 1, so its coordinates are interpolated straight across the screen.
const char* const kStretchVertex = R"(
LINEAR_ACROSS_SCREEN out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kStretchFragment = R"(
uniform sampler2D uScene;
LINEAR_ACROSS_SCREEN in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uScene, vUv).rgb, 1.0); }
)";

}  // namespace tps::shaders
