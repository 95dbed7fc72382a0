#pragma once
#include "kit/Blast.h"
#include "platform/core/Behaviour.h"

namespace tps {

class Health;

/// An explosion: damage with linear fall-off over a radius to every character in reach (each once,
/// however many of its colliders are inside), and a push for the bodies in reach. As a component it
/// goes off where its object stands when it starts (the explosion templates of barrels and rockets),
/// then removes its object after `lifetime`.
class Explosion : public Behaviour {
  TPS_TYPE(Explosion)
 public:
  float radius = 5;
  int damage = 100;
  float force = 0;
  int shootByID = 0;
  int shooterID = 0;
  /// Scaled seconds before the object goes; negative keeps it.
  float lifetime = 3;

  /// Applies the blast now. With physics running, reach is found by an overlap sphere against the
  /// colliders; without it, by the distance to each Health's object. Returns how many characters took
  /// damage.
  static int Detonate(const Blast& blast);
  /// The damage at `distance` from the centre: full at 0, none at the radius, rounded to the nearest.
  static int DamageAt(const Blast& blast, float distance);

  void Start() override;
  /// Goes off now at this object's position.
  void Explode();
  int damaged() const { return damaged_; }

 private:
  int damaged_ = 0;
};

}  // namespace tps
