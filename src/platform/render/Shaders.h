#pragma once

namespace tps::shaders {

// Bodies of the renderer's shaders, without the version line (GlProgram adds it). Only what GLSL ES
// 3.00 has: no geometry stages, no texelFetch on depth, precision-agnostic maths.
/// Hash and value noise, put in front of the fragment bodies that use them.
extern const char* const kNoise;
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kFilterVertex;
extern const char* const kFilterFragment;
extern const char* const kStretchVertex;
extern const char* const kStretchFragment;

}  // namespace tps::shaders
