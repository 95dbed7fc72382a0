/*
 * Keeps a list of particles that Emit fills and Simulate ages, moves and removes. Play sends the
 * burst through Emit, and Simulate calls Emit for the steady rate, so the particle limit and the
 * `decorative` switch hold for both. While enabled, the emitter is in RenderRegistry, where the
 * renderer finds it and reads its particles.
 */
#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/core/GameObject.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderRegistry.h"

namespace tps {
namespace {
// Each emitter draws from its own sequence, so particles never disturb the game's random source.
uint32_t nextSeed = 0x9e3779b9u;
}  // namespace

TPS_REFLECT(ParticleEmitter, Component) {
  type.Field("emitting", &ParticleEmitter::emitting);
  type.Field("rate", &ParticleEmitter::rate);
  type.Field("burst", &ParticleEmitter::burst);
  type.Field("playOnEnable", &ParticleEmitter::playOnEnable);
  type.Field("lifetime", &ParticleEmitter::lifetime);
  type.Field("speed", &ParticleEmitter::speed);
  type.Field("spread", &ParticleEmitter::spread);
  type.Field("gravity", &ParticleEmitter::gravity);
  type.Field("startSize", &ParticleEmitter::startSize);
  type.Field("endSize", &ParticleEmitter::endSize);
  type.Field("color", &ParticleEmitter::color);
  type.Field("endColor", &ParticleEmitter::endColor);
  type.Field("additive", &ParticleEmitter::additive);
  type.Field("maxParticles", &ParticleEmitter::maxParticles);
  type.Field("decorative", &ParticleEmitter::decorative);
  type.Property("aliveCount", &ParticleEmitter::aliveCount);
  type.Operation("Play", &ParticleEmitter::Play);
  type.Operation("Stop", &ParticleEmitter::Stop);
  type.Operation("Emit", &ParticleEmitter::Emit);
  type.Operation("Clear", &ParticleEmitter::Clear);
  type.Operation("ApplyPreset", &ParticleEmitter::ApplyPreset);
}

ParticleEmitter::~ParticleEmitter() {
  RenderRegistry::Remove(this);
}

void ParticleEmitter::OnEnable() {
  // Zero means not seeded yet; a seeded emitter carries its sequence on when enabled again.
  if (random_ == 0) random_ = nextSeed += 0x6d2b79f5u;
  RenderRegistry::Add(this);
  if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  RenderRegistry::Remove(this);
  particles_.clear();
}

void ParticleEmitter::Play() {
  Emit(burst);
  // A look with only a burst (rate 0) leaves `emitting` as it was.
  if (rate > 0) emitting = true;
}

void ParticleEmitter::Stop() {
  emitting = false;
}

float ParticleEmitter::Random01() {
  // Emit can run before the first OnEnable, and the shifts below would turn a zero state into zero
  // for good.
  if (random_ == 0) random_ = nextSeed += 0x6d2b79f5u;
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  // The top 24 bits over 2^24 give 0 up to, but not including, 1, and a float holds each of them
  // exactly.
  return static_cast<float>(random_ >> 8) / 16777216.f;
}

void ParticleEmitter::Emit(int count) {
  if (decorative && !RenderQuality::Current().effects) return;
  const Transform& t = transform();
  const glm::vec3 origin = t.Position(), forward = t.Forward(), right = t.Right(), up = t.Up();
  const float cone = std::clamp(spread, 0.f, 1.f) * glm::pi<float>();
  // Particles over the limit are dropped, not kept for later: with 250 alive of 256, a burst of 40
  // sends 6.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < std::max(maxParticles, 0); ++i) {
    // A direction within `cone` of forward, evenly over the cap of the sphere.
    const float cosAngle = 1.f - Random01() * (1.f - std::cos(cone));
    // Rounding can take the difference just below zero, where the root would be NaN.
    const float sinAngle = std::sqrt(std::max(0.f, 1.f - cosAngle * cosAngle));
    const float turn = Random01() * glm::two_pi<float>();
    const glm::vec3 direction =
        forward * cosAngle + (right * std::cos(turn) + up * std::sin(turn)) * sinAngle;
    // Between 60% and 100% of `speed`: a speed of 5 gives 3 to 5.
    const float pace = speed * (0.6f + 0.4f * Random01());
    particles_.push_back({origin, direction * pace, 0.f});
  }
}

// Changes no field when the name is unknown. A known one neither plays nor clears anything, but
// particles already in the air change their look too, since size, colour and lifetime are read
// from the emitter and not from the particle.
bool ParticleEmitter::ApplyPreset(std::string name) {
  struct Preset {
    const char* name;
    float rate;
    int burst;
    float lifetime, speed, spread, gravity, startSize, endSize;
    Color color, endColor;
    bool additive;
  };
  static const Preset kPresets[] = {
      {"smoke",
       8,
       0,
       2.5f,
       0.7f,
       0.25f,
       -0.5f,
       0.4f,
       1.8f,
       {0.5f, 0.5f, 0.5f, 0.55f},
       {0.6f, 0.6f, 0.6f, 0},
       false},
      {"explosion", 0, 40, 0.8f, 6, 1, 2, 0.6f, 1.6f, {1, 0.75f, 0.25f, 1}, {0.4f, 0.1f, 0.05f, 0}, true},
      {"muzzle", 0, 6, 0.07f, 2, 0.15f, 0, 0.28f, 0.06f, {1, 0.9f, 0.55f, 1}, {1, 0.5f, 0.1f, 0}, true},
      {"sparks", 0, 20, 0.45f, 5, 0.6f, 9.8f, 0.07f, 0.02f, {1, 0.85f, 0.4f, 1}, {1, 0.4f, 0.1f, 0}, true},
      {"dust",
       0,
       10,
       0.7f,
       1.6f,
       0.55f,
       1.5f,
       0.18f,
       0.7f,
       {0.7f, 0.66f, 0.6f, 0.7f},
       {0.7f, 0.66f, 0.6f, 0},
       false},
      {"flash", 0, 6, 0.12f, 1.2f, 1, 0, 0.35f, 0.1f, {1, 0.95f, 0.8f, 1}, {1, 0.7f, 0.3f, 0}, true},
  };
  for (const Preset& p : kPresets) {
    if (name != p.name) continue;
    rate = p.rate;
    burst = p.burst;
    lifetime = p.lifetime;
    speed = p.speed;
    spread = p.spread;
    gravity = p.gravity;
    startSize = p.startSize;
    endSize = p.endSize;
    color = p.color;
    endColor = p.endColor;
    additive = p.additive;
    return true;
  }
  Log::Warning(Describe() + ": no particle preset \"" + name +
               "\" (use smoke, explosion, muzzle, sparks, dust or flash)");
  return false;
}

void ParticleEmitter::Simulate(float seconds) {
  if (seconds <= 0) return;
  // The same floor as in Renderer::DrawParticles, so both agree on when a life ends.
  const float life = std::max(lifetime, 1e-3f);
  for (Particle& p : particles_) {
    p.age += seconds;
    // Velocity changes before position: from rest, gravity 10 over 0.1 s gives -1 and then a move
    // of -0.1.
    p.velocity.y -= gravity * seconds;
    p.position += p.velocity * seconds;
  }
  std::erase_if(particles_, [life](const Particle& p) { return p.age >= life; });
  if (emitting && rate > 0) {
    // At rate 8 and 60 frames a second each frame owes 0.133, so a particle leaves on the eighth
    // frame and about 0.067 is carried over.
    owed_ += rate * seconds;
    const int now = static_cast<int>(owed_);
    owed_ -= static_cast<float>(now);
    Emit(now);
  }
}

}  // namespace tps
