// Gunfire: a crack, a body thump, a blast of noise that darkens as it dies, echoes off the surroundings
// and, for some weapons, the mechanism cycling afterwards.
#include "Generators.h"

namespace tps::soundgen {
namespace {

// With the default jitter of 0.06, a value of 90 lands between 84.6 and 95.4. Each call draws one
// number from rng, so adding or reordering calls changes what a given seed produces.
double Jittered(const Params& p, Rng& rng, const char* key, double fallback) {
  return p.Num(key, fallback) * (1 + p.Num("jitter", 0.06) * rng.Bipolar());
}

/// Reflections from nearby walls: darker, later copies.
void AddReflections(Sound& sound, float amount, double delay, Rng& rng) {
  if (amount <= 0) return;
  // Copied before anything is added, so the reflections do not reflect each other. An amount of
  // 0.25 gives copies at 0.25, 0.125, 0.0625 and 0.03125.
  Sound dry = sound;
  Biquad dark = Biquad::LowPass(1400, 0.7, sound.rate);
  dark.Apply(dry);
  float gain = amount;
  for (int k = 1; k <= 4; ++k) {
    sound.Mix(dry, delay * k * (1 + 0.15 * rng.Bipolar()), gain);
    gain *= 0.5f;
  }
}

/// A spent case hitting the floor.
Sound Casing(Rng& rng, int rate) {
  Sound s(rate, 0.25);
  for (int bounce = 0; bounce < 3; ++bounce) {
    // The bounces start near 0, 0.06 and 0.12 s, each up to 10 ms late, so the last 0.08 s ring
    // still ends inside the 0.25 s buffer.
    double at = 0.06 * bounce + 0.01 * rng.Unit();
    double f = rng.Range(3800, 5200);
    Sound ring(rate, 0.08);
    for (size_t i = 0; i < ring.samples.size(); ++i) {
      double t = static_cast<double>(i) / rate;
      ring.samples[i] =
          static_cast<float>((std::sin(2 * kPi * f * t) + 0.5 * std::sin(2 * kPi * f * 1.58 * t)) *
                             HitEnvelope(t, 0.0002, 0.012));
    }
    s.Mix(ring, at, 0.25f / (bounce + 1));
  }
  return s;
}

}  // namespace

// Renders crack and blast into one buffer and the thump into another, saturates only the first,
// then joins them before adding reflections and the optional action. The reflections therefore
// carry the thump but not the action.
Sound MakeGunshot(const Params& p, Rng& rng, int rate) {
  double body = Jittered(p, rng, "body", 90);
  double bodyDecay = p.Num("bodyDecay", 0.06);
  float bodyGain = static_cast<float>(p.Num("bodyGain", 0.8));
  float crack = static_cast<float>(p.Num("crack", 0.8));
  double crackDecay = p.Num("crackDecay", 0.004);
  double crackTone = p.Num("crackTone", 2500);
  float blast = static_cast<float>(p.Num("blast", 1));
  double tone = Jittered(p, rng, "tone", 3000);
  double tail = Jittered(p, rng, "tail", 0.25);
  float reflect = static_cast<float>(p.Num("reflect", 0.25));
  double reflectDelay = Jittered(p, rng, "reflectDelay", 0.09);
  float drive = static_cast<float>(p.Num("drive", 2.5));
  std::string action = p.Str("action", "");

  // The blast is driven hard; the thump stays clean under it so it does not ring on.
  Sound out(rate, tail * 3 + 0.05);
  Sound thump(rate, tail * 3 + 0.05);
  Biquad bright = Biquad::HighPass(crackTone, 0.7, rate);
  Biquad dark = Biquad::LowPass(tone, 0.7, rate);
  double bodyPhase = 0;
  for (size_t i = 0; i < out.samples.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    // Coefficients are renewed every 32 samples rather than at each one, which saves work. The
    // cutoff falls from tone towards 0.3 of it: 3000 Hz sinks towards 900.
    if (i % 32 == 0) dark.Retune(tone * (0.3 + 0.7 * std::exp(-t / (tail * 0.4))), 0.7, rate);
    double c = crack * 2 * bright.Process(rng.Bipolar()) * HitEnvelope(t, 0.0001, crackDecay);
    double b = blast * 1.5 * dark.Process(rng.Bipolar()) *
               (0.7 * HitEnvelope(t, 0.0008, tail * 0.18) + 0.3 * HitEnvelope(t, 0.002, tail * 0.5));
    out.samples[i] = static_cast<float>(c + b);
    // The pitch starts at 3.5 times body, 315 Hz for 90, and settles with a 5 ms time constant.
    // Summing the phase keeps the sine unbroken while its frequency moves.
    bodyPhase += 2 * kPi * body * (1 + 2.5 * std::exp(-t / 0.005)) / rate;
    thump.samples[i] = static_cast<float>(bodyGain * std::sin(bodyPhase) * HitEnvelope(t, 0.0005, bodyDecay));
  }
  out.Saturate(drive);
  out.Mix(thump, 0, 0.8f);
  AddReflections(out, reflect, reflectDelay, rng);

  if (action == "bolt") {
    nlohmann::json events = nlohmann::json::parse(
        R"({"events": [[0, "clack", 1800, 0.8], [0.12, "slide", 0.12, 0.5], [0.3, "slide", 0.1, 0.5], [0.42, "clack", 2300, 0.9]]})");
    // Takes a single number from rng as a seed, so rng moves on by the same amount however many
    // numbers the mechanism draws.
    Rng own(rng.Next());
    out.Mix(MakeMechanism(p.Child(events, "bolt"), own, rate), 0.45, 0.18f);
  } else if (action == "pump") {
    nlohmann::json events = nlohmann::json::parse(
        R"({"events": [[0, "slide", 0.09, 0.7], [0.1, "clack", 900, 1], [0.22, "slide", 0.08, 0.7], [0.31, "clack", 1300, 1]]})");
    Rng own(rng.Next());
    out.Mix(MakeMechanism(p.Child(events, "pump"), own, rate), 0.32, 0.22f);
  } else if (action == "casing") {
    out.Mix(Casing(rng, rate), 0.28 + 0.1 * rng.Unit(), 1.f);
  } else if (!action.empty()) {
    p.Fail("\"action\" is bolt, pump or casing, not \"" + action + "\"");
  }
  // Placed after the action, which may have lengthened the sound, so it fades the real end.
  out.FadeOut(0.03);
  return out;
}

Sound MakeRocket(const Params& p, Rng& rng, int rate) {
  double length = Jittered(p, rng, "length", 1.4);
  double body = Jittered(p, rng, "body", 55);
  Sound out(rate, length);
  Biquad roar = Biquad::BandPass(900, 0.9, rate);
  Biquad rumble = Biquad::LowPass(300, 0.7, rate);
  double phase = 0;
  for (size_t i = 0; i < out.samples.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    // Runs from 0 to 1 over the length. The roar's centre starts at 700 Hz, climbs to roughly 2570
    // Hz near u = 0.29 and is back at 700 Hz from 0.625 on, where the capped sine is zero.
    double u = t / length;
    // The motor catches, peaks and recedes: its band rises, then falls as it flies off.
    if (i % 32 == 0)
      roar.Retune(700 + 2200 * std::sin(kPi * std::min(u * 1.6, 1.0)) * (1 - 0.5 * u), 1.1, rate);
    // A 60 ms ramp opens the motor, and the factor 1 - u brings it to zero at the end.
    double motor = std::min(t / 0.06, 1.0) * std::exp(-u * 2.2) * (1 - u);
    double v = 2.2 * roar.Process(rng.Bipolar()) * motor + 1.6 * rumble.Process(rng.Bipolar()) * motor;
    phase += 2 * kPi * body * (1 + 2 * std::exp(-t / 0.01)) / rate;
    v += 1.2 * std::sin(phase) * HitEnvelope(t, 0.001, 0.09);
    v += 1.5 * rng.Bipolar() * HitEnvelope(t, 0.0001, 0.005);
    out.samples[i] = static_cast<float>(v);
  }
  // Crackle of the motor.
  for (int k = 0; k < 40; ++k) {
    double at = 0.05 + rng.Unit() * length * 0.6;
    size_t start = out.Frames(at);
    // Later crackles are softer: the exponent halves the largest possible gain about every 0.35 s.
    float gain = 0.5f * rng.Unit() * static_cast<float>(std::exp(-at * 2));
    for (size_t i = 0; i < out.Frames(0.004) && start + i < out.samples.size(); ++i)
      out.samples[start + i] += gain * rng.Bipolar();
  }
  out.Saturate(static_cast<float>(p.Num("drive", 1.8)));
  AddReflections(out, static_cast<float>(p.Num("reflect", 0.2)), p.Num("reflectDelay", 0.12), rng);
  out.FadeOut(0.2);
  return out;
}

}  // namespace tps::soundgen
