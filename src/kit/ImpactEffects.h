#pragma once
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

struct ShotHit;

/// Where a shot strikes, a puff that tells what it struck: sparks off metal, stone and crates, dust
/// off ground, sand, snow and wood (in the struck surface's colour), a short bright flash off a
/// character (no blood). Each kind is one particle emitter, moved to the point and sent off along the
/// surface's normal for every hit (its particles then fly on their own), so a burst of fire costs no
/// objects. The emitters are decorative: at low quality they send nothing.
class ImpactEffects : public Behaviour {
  TPS_TYPE(ImpactEffects)
 public:
  enum class Surface { Hard, Soft, Character };

  GameObjectRef sparks;
  GameObjectRef dust;
  GameObjectRef flash;

  /// Impacts shown since the scene started.
  int shown() const { return shown_; }
  /// The kind of puff for a material name.
  static Surface SurfaceOf(std::string_view materialName);

  void OnEnable() override;
  void OnDisable() override;
  void Show(const ShotHit& hit);

 private:
  int shown_ = 0;
};

}  // namespace tps
