// Six dance moves, each a loop of `tempo` beats a clip (whole numbers join the loop without a seam).
#include <array>
#include <cmath>

#include "platform/animation/PoseKinds.h"
#include "platform/animation/PoseMath.h"
#include "platform/animation/WeaponHold.h"

namespace tps {
namespace {

using namespace posemath;
using C = PoseChannel;

enum Dance { kTempo, kEnergy, kSpins };

struct Beat {
  float s, c, e;  // sine and cosine of the beat, energy
};

Beat BeatOf(const PoseInput& in) {
  float theta = kTau * in.phase * in.params[kTempo];
  return {std::sin(theta), std::cos(theta), in.params[kEnergy]};
}

// Arms up in a V, swaying side to side with the hips, hands waving.
void Dance1(const PoseInput& in, Pose& out) {
  auto [s, c, e] = BeatOf(in);
  float hands = 25 * e * Wave(in.phase, 2 * in.params[kTempo]);
  Move(out, C::Hips, 0.05f * e * s, -0.02f * e * std::abs(c), 0);
  out.Set(C::Hips).rotation = Euler(0, 0, 6 * e * s);
  Rotate(out, C::Spine, 0, 0, -8 * e * s);
  Rotate(out, C::Head, 0, 0, 5 * e * s);
  Rotate(out, C::ArmL, 0, 0, -(140 + 15 * e * s));
  Rotate(out, C::ArmR, 0, 0, 140 - 15 * e * s);
  Rotate(out, C::ForearmL, 0, 0, -hands);
  Rotate(out, C::ForearmR, 0, 0, -hands);
  Rotate(out, C::LegL, -5 * e * std::max(0.f, s), 0, -3);
  Rotate(out, C::LegR, -5 * e * std::max(0.f, -s), 0, 3);
  Rotate(out, C::ShinL, 10 + 10 * e * std::max(0.f, s), 0, 0);
  Rotate(out, C::ShinR, 10 + 10 * e * std::max(0.f, -s), 0, 0);
}

// The right hand points up to the side, then down across the body; the left hand on the hip.
void Dance2(const PoseInput& in, Pose& out) {
  auto [s, c, e] = BeatOf(in);
  float u = 0.5f + 0.5f * s;
  Rotate(out, C::ArmR, Lerp(-35, -20, u), Lerp(-35, 0, u), Lerp(0, 140, u));
  Rotate(out, C::ForearmR, -10, 0, 0);
  Rotate(out, C::ArmL, 10, 0, -40);
  Rotate(out, C::ForearmL, 0, 0, 80);
  Move(out, C::Hips, 0.04f * e * s, 0, 0);
  out.Set(C::Hips).rotation = Euler(0, 0, -5 * e * s);
  Rotate(out, C::LegL, 0, 0, -4);
  Rotate(out, C::LegR, -10 * e * std::max(0.f, -s), 0, 6);
  Rotate(out, C::ShinR, 15 * e * std::max(0.f, -s), 0, 0);
  Rotate(out, C::Head, -15 * u + 4 * Wave(in.phase, 2 * in.params[kTempo]), 10 * (u - 0.5f), 0);
  (void)c;
}

// Bouncing on the knees twice a beat, fists pumping in turn.
void Dance3(const PoseInput& in, Pose& out) {
  auto [s, c, e] = BeatOf(in);
  float b = 0.5f - 0.5f * (c * c - s * s);  // (1 - cos 2θ) / 2
  Move(out, C::Hips, 0, -0.06f * e * b, 0);
  Rotate(out, C::LegL, -15 * e * b, 0, -5);
  Rotate(out, C::LegR, -15 * e * b, 0, 5);
  Rotate(out, C::ShinL, 30 * e * b, 0, 0);
  Rotate(out, C::ShinR, 30 * e * b, 0, 0);
  Rotate(out, C::ArmL, -90 - 40 * e * s, 0, -10);
  Rotate(out, C::ArmR, -90 + 40 * e * s, 0, 10);
  Rotate(out, C::ForearmL, -70, 0, 0);
  Rotate(out, C::ForearmR, -70, 0, 0);
  Rotate(out, C::Spine, 8 * e * b, 0, 0);
  Rotate(out, C::Head, 10 * e * b, 0, 0);
}

// Whole turns on the left foot with the arms out, the right leg lifted.
void Dance4(const PoseInput& in, Pose& out) {
  auto [s, c, e] = BeatOf(in);
  out.Set(C::Hips).rotation = Euler(0, 360 * in.phase * std::round(in.params[kSpins]), 0);
  Rotate(out, C::ArmL, 0, 0, -85 - 10 * e * s);
  Rotate(out, C::ArmR, 0, 0, 85 + 10 * e * s);
  Rotate(out, C::LegR, -25 * e, 0, 10);
  Rotate(out, C::ShinR, 50 * e, 0, 0);
  Rotate(out, C::Spine, 0, 0, 5 * s);
  Rotate(out, C::Head, -10, 0, 0);
  (void)c;
}

// The robot: arms out, forearms flicking up and level, head and chest snapping between held keys, two a
// beat (an even tempo joins the loop).
void Dance5(const PoseInput& in, Pose& out) {
  struct Key {
    float forearm, head, spine, drop;
  };
  static constexpr std::array<Key, 4> kKeys = {
      {{-90, 30, 15, 0}, {0, 0, 0, 0.03f}, {-90, -30, -15, 0}, {0, 0, 0, 0.03f}}};
  float steps = in.phase * 2 * in.params[kTempo];
  int step = static_cast<int>(std::floor(steps));
  float snap = Ramp(0, 0.3f, steps - static_cast<float>(step));
  const Key& from = kKeys[static_cast<size_t>((step + 3) % 4)];
  const Key& to = kKeys[static_cast<size_t>(step % 4)];
  float e = in.params[kEnergy];
  auto mix = [&](float Key::*field) { return e * Lerp(from.*field, to.*field, snap); };
  Rotate(out, C::ArmL, 0, 0, -80);
  Rotate(out, C::ArmR, 0, 0, 80);
  Rotate(out, C::ForearmL, 0, 0, mix(&Key::forearm));
  Rotate(out, C::ForearmR, 0, 0, mix(&Key::forearm));
  Rotate(out, C::Head, 0, mix(&Key::head), 0);
  Rotate(out, C::Spine, 0, mix(&Key::spine), 0);
  Move(out, C::Hips, 0, -mix(&Key::drop), 0);
}

// Stepping side to side, the trailing leg lifting out, clapping on the off-beats.
void Dance6(const PoseInput& in, Pose& out) {
  auto [s, c, e] = BeatOf(in);
  float clap = 0.5f + 0.5f * Wave(in.phase, 2 * in.params[kTempo], 0.25f);
  Move(out, C::Hips, 0.12f * e * s, 0, 0);
  Rotate(out, C::LegL, 0, 0, -12 * e * std::max(0.f, -c));
  Rotate(out, C::LegR, 0, 0, 12 * e * std::max(0.f, c));
  Rotate(out, C::ShinL, 8 * e * std::max(0.f, -c), 0, 0);
  Rotate(out, C::ShinR, 8 * e * std::max(0.f, c), 0, 0);
  Rotate(out, C::ArmL, -70, Lerp(10, 40, clap), 0);
  Rotate(out, C::ArmR, -70, -Lerp(10, 40, clap), 0);
  Rotate(out, C::ForearmL, -40, 0, 0);
  Rotate(out, C::ForearmR, -40, 0, 0);
  Rotate(out, C::Spine, 0, 0, -5 * s);
  Rotate(out, C::Head, 0, 0, 8 * s);
}

// A dance frees the arms: the weapon hangs from the right hand rather than waving over the head.
template <PoseFunction Move>
void WeaponDown(const PoseInput& in, Pose& out) {
  Move(in, out);
  weaponhold::HangDown(in.prop, out);
}

}  // namespace

void AddDancePoses(std::vector<PoseKind>& kinds) {
  const std::vector<PoseParameter> beat = {{"tempo", 2}, {"energy", 1}};
  kinds.push_back({"dance1", &WeaponDown<&Dance1>, beat});
  kinds.push_back({"dance2", &WeaponDown<&Dance2>, beat});
  kinds.push_back({"dance3", &WeaponDown<&Dance3>, beat});
  kinds.push_back({"dance4", &WeaponDown<&Dance4>, {{"tempo", 2}, {"energy", 1}, {"spins", 1}}});
  kinds.push_back({"dance5", &WeaponDown<&Dance5>, beat});
  kinds.push_back({"dance6", &WeaponDown<&Dance6>, beat});
}

}  // namespace tps
