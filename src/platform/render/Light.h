#pragma once
#include <span>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/NamedEnum.h"

namespace tps {

enum class LightType { Directional, Point };
std::span<const std::string_view> EnumNames(LightType);
template <>
struct ValueTraits<LightType> : NamedEnumTraits<LightType> {};

/// A light. A directional light shines along its object's forward axis and lights the whole level; the
/// first enabled one is the sun, with shadows and the ambient light. Point lights (the nearest few are
/// used) shine from their object's position out to `range`.
class Light : public Component {
  TPS_TYPE(Light)
 public:
  LightType type = LightType::Directional;
  Color color{1.f, 0.96f, 0.88f, 1.f};
  float intensity = 1.f;
  /// Point lights: how far the light reaches.
  float range = 10.f;
  /// The sun casts shadows when this is on.
  bool shadows = true;
  /// The sun: how far around the camera shadows are drawn, in metres.
  float shadowDistance = 45.f;
  /// The sun: light from the sky above and bounced from the ground below, on every surface.
  Color ambientSky{0.42f, 0.46f, 0.55f, 1.f};
  Color ambientGround{0.26f, 0.24f, 0.2f, 1.f};

  ~Light() override;
  void OnEnable() override;
  void OnDisable() override;

  /// The first enabled directional light, or null.
  static Light* Sun();
};

}  // namespace tps
