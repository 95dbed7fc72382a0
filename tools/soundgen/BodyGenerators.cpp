// Footsteps on several grounds, and wordless voices (grunts, cries) from a pulse through vowel formants.
#include <map>
#include <string>

#include "Generators.h"

namespace tps::soundgen {
namespace {

// A sine whose pitch starts at 1.7 times `freq` and settles within a few multiples of 8 ms, plus a
// shorter burst of low-passed noise for the contact. At 80 Hz it starts at 136 Hz. The buffer
// holds six decay times, so the tail has died away before it ends.
Sound Thump(double freq, double decay, Rng& rng, int rate, double noiseTone = 1200) {
  Sound s(rate, decay * 6 + 0.01);
  Biquad dark = Biquad::LowPass(noiseTone, 0.7, rate);
  double phase = 0;
  for (size_t i = 0; i < s.samples.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    phase += 2 * kPi * freq * (1 + 0.7 * std::exp(-t / 0.008)) / rate;
    s.samples[i] =
        static_cast<float>(std::sin(phase) * HitEnvelope(t, 0.001, decay) +
                           1.5 * dark.Process(rng.Bipolar()) * HitEnvelope(t, 0.0005, decay * 0.6));
  }
  return s;
}

/// Noise in a band with a ragged envelope: grit, leaves, gravel.
Sound Grains(int count, double spread, double low, double high, double grainDecay, Rng& rng, int rate) {
  Sound s(rate, spread + 0.05);
  for (int k = 0; k < count; ++k) {
    // The exponent crowds the grains towards the start: a draw of 0.5 lands at 0.38 of the spread.
    double at = spread * std::pow(rng.Unit(), 1.4);
    Biquad band = Biquad::BandPass(rng.Range(static_cast<float>(low), static_cast<float>(high)), 3, rate);
    Sound grain(rate, grainDecay * 6);
    for (size_t i = 0; i < grain.samples.size(); ++i)
      grain.samples[i] =
          3 * band.Process(rng.Bipolar()) * HitEnvelope(static_cast<double>(i) / rate, 0.0003, grainDecay);
    // Later grains are also quieter, down to 0.3 of their random level at the end of the spread.
    s.Mix(grain, at, rng.Range(0.2f, 1.f) * static_cast<float>(1 - 0.7 * at / spread));
  }
  return s;
}

// The partials are not whole multiples of `freq`, which makes the sound metallic instead of a
// clear note. Higher ones are weaker and die sooner: with a decay of 0.09 the fifth has a fifth of
// the level and a decay of 0.03.
Sound Ring(double freq, double decay, int rate) {
  Sound s(rate, decay * 5);
  const double ratios[] = {1, 1.47, 2.09, 2.56, 3.9};
  for (size_t i = 0; i < s.samples.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    double v = 0;
    for (int k = 0; k < 5; ++k)
      v += std::sin(2 * kPi * freq * ratios[k] * t) * HitEnvelope(t, 0.0005, decay / (1 + 0.5 * k)) / (k + 1);
    s.samples[i] = static_cast<float>(v);
  }
  return s;
}

// Builds one contact with the ground from a thump and a surface layer. `weight` scales only that
// layer, and only for concrete and metal; the other surfaces ignore it. `p` serves just to report
// an unknown surface.
Sound Footfall(const std::string& surface, float weight, Rng& rng, int rate, const Params& p) {
  if (surface == "concrete") {
    Sound s = Thump(rng.Range(75, 95), 0.018, rng, rate, 3500);
    s.Mix(Grains(6, 0.03, 2500, 7000, 0.002, rng, rate), 0.002, 0.25f * weight);
    return s;
  }
  if (surface == "gravel") {
    Sound s = Thump(rng.Range(60, 80), 0.02, rng, rate, 800);
    s.Scale(0.5f);
    s.Mix(Grains(34, 0.09, 1500, 6500, 0.003, rng, rate), 0.0, 0.8f);
    return s;
  }
  if (surface == "grass") {
    Sound s = Thump(rng.Range(55, 70), 0.02, rng, rate, 500);
    s.Scale(0.4f);
    s.Mix(Grains(40, 0.12, 2000, 5000, 0.006, rng, rate), 0.005, 0.6f);
    return s;
  }
  if (surface == "metal") {
    Sound s = Thump(rng.Range(90, 110), 0.015, rng, rate, 2500);
    s.Mix(Ring(rng.Range(420, 520), 0.09, rate), 0.0, 0.35f * weight);
    return s;
  }
  if (surface == "wood") {
    Sound s = Thump(rng.Range(150, 180), 0.035, rng, rate, 1500);
    s.Mix(Grains(4, 0.02, 600, 1200, 0.01, rng, rate), 0.0, 0.4f);
    return s;
  }
  // Nothing is returned after this, so the function relies on Fail not returning.
  p.Fail("\"surface\" is concrete, gravel, grass, metal or wood, not \"" + surface + "\"");
}

// Centres in Hz of the three resonances that MakeVocal gives to its band-pass filters.
struct Formants {
  double f1, f2, f3;
};

// The table is built on the first call and only read afterwards. An unknown name must end in Fail,
// since `found` is dereferenced right after it.
Formants Vowel(const Params& p, const std::string& name) {
  static const std::map<std::string, Formants> vowels{{"a", {730, 1090, 2440}},  {"o", {570, 840, 2410}},
                                                      {"u", {300, 870, 2240}},   {"e", {530, 1840, 2480}},
                                                      {"i", {270, 2290, 3010}},  {"uh", {640, 1190, 2390}},
                                                      {"ae", {660, 1720, 2410}}, {"er", {490, 1350, 1690}}};
  auto found = vowels.find(name);
  if (found == vowels.end()) p.Fail("there is no vowel \"" + name + "\" (a, o, u, e, i, uh, ae, er)");
  return found->second;
}

}  // namespace

Sound MakeFootstep(const Params& p, Rng& rng, int rate) {
  std::string surface = p.Str("surface", "concrete");
  // Heel, then the rest of the foot a moment later, softer.
  Sound out = Footfall(surface, 1.f, rng, rate, p);
  // The second contact is generated afresh with new random draws, so it differs from the first in
  // pitch and grain as well as in level.
  out.Mix(Footfall(surface, 0.6f, rng, rate, p), rng.Range(0.035f, 0.06f), rng.Range(0.35f, 0.6f));
  out.FadeOut(0.01);
  return out;
}

Sound MakeVocal(const Params& p, Rng& rng, int rate) {
  double length = p.Num("length", 0.5) * (1 + 0.1 * rng.Bipolar());
  const nlohmann::json& pitch = p.Array("pitch");
  if (pitch.size() != 3) p.Fail("\"pitch\" is [start, peak, end] in Hz");
  // One shift for all three pitches moves the whole contour and keeps its shape.
  double shift = 1 + 0.04 * rng.Bipolar();
  double f0Start = pitch[0].get<double>() * shift, f0Peak = pitch[1].get<double>() * shift,
         f0End = pitch[2].get<double>() * shift;
  double peakAt = p.Num("peakAt", 0.2);
  std::vector<Formants> vowels;
  for (const nlohmann::json& v : p.Array("vowels")) vowels.push_back(Vowel(p, v.get<std::string>()));
  if (vowels.empty()) vowels.push_back(Vowel(p, "a"));
  double formantShift = p.Num("formants", 1);
  float rasp = static_cast<float>(p.Num("rasp", 0.2));
  float breath = static_cast<float>(p.Num("breath", 0.15));
  double attack = p.Num("attack", 0.03);
  double release = p.Num("release", 0.12);

  // The extra `release` seconds hold the fade after the voiced part, which lasts `length`.
  Sound out(rate, length + release);
  Oscillator glottis(Wave::Saw);
  Biquad tilt = Biquad::LowPass(3500, 0.6, rate);
  Biquad f1 = Biquad::BandPass(700, 8, rate), f2 = Biquad::BandPass(1100, 10, rate),
         f3 = Biquad::BandPass(2400, 16, rate);
  OnePole wobble(12, rate);
  double periodPhase = 0;
  float shimmer = 1;
  for (size_t i = 0; i < out.samples.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    // Stays at 1 during the release, so the voice fades on its end pitch and last vowel.
    double u = std::min(t / length, 1.0);
    // Two straight lines meeting at the peak: from 200 to 300 Hz with peakAt 0.2, u = 0.1 gives
    // 250 Hz.
    double f0 = u < peakAt ? f0Start + (f0Peak - f0Start) * (u / peakAt)
                           : f0Peak + (f0End - f0Peak) * ((u - peakAt) / (1 - peakAt));
    f0 *= 1 + 0.02 * wobble.Process(rng.Bipolar()) * (1 + 4 * rasp);
    if (i % 32 == 0) {
      // Spreads the vowels evenly over the voice. With three vowels, u = 0.75 gives along = 1.5,
      // halfway between the second and third. The clamps on a and b cover a single vowel and the
      // very end, where both indices name the last one.
      double along = u * (vowels.size() - 1);
      size_t a = std::min(static_cast<size_t>(along), vowels.size() - 1);
      size_t b = std::min(a + 1, vowels.size() - 1);
      double w = along - a;
      auto mixf = [&](double Formants::*f) {
        return ((vowels[a].*f) * (1 - w) + (vowels[b].*f) * w) * formantShift;
      };
      // Dividing the centre by a fixed number of Hz keeps the bandwidth constant as the formant
      // moves: 730 Hz gives a Q of about 8.1.
      f1.Retune(mixf(&Formants::f1), mixf(&Formants::f1) / 90, rate);
      f2.Retune(mixf(&Formants::f2), mixf(&Formants::f2) / 110, rate);
      f3.Retune(mixf(&Formants::f3), mixf(&Formants::f3) / 150, rate);
    }
    // A rough voice: every other period is weaker and each one a little different.
    periodPhase += f0 / rate;
    if (periodPhase >= 1) {
      periodPhase -= 1;
      // A new level is drawn once per pitch period and held until the next. With a rasp of 0.2 it
      // lies between 0.84 and 0.94; with 0 it stays at 1.
      shimmer = 1 - rasp * (0.5f * rng.Unit() + 0.3f);
    }
    // Breath noise joins after the tilt filter and the shimmer, so neither affects it, but the
    // formants shape it too.
    float source = tilt.Process(glottis.Next(f0, rate)) * shimmer + breath * rng.Bipolar();
    double v = 1.0 * f1.Process(source) + 0.6 * f2.Process(source) + 0.3 * f3.Process(source);
    double env = Adsr(t, length, attack, length * 0.6, 0.5f, release);
    out.samples[i] = static_cast<float>(v * env);
  }
  out.Saturate(1.f + 3.f * rasp);
  return out;
}

}  // namespace tps::soundgen
