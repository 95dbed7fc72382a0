#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace tps {

/// Little camera-facing puffs: smoke, explosions, muzzle flashes, sparks. Particles leave the emitter's
/// position along its forward axis (within a cone of `spread`), fall with `gravity` (negative rises)
/// and fade from `color` to `endColor` while growing from `startSize` to `endSize`. They move in the
/// world, not with the emitter, on scaled time; the simulation runs headless too (without drawing), so
/// `aliveCount` can be checked by scripts.
class ParticleEmitter : public Component {
  TPS_TYPE(ParticleEmitter)
 public:
  /// Emits `rate` particles a second while on.
  bool emitting = false;
  float rate = 10.f;
  /// Particles sent out at once by Play (and when the emitter comes alive, with playOnEnable).
  int burst = 0;
  bool playOnEnable = true;
  float lifetime = 1.f;
  float speed = 1.f;
  /// 0: straight along forward; 1: every direction.
  float spread = 0.2f;
  float gravity = 0.f;
  float startSize = 0.3f, endSize = 0.6f;
  Color color{1.f, 1.f, 1.f, 1.f};
  Color endColor{1.f, 1.f, 1.f, 0.f};
  /// Adds light (flames, flashes) instead of covering what is behind (smoke).
  bool additive = false;
  int maxParticles = 256;
  /// An effect the look can do without: sends nothing out while the quality's `effects` are off.
  bool decorative = false;

  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
  };

  ~ParticleEmitter() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Sends out the burst and starts emitting when `rate` is above zero.
  void Play();
  /// Stops emitting; particles in the air live out their lives.
  void Stop();
  /// Sends out `count` particles now.
  void Emit(int count);
  /// Removes every particle.
  void Clear() { particles_.clear(); }
  /// Sets the fields to a look: "smoke", "explosion", "muzzle", "sparks", "dust" (a puff off a soft
  /// surface) or "flash" (a short bright burst where a shot strikes a character). False (with a warning)
  /// for other names.
  bool ApplyPreset(std::string name);

  /// Moves the particles on by `seconds`; the "particles" system calls it every frame.
  void Simulate(float seconds);
  const std::vector<Particle>& Particles() const { return particles_; }
  int aliveCount() const { return static_cast<int>(particles_.size()); }

 private:
  float Random01();
  std::vector<Particle> particles_;
  float owed_ = 0;  // fractional particles from `rate`
  uint32_t random_ = 0;
};

}  // namespace tps
