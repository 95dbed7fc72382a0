#pragma once
#include <span>
#include <string_view>

#include "platform/render/NamedEnum.h"

namespace tps {

/// The procedural shapes a MeshRenderer draws. Each fills the renderer's `size` box: a box is that box,
/// a sphere the ellipsoid inside it, a cylinder or capsule stands along y with diameter size.x (and
/// size.z), a plane is a flat size.x by size.z floor facing up, a ramp rises from its front (-z, at the
/// bottom) to its back (+z, at the top).
enum class MeshShape { Box, Capsule, Cylinder, Sphere, Plane, Ramp };

std::span<const std::string_view> EnumNames(MeshShape);

template <>
struct ValueTraits<MeshShape> : NamedEnumTraits<MeshShape> {};

}  // namespace tps
