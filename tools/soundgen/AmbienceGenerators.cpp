// Background loops. Each is rendered a second longer than its loop and crossfaded into itself.
#include <string>

#include "Generators.h"

namespace tps::soundgen {
namespace {

// MakeAmbience adds this to the requested length and passes the same value to MakeLoop, so the
// rendering and the overlap must change together: a length of 8 renders 9 seconds.
constexpr double kCrossfade = 1.0;

/// Slow smooth wandering in [0, 1]: sums of sines at unrelated rates with seeded phases.
class Drift {
 public:
  // Takes six random draws, so adding or removing a Drift shifts everything drawn from the same
  // generator after it. With Unit() in 0..1 and a speed of 0.12, the slowest sine runs at 0.042 to
  // 0.126 Hz.
  Drift(Rng& rng, double speed) {
    for (int k = 0; k < 3; ++k) {
      rates_[k] = speed * (0.5 + rng.Unit()) * (k + 1) * 0.7;
      phases_[k] = rng.Unit() * 2 * kPi;
    }
  }
  double At(double t) const {
    double v = 0;
    for (int k = 0; k < 3; ++k) v += std::sin(2 * kPi * rates_[k] * t + phases_[k]) / (k + 1);
    // The weights 1 + 1/2 + 1/3 sum to about 1.833, so dividing by 1.84 keeps the result just
    // inside 0..1 even when all three sines peak together. The retuning ranges of the callers
    // depend on that.
    return 0.5 + 0.5 * v / 1.84;
  }

 private:
  double rates_[3];
  double phases_[3];
};

Sound Wind(double length, Rng& rng, int rate) {
  Sound s(rate, length);
  Drift gust(rng, 0.12), pitch(rng, 0.07), whistle(rng, 0.2);
  Biquad body = Biquad::BandPass(500, 0.7, rate), high = Biquad::BandPass(1200, 9, rate);
  OnePole soft(2500, rate);
  for (size_t i = 0; i < s.samples.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    // The drifts move so slowly that new coefficients every 32 samples are enough. The test also
    // holds at sample 0, so the centre frequencies given at construction are replaced before any
    // noise passes through.
    if (i % 32 == 0) {
      body.Retune(250 + 600 * pitch.At(t), 0.8, rate);
      high.Retune(900 + 700 * whistle.At(t), 12, rate);
    }
    double g = 0.25 + 0.75 * gust.At(t);
    float n = soft.Process(rng.Bipolar());
    // The whistle is multiplied by g twice, so it fades faster than the body in a lull: at g =
    // 0.25 its factor is 0.5 * 0.0625 = 0.03, at g = 1 it is 0.5.
    s.samples[i] = static_cast<float>(g * (2.0 * body.Process(n) + 0.5 * g * high.Process(rng.Bipolar())));
  }
  return s;
}

Sound City(double length, Rng& rng, int rate) {
  Sound s(rate, length);
  Biquad rumble = Biquad::LowPass(180, 0.7, rate), traffic = Biquad::BandPass(600, 0.8, rate);
  Drift swell(rng, 0.1);
  for (size_t i = 0; i < s.samples.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    // A 60 Hz tone with its second and third harmonics, each weaker than the one before.
    double hum = 0.05 * std::sin(2 * kPi * 60 * t) + 0.03 * std::sin(2 * kPi * 120 * t + 1) +
                 0.015 * std::sin(2 * kPi * 180 * t + 2);
    s.samples[i] = static_cast<float>(1.5 * rumble.Process(rng.Bipolar()) +
                                      (0.3 + 0.7 * swell.At(t)) * 0.8 * traffic.Process(rng.Bipolar()) + hum);
  }
  // Cars going by: a band of noise that rises and falls in pitch and level.
  for (int car = 0; car < static_cast<int>(length / 2.5); ++car) {
    // MakeAmbience renders at least 4 seconds, so this range stays positive. A pass of up to 3.5
    // seconds may still reach past the end.
    double at = rng.Unit() * (length - 3);
    double d = rng.Range(2.f, 3.5f);
    Sound pass(rate, d);
    Biquad band = Biquad::BandPass(400, 1.2, rate);
    for (size_t i = 0; i < pass.samples.size(); ++i) {
      double u = static_cast<double>(i) / pass.samples.size();
      // The cosine runs from 1 to -1, so the band falls from 800 Hz through 500 Hz at the middle
      // to 200 Hz, while the squared sine below makes the level zero at the start and highest
      // halfway.
      if (i % 32 == 0) band.Retune(500 + 300 * std::cos(kPi * u), 1.2, rate);
      pass.samples[i] = static_cast<float>(2 * band.Process(rng.Bipolar()) * std::pow(std::sin(kPi * u), 2));
    }
    s.Mix(pass, at, rng.Range(0.3f, 0.6f));
  }
  // A distant horn now and then.
  for (int horn = 0; horn < 2; ++horn) {
    double at = rng.Unit() * (length - 1.5);
    Sound h(rate, 0.5);
    Oscillator a(Wave::Square), b(Wave::Square);
    double f = rng.Range(330, 420);
    for (size_t i = 0; i < h.samples.size(); ++i) {
      double t = static_cast<double>(i) / rate;
      // A ratio of 1.26 puts the second square wave about a major third (four semitones) above the
      // first.
      h.samples[i] = (a.Next(f, rate) + b.Next(f * 1.26, rate)) * Adsr(t, 0.4, 0.02, 0.3, 0.8f, 0.08);
    }
    Biquad::LowPass(900, 0.7, rate).Apply(h);
    Reverb(h, 0.8f, 0.6f);
    s.Mix(h, at, 0.06f);
  }
  return s;
}

Sound Chirp(Rng& rng, int rate) {
  // A bird: a few quick whistled sweeps.
  int notes = rng.Int(2, 6);
  double base = rng.Range(2200, 4200);
  double dir = rng.Chance(0.5f) ? 1 : -1;
  Sound s(rate, notes * 0.09 + 0.1);
  // The phase is summed sample by sample because the frequency changes within a note; sin(2 * pi *
  // f * t) with a moving f would give the wrong pitch.
  double phase = 0;
  for (int n = 0; n < notes; ++n) {
    // The spacing is drawn anew for each note, so neighbours can overlap or even swap: note 3 may
    // start at 0.21 s and note 2 at 0.2 s. That is why samples are added and not assigned.
    double at = n * rng.Range(0.07f, 0.1f);
    double d = rng.Range(0.03f, 0.06f);
    size_t start = s.Frames(at);
    for (size_t i = 0; i < s.Frames(d) && start + i < s.samples.size(); ++i) {
      double u = static_cast<double>(i) / s.Frames(d);
      // The pitch glides by 35% up or down: a base of 3000 Hz ends near 4050 or 1950. Since u * d
      // is the time into the note in seconds, the second factor is an 80 Hz flutter of 5%.
      double f = base * (1 + dir * 0.35 * u) * (1 + 0.05 * std::sin(2 * kPi * 80 * u * d));
      phase += 2 * kPi * f / rate;
      s.samples[start + i] += static_cast<float>(std::sin(phase) * std::sin(kPi * u));
    }
  }
  return s;
}

Sound Jungle(double length, Rng& rng, int rate) {
  Sound s(rate, length);
  // Insects: a high buzz pulsing fast, swelling slowly.
  Biquad buzz = Biquad::BandPass(5200, 8, rate);
  Biquad leaves = Biquad::BandPass(2500, 0.7, rate);
  Drift swell(rng, 0.08), rustle(rng, 0.3);
  double pulse = rng.Range(28, 40);
  for (size_t i = 0; i < s.samples.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    // Used squared below, which narrows the pulses and leaves clearer gaps between them.
    double chirr = 0.5 + 0.5 * std::sin(2 * kPi * pulse * t);
    s.samples[i] =
        static_cast<float>(0.6 * buzz.Process(rng.Bipolar()) * chirr * chirr * (0.3 + 0.7 * swell.At(t)) +
                           0.25 * leaves.Process(rng.Bipolar()) * rustle.At(t));
  }
  // Birds here and there, and a frog.
  for (int k = 0; k < static_cast<int>(length * 1.6); ++k)
    s.Mix(Chirp(rng, rate), rng.Unit() * (length - 0.6), rng.Range(0.08f, 0.25f));
  // One croak for every two full seconds: a 9 second rendering gets 4.
  for (int k = 0; k < static_cast<int>(length / 2); ++k) {
    double at = rng.Unit() * (length - 0.5);
    Sound croak(rate, 0.25);
    Biquad band = Biquad::BandPass(rng.Range(300, 500), 4, rate);
    // Each narrow pulse, 25 to 45 a second, sets the band-pass ringing, so the croak is a rattle
    // coloured by the filter and not a steady tone.
    Oscillator pulses(Wave::Pulse12);
    double f = rng.Range(25, 45);
    for (size_t i = 0; i < croak.samples.size(); ++i) {
      double u = static_cast<double>(i) / croak.samples.size();
      croak.samples[i] = band.Process(pulses.Next(f, rate)) * static_cast<float>(std::sin(kPi * u));
    }
    s.Mix(croak, at, 0.25f);
  }
  return s;
}

Sound Rain(double length, Rng& rng, int rate) {
  Sound s(rate, length);
  // `low` is a high-pass: in series with `hiss` it leaves roughly 300 to 7000 Hz, and `rumble`
  // fills in below from separate noise.
  Biquad hiss = Biquad::LowPass(7000, 0.7, rate), low = Biquad::HighPass(300, 0.7, rate);
  Biquad rumble = Biquad::LowPass(120, 0.7, rate);
  for (size_t i = 0; i < s.samples.size(); ++i)
    s.samples[i] = 0.35f * low.Process(hiss.Process(rng.Bipolar())) + 0.6f * rumble.Process(rng.Bipolar());
  // Drops: many tiny ringing ticks.
  int drops = static_cast<int>(length * 260);
  for (int k = 0; k < drops; ++k) {
    size_t start = s.Frames(rng.Unit() * length);
    double f = rng.Range(1800, 7000);
    // Squaring makes loud drops rare: a draw of 0.5 gives a level of 0.1, and only a draw near 1
    // approaches 0.4.
    float g = std::pow(rng.Unit(), 2.f) * 0.4f;
    double decay = rng.Range(0.001f, 0.004f);
    // Six decay times are enough for an exponential to fall to about 0.25%. The second test stops
    // drops that start near the end from writing outside the buffer.
    for (size_t i = 0; i < s.Frames(decay * 6) && start + i < s.samples.size(); ++i) {
      double t = static_cast<double>(i) / rate;
      s.samples[start + i] +=
          static_cast<float>(g * std::sin(2 * kPi * f * t) * HitEnvelope(t, 0.0002, decay));
    }
  }
  return s;
}

Sound Machinery(double length, Rng& rng, int rate) {
  Sound s(rate, length);
  Oscillator motor(Wave::Saw), whine(Wave::Sine);
  Biquad dark = Biquad::LowPass(500, 0.9, rate);
  Drift wander(rng, 0.15);
  for (size_t i = 0; i < s.samples.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    double hum = dark.Process(motor.Next(49 + 2 * wander.At(t), rate));
    // The whine sweeps between 440 and 800 Hz once every 4 seconds.
    double servo = 0.06 * whine.Next(620 + 180 * std::sin(2 * kPi * 0.25 * t), rate);
    s.samples[i] = static_cast<float>(0.6 * hum + servo);
  }
  // A press thumps every second, steam hisses every few.
  for (double at = 0.2; at < length - 0.3; at += 1.0) {
    Sound clunk(rate, 0.4);
    double phase = 0;
    Biquad clank = Biquad::BandPass(1800, 6, rate);
    for (size_t i = 0; i < clunk.samples.size(); ++i) {
      double t = static_cast<double>(i) / rate;
      // The thump drops from 105 Hz towards 55 Hz with a 20 ms time constant.
      phase += 2 * kPi * (55 + 50 * std::exp(-t / 0.02)) / rate;
      clunk.samples[i] =
          static_cast<float>(std::sin(phase) * HitEnvelope(t, 0.001, 0.08) +
                             1.5 * clank.Process(rng.Bipolar()) * HitEnvelope(t, 0.0005, 0.03));
    }
    s.Mix(clunk, at, 0.7f);
  }
  // In a 9 second rendering the hisses start at 1.3, 4.4 and 7.5 s; the limit of length - 1 leaves
  // room for all 0.9 seconds of the last one.
  for (double at = 1.3; at < length - 1; at += 3.1) {
    Sound steam(rate, 0.9);
    Biquad high = Biquad::HighPass(3000, 0.7, rate);
    for (size_t i = 0; i < steam.samples.size(); ++i) {
      double u = static_cast<double>(i) / steam.samples.size();
      // Opens over the first tenth, then closes linearly to zero.
      steam.samples[i] = high.Process(rng.Bipolar()) * static_cast<float>(std::min(u * 10, 1.0) * (1 - u));
    }
    s.Mix(steam, at, 0.25f);
  }
  return s;
}

Sound Night(double length, Rng& rng, int rate) {
  Sound s(rate, length);
  Biquad air = Biquad::LowPass(400, 0.7, rate);
  for (size_t i = 0; i < s.samples.size(); ++i) s.samples[i] = 0.4f * air.Process(rng.Bipolar());
  // Crickets: trains of short high pulses.
  for (int cricket = 0; cricket < 3; ++cricket) {
    double f = rng.Range(3800, 4800);
    double period = rng.Range(0.5f, 0.9f);
    // The gap is varied by up to 10% after every chirp, so the three crickets slide against each
    // other and do not lock into a rhythm.
    for (double at = rng.Unit() * period; at < length; at += period * rng.Range(0.9f, 1.1f)) {
      Sound chirp(rate, 0.12);
      for (size_t i = 0; i < chirp.samples.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        // One pulse per 25 ms gives 4.8 pulses in a 0.12 s chirp; the half sine over the whole
        // chirp brings the cut-off last pulse down to zero.
        double pulse = std::sin(kPi * std::fmod(t, 0.025) / 0.025);
        double gate = pulse * pulse;
        chirp.samples[i] = static_cast<float>(gate * std::sin(2 * kPi * f * t) * std::sin(kPi * t / 0.12));
      }
      s.Mix(chirp, at, 0.12f / (cricket + 1));
    }
  }
  return s;
}

}  // namespace

Sound MakeAmbience(const Params& p, Rng& rng, int rate) {
  std::string type = p.Str("type", "wind");
  double length = p.Num("length", 8);
  // The lower bound also protects the generators, which subtract up to 3 seconds from the rendered
  // length to place their events.
  if (length < 3 || length > 30) p.Fail("\"length\" of an ambience is 3..30 seconds");
  double rendered = length + kCrossfade;
  Sound s;
  if (type == "wind")
    s = Wind(rendered, rng, rate);
  else if (type == "city")
    s = City(rendered, rng, rate);
  else if (type == "jungle")
    s = Jungle(rendered, rng, rate);
  else if (type == "rain")
    s = Rain(rendered, rng, rate);
  else if (type == "machinery")
    s = Machinery(rendered, rng, rate);
  else if (type == "night")
    s = Night(rendered, rng, rate);
  else
    p.Fail("\"type\" is wind, city, jungle, rain, machinery or night, not \"" + type + "\"");
  // Events mixed in near the end may run over, so the length is settled before MakeLoop works on
  // the last second.
  s.Trim(rendered);
  s.MakeLoop(kCrossfade);
  return s;
}

}  // namespace tps::soundgen
