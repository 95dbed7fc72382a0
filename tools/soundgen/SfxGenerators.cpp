// Interface sounds and the general effects other recipes are layered from.
#include <charconv>
#include <string>

#include "Generators.h"

namespace tps::soundgen {
namespace {

// Scales the value by a random share: with a jitter of 0.1 and bipolar draws from -1 to 1, 2500
// lands between 2250 and 2750. A value of 0 stays 0. The draw happens even without jitter, so
// adding some to a recipe doesn't shift the random numbers that follow.
double Jittered(const Params& p, Rng& rng, const char* key, double fallback) {
  return p.Num(key, fallback) * (1 + p.Num("jitter", 0) * rng.Bipolar());
}

// The whole text has to be a number, so "880x" and an empty string fail.
double ParseNumber(const Params& p, std::string_view text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    p.Fail("\"" + std::string(text) + "\" is neither a number nor a note like C5 or F#4");
  return value;
}

/// A note name ("C5", "F#4") or a frequency in Hz ("880").
double ParseFrequency(const Params& p, std::string_view text) {
  // Note names are tried first; a negative answer means the text isn't one and is read as Hz.
  int midi = ParseNote(text);
  return midi >= 0 ? NoteFrequency(midi) : ParseNumber(p, text);
}

struct BlipNote {
  bool rest = false;
  double from = 0, to = 0, length = 0.05, gain = 1;
};

/// "E6:0.08", "E6>B6:0.1" (a slide), "880:0.05:0.5" (with a gain), "r:0.05" (a rest).
BlipNote ParseBlipNote(const Params& p, const std::string& text) {
  BlipNote note;
  size_t colon = text.find(':');
  if (colon == std::string::npos) p.Fail("note \"" + text + "\" needs a length, like \"" + text + ":0.1\"");
  std::string pitch = text.substr(0, colon);
  std::string rest = text.substr(colon + 1);
  size_t second = rest.find(':');
  // Without a second colon the position is npos, and substr takes all that is left. "880:0.05:0.5"
  // gives a length of 0.05 and a gain of 0.5.
  note.length = ParseNumber(p, rest.substr(0, second));
  if (second != std::string::npos) note.gain = ParseNumber(p, rest.substr(second + 1));
  if (pitch == "r") {
    note.rest = true;
    return note;
  }
  size_t arrow = pitch.find('>');
  note.from = ParseFrequency(p, pitch.substr(0, arrow));
  note.to = arrow == std::string::npos ? note.from : ParseFrequency(p, pitch.substr(arrow + 1));
  return note;
}

}  // namespace

// Each note is made in a buffer of its own, long enough for its release, and mixed in at the
// running time. That time moves on by length and gap only, so a release overlaps the next note
// unless the gap is as long.
Sound MakeBlip(const Params& p, Rng& rng, int rate) {
  Wave wave = ParseWave(p.Str("wave", "square"));
  double attack = p.Num("attack", 0.003);
  double release = p.Num("release", 0.02);
  double gap = p.Num("gap", 0);
  double decay = p.Num("decay", 0.5);  // as a share of each note's length
  float sustain = static_cast<float>(p.Num("sustain", 0));
  double detune = p.Num("detune", 0);
  double vibrato = p.Num("vibrato", 0);
  double vibratoRate = p.Num("vibratoRate", 6);
  double tick = p.Num("noise", 0);
  // Drawn once for the whole blip, so its notes keep their intervals to one another.
  double pitch = Jittered(p, rng, "pitch", 1);
  Sound out(rate, 0);
  double at = 0;
  for (const nlohmann::json& item : p.Array("notes")) {
    if (!item.is_string()) p.Fail("notes are strings like \"E6:0.08\", not " + item.dump());
    BlipNote note = ParseBlipNote(p, item.get<std::string>());
    if (note.rest) {
      at += note.length + gap;
      continue;
    }
    Sound n(rate, note.length + release);
    Oscillator a(wave, rng.Next()), b(wave, rng.Next());
    double ratio = note.to / note.from;
    for (size_t i = 0; i < n.samples.size(); ++i) {
      double t = static_cast<double>(i) / rate;
      // Slides by ratio, not by Hz, so the pitch covers equal intervals in equal time: halfway
      // from 440 to 880 it is at about 622. The min holds the target pitch through the release.
      double f = note.from * std::pow(ratio, std::min(t / note.length, 1.0)) * pitch;
      // Vibrato is in cents, 1200 to the octave, so it sounds equally wide at any pitch.
      if (vibrato > 0) f *= std::pow(2.0, vibrato / 1200 * std::sin(2 * kPi * vibratoRate * t));
      float s = a.Next(f, rate);
      if (detune != 0) s = 0.5f * (s + b.Next(f * std::pow(2.0, detune / 1200), rate));
      s *= Adsr(t, note.length, attack, note.length * decay, sustain, release);
      // Added after the note's envelope, so a slow attack doesn't soften the tick.
      if (tick > 0) s += static_cast<float>(tick) * rng.Bipolar() * HitEnvelope(t, 0.0003, 0.003);
      n.samples[i] = s * static_cast<float>(note.gain);
    }
    out.Mix(n, at);
    at += note.length + gap;
  }
  // A list with nothing but rests mixes nothing and is refused here too.
  if (out.samples.empty()) p.Fail("a blip needs \"notes\"");
  return out;
}

// "noise" blends filtered noise with a sine at the same frequency: at 1 the sine is gone, at 0 the
// noise is. "body" is a separate low knock laid on top.
Sound MakeClick(const Params& p, Rng& rng, int rate) {
  double freq = Jittered(p, rng, "freq", 2500);
  double q = p.Num("q", 4);
  double length = p.Num("length", 0.012);
  float noise = static_cast<float>(p.Num("noise", 0.6));
  double body = p.Num("body", 0);
  double bodyDecay = p.Num("bodyDecay", 0.02);
  // Several times the longest decay, so the envelopes can die away before the buffer ends; the
  // defaults give 7 * 0.012 + 0.005 = 0.089 s.
  Sound out(rate, 7 * std::max(length, body > 0 ? bodyDecay : 0.0) + 0.005);
  Biquad band = Biquad::BandPass(freq, q, rate);
  double bodyPhase = 0;
  for (size_t i = 0; i < out.samples.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    float env = HitEnvelope(t, 0.0003, length);
    float s = noise * 3.f * band.Process(rng.Bipolar()) * env;
    s +=
        (1 - noise) * static_cast<float>(std::sin(2 * kPi * freq * t)) * HitEnvelope(t, 0.0003, length * 0.8);
    if (body > 0) {
      // The knock starts at 1.6 times its pitch and quickly settles. Since the pitch moves, the
      // phase is summed sample by sample; working it out from t alone would bend the pitch
      // wrongly.
      bodyPhase += 2 * kPi * body * (1 + 0.6 * std::exp(-t / 0.006)) / rate;
      s += 0.8f * static_cast<float>(std::sin(bodyPhase)) * HitEnvelope(t, 0.0005, bodyDecay);
    }
    out.samples[i] = s;
  }
  return out;
}

Sound MakeWhoosh(const Params& p, Rng& rng, int rate) {
  double length = Jittered(p, rng, "length", 0.35);
  double from = p.Num("from", 400), to = p.Num("to", 3000);
  double q = p.Num("q", 1.5);
  // Kept off 0 and 1 because the rise divides by peakAt and the fall by 1 - peakAt.
  double peakAt = std::clamp(p.Num("peakAt", 0.6), 0.05, 0.95);
  float tone = static_cast<float>(p.Num("tone", 0));
  // By default the tone follows the same sweep as the noise.
  double toneFrom = p.Num("toneFrom", from), toneTo = p.Num("toneTo", to);
  Sound out(rate, length);
  Biquad band = Biquad::BandPass(from, q, rate);
  double phase = 0;
  for (size_t i = 0; i < out.samples.size(); ++i) {
    double u = static_cast<double>(i) / out.samples.size();
    // Retuning every 16 samples is fine enough for a smooth sweep and spares the work of doing it
    // for each one. The sweep goes by ratio: from 400 to 3000 it passes about 1095 Hz halfway.
    if (i % 16 == 0) band.Retune(from * std::pow(to / from, u), q, rate);
    // A quarter sine up and a quarter cosine down, both 1 at the peak. Squaring makes the ends
    // gentle: with the peak at 0.6, the level at 0.3 is 0.5.
    double shaped =
        u < peakAt ? std::sin(kPi / 2 * u / peakAt) : std::cos(kPi / 2 * (u - peakAt) / (1 - peakAt));
    float env = static_cast<float>(shaped * shaped);
    phase += 2 * kPi * toneFrom * std::pow(toneTo / toneFrom, u) / rate;
    out.samples[i] = (2.f * band.Process(rng.Bipolar()) + tone * static_cast<float>(std::sin(phase))) * env;
  }
  return out;
}

// Adds up sines at uneven multiples of the frequency, which is what makes it sound like metal. A
// partial's decay is a share of the bell's: with 0.4 s, the default 2.76 partial gets 0.24 s, so
// the high ones fade first.
Sound MakeBell(const Params& p, Rng& rng, int rate) {
  double freq = Jittered(p, rng, "freq", 1200);
  double decay = p.Num("decay", 0.4);
  float strike = static_cast<float>(p.Num("strike", 0.3));
  struct Partial {
    double ratio, gain, decay;
  };
  std::vector<Partial> partials;
  for (const nlohmann::json& item : p.Array("partials")) {
    if (!item.is_array() || item.size() != 3 || !item[0].is_number() || !item[1].is_number() ||
        !item[2].is_number())
      p.Fail("a partial is [ratio, gain, decay share], not " + item.dump());
    partials.push_back({item[0].get<double>(), item[1].get<double>(), item[2].get<double>()});
  }
  if (partials.empty()) partials = {{1, 1, 1}, {2.76, 0.5, 0.6}, {5.4, 0.3, 0.35}, {8.93, 0.15, 0.2}};
  // Capped at about four seconds, so a decay over 0.8 s is cut while still ringing; the fade at
  // the end hides that.
  Sound out(rate, std::min(decay * 5, 4.0) + 0.01);
  std::vector<double> phases;
  // In turns, not radians, as they are added inside the bracket that 2 pi multiplies. Scattered
  // phases keep the partials from all peaking together.
  for (size_t k = 0; k < partials.size(); ++k) phases.push_back(rng.Unit());
  Biquad band = Biquad::BandPass(freq * 3, 2, rate);
  for (size_t i = 0; i < out.samples.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    double s = 0;
    for (size_t k = 0; k < partials.size(); ++k)
      s += partials[k].gain * std::sin(2 * kPi * (freq * partials[k].ratio * t + phases[k])) *
           HitEnvelope(t, 0.001, decay * partials[k].decay);
    s += strike * band.Process(rng.Bipolar()) * HitEnvelope(t, 0.0002, 0.003);
    out.samples[i] = static_cast<float>(s);
  }
  out.FadeOut(0.01);
  return out;
}

Sound MakeImpact(const Params& p, Rng& rng, int rate) {
  double low = Jittered(p, rng, "low", 70);
  double lowDecay = p.Num("lowDecay", 0.12);
  float noise = static_cast<float>(p.Num("noise", 0.6));
  double noiseTone = Jittered(p, rng, "noiseTone", 2000);
  double noiseDecay = p.Num("noiseDecay", 0.06);
  double ring = Jittered(p, rng, "ring", 0);
  double ringDecay = p.Num("ringDecay", 0.2);
  float ringGain = static_cast<float>(p.Num("ringGain", 0.3));
  float rattle = static_cast<float>(p.Num("rattle", 0));
  double rattleLength = p.Num("rattleLength", 0.2);
  // With the defaults this is 6 * 0.12 + 0.01 = 0.73 s. The ring counts only when it is on, and a
  // "ring" of 0 stays off whatever the jitter.
  double length = 6 * std::max({lowDecay, noiseDecay, ring > 0 ? ringDecay : 0.0}) + 0.01;
  // The last grain can start 0.01 s after rattleLength and lasts 0.02 s, so the extra 0.05 s holds
  // it.
  if (rattle > 0) length = std::max(length, rattleLength + 0.05);
  Sound out(rate, length);
  Biquad dark = Biquad::LowPass(noiseTone, 0.8, rate);
  double lowPhase = 0;
  const double ringRatios[] = {1, 1.47, 2.09, 2.56};
  for (size_t i = 0; i < out.samples.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    // The thump drops from 2.5 times its pitch: 70 Hz starts at 175 and settles within a few
    // hundredths of a second.
    lowPhase += 2 * kPi * low * (1 + 1.5 * std::exp(-t / 0.012)) / rate;
    double s = std::sin(lowPhase) * HitEnvelope(t, 0.0008, lowDecay);
    s += noise * 2 * dark.Process(rng.Bipolar()) * HitEnvelope(t, 0.0004, noiseDecay);
    if (ring > 0)
      for (int k = 0; k < 4; ++k)
        s += ringGain / (k + 1) * std::sin(2 * kPi * ring * ringRatios[k] * t) *
             HitEnvelope(t, 0.001, ringDecay / (1 + 0.4 * k));
    out.samples[i] = static_cast<float>(s);
  }
  // Debris: small hits scattered after the blow, fewer and softer as it settles.
  for (int k = 0; rattle > 0 && k < 24; ++k) {
    // The power crowds the grains towards the start: a draw of 0.5 lands at about 0.33 of the
    // rattle's length.
    double at = 0.01 + rattleLength * std::pow(rng.Unit(), 1.6);
    double f = noiseTone * rng.Range(0.8, 2.5);
    Biquad band = Biquad::BandPass(f, 5, rate);
    Sound grain(rate, 0.02);
    for (size_t i = 0; i < grain.samples.size(); ++i)
      grain.samples[i] =
          3 * band.Process(rng.Bipolar()) * HitEnvelope(static_cast<double>(i) / rate, 0.0002, 0.003);
    // The extra 0.05 in the divisor keeps the level above zero even for the latest grain.
    out.Mix(grain, at, rattle * static_cast<float>(1 - at / (rattleLength + 0.05)) * rng.Range(0.3f, 1.f));
  }
  return out;
}

namespace {

// Filtered noise for the contact and two sines at 0.51 and 0.77 of the frequency for the ring. The
// buffer is eight decays long because the slowest sine decays over two. Rattles are built from
// these ticks as well.
Sound MetalTick(double freq, double decay, Rng& rng, int rate) {
  Sound s(rate, decay * 8);
  Biquad band = Biquad::BandPass(freq, 6, rate);
  for (size_t i = 0; i < s.samples.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    double v = 3 * band.Process(rng.Bipolar()) * HitEnvelope(t, 0.0002, decay);
    v += 0.5 * std::sin(2 * kPi * freq * 0.51 * t) * HitEnvelope(t, 0.0003, decay * 2);
    v += 0.35 * std::sin(2 * kPi * freq * 0.77 * t) * HitEnvelope(t, 0.0003, decay * 1.6);
    s.samples[i] = static_cast<float>(v);
  }
  return s;
}

// A knock that falls from 0.6 to 0.3 of the given frequency, under a burst of noise and a short
// ring: 2000 gives 1200 Hz down to 600.
Sound Clack(double freq, Rng& rng, int rate) {
  Sound s(rate, 0.15);
  Biquad band = Biquad::BandPass(freq, 3, rate);
  double phase = 0;
  for (size_t i = 0; i < s.samples.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    phase += 2 * kPi * freq * 0.3 * (1 + std::exp(-t / 0.004)) / rate;
    double v = 0.9 * std::sin(phase) * HitEnvelope(t, 0.0005, 0.012);
    v += 2.5 * band.Process(rng.Bipolar()) * HitEnvelope(t, 0.0002, 0.008);
    v += 0.3 * std::sin(2 * kPi * freq * 1.31 * t) * HitEnvelope(t, 0.0005, 0.03);
    s.samples[i] = static_cast<float>(v);
  }
  return s;
}

Sound Slide(double length, Rng& rng, int rate) {
  Sound s(rate, length);
  Biquad band = Biquad::BandPass(1500, 3, rate);
  float grit = 0;
  for (size_t i = 0; i < s.samples.size(); ++i) {
    double u = static_cast<double>(i) / s.samples.size();
    if (i % 16 == 0) band.Retune(1400 + 1800 * u, 3, rate);
    // A new random level every 64 samples makes the scrape uneven; the half sine around it starts
    // and ends the slide in silence.
    if (i % 64 == 0) grit = 0.4f + 0.6f * rng.Unit();
    float env = static_cast<float>(std::sin(kPi * u));
    s.samples[i] = 2.5f * band.Process(rng.Bipolar()) * env * grit;
  }
  return s;
}

Sound Spring(double freq, Rng& rng, int rate) {
  Sound s(rate, 0.12);
  double phase = rng.Unit();
  for (size_t i = 0; i < s.samples.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    // The pitch wavers by 8% either way, 38 times a second, which gives the twang.
    phase += 2 * kPi * freq * (1 + 0.08 * std::sin(2 * kPi * 38 * t)) / rate;
    s.samples[i] = static_cast<float>(0.5 * std::sin(phase) * HitEnvelope(t, 0.001, 0.03));
  }
  return s;
}

Sound Thud(double freq, Rng& rng, int rate) {
  Sound s(rate, 0.12);
  OnePole dark(900, rate);
  double phase = 0;
  for (size_t i = 0; i < s.samples.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    // Starts at 1.8 times the pitch and drops to it, like the other knocks, with dulled noise for
    // the contact.
    phase += 2 * kPi * freq * (1 + 0.8 * std::exp(-t / 0.01)) / rate;
    s.samples[i] = static_cast<float>(std::sin(phase) * HitEnvelope(t, 0.001, 0.025) +
                                      1.2 * dark.Process(rng.Bipolar()) * HitEnvelope(t, 0.0005, 0.01));
  }
  return s;
}

}  // namespace

Sound MakeMechanism(const Params& p, Rng& rng, int rate) {
  // One draw for all the events, so the parts of a mechanism keep their pitches relative to one
  // another.
  double tune = Jittered(p, rng, "tune", 1);
  Sound out(rate, 0);
  for (const nlohmann::json& event : p.Array("events")) {
    if (!event.is_array() || event.size() < 3 || !event[0].is_number() || !event[1].is_string() ||
        !event[2].is_number())
      p.Fail("an event is [seconds, \"click|clack|slide|spring|thud|rattle\", value(, gain)], not " +
             event.dump());
    // Timing varies by up to 3% of the event's own time: one at 0.5 s falls between 0.485 and
    // 0.515, and one at 0 doesn't move.
    double at = event[0].get<double>() * (1 + 0.03 * rng.Bipolar());
    std::string type = event[1].get<std::string>();
    // A frequency for click, clack, spring and thud, but a length in seconds for slide and rattle,
    // which is why "tune" doesn't scale it there.
    double value = event[2].get<double>();
    float gain = event.size() > 3 && event[3].is_number() ? event[3].get<float>() : 1.f;
    Sound part;
    if (type == "click") {
      part = MetalTick(value * tune, 0.004, rng, rate);
    } else if (type == "clack") {
      part = Clack(value * tune, rng, rate);
    } else if (type == "slide") {
      part = Slide(value, rng, rate);
    } else if (type == "spring") {
      part = Spring(value * tune, rng, rate);
    } else if (type == "thud") {
      part = Thud(value * tune, rng, rate);
    } else if (type == "rattle") {
      // Each tick lasts 0.016 s, so the extra 0.05 s holds one that starts at the very end.
      part = Sound(rate, value + 0.05);
      for (int k = 0; k < 6; ++k)
        part.Mix(MetalTick(rng.Range(2500, 5000) * tune, 0.002, rng, rate), rng.Range(0, value),
                 rng.Range(0.2f, 0.6f));
    } else {
      p.Fail("there is no mechanism event \"" + type + "\"");
    }
    // Events may be listed in any order, and a negative time is moved to the start.
    out.Mix(part, std::max(at, 0.0), gain);
  }
  if (out.samples.empty()) p.Fail("a mechanism needs \"events\"");
  return out;
}

Sound MakeLayered(const Params& p, Rng& rng, int rate) {
  Sound out(rate, 0);
  int index = 0;
  for (const nlohmann::json& layer : p.Array("layers")) {
    Params child = p.Child(layer, "layer " + std::to_string(++index));
    // Each layer gets its own source from a single draw, so changing one layer's recipe leaves the
    // random details of those after it alone.
    Rng own(rng.Next());
    // A layer may itself be "layered". One without a kind passes an empty name, which Generate
    // refuses.
    Sound part = Generate(child.Str("kind", ""), child, own, rate);
    // Levelling each layer first makes "gain" compare like with like, however loud its kind comes
    // out.
    part.Normalize(1.f);
    out.Mix(part, child.Num("at", 0), static_cast<float>(child.Num("gain", 1)));
  }
  if (out.samples.empty()) p.Fail("layered needs \"layers\"");
  return out;
}

}  // namespace tps::soundgen
