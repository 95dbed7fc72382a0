#pragma once
// Building blocks of the generated sounds: a mono buffer, a seeded noise source, oscillators, envelopes
// and filters. Everything is deterministic: the same parameters and seed give the same samples.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tps::soundgen {

constexpr double kPi = 3.14159265358979323846;

/// Mono samples in [-1, 1] at a sample rate.
struct Sound {
  int rate = 44100;
  std::vector<float> samples;

  Sound() = default;
  Sound(int sampleRate, double seconds) : rate(sampleRate), samples(Frames(seconds), 0.f) {}
  size_t Frames(double seconds) const { return seconds <= 0 ? 0 : static_cast<size_t>(seconds * rate + 0.5); }
  double Seconds() const { return static_cast<double>(samples.size()) / rate; }
  /// Makes room for `seconds` of sound.
  void Reserve(double seconds) {
    if (samples.size() < Frames(seconds)) samples.resize(Frames(seconds), 0.f);
  }
  /// Adds `other` times `gain` from `at` seconds on, growing as needed.
  void Mix(const Sound& other, double at = 0, float gain = 1);
  float Peak() const;
  /// Scales so the loudest sample is `peak`; silence stays silence.
  void Normalize(float peak);
  void Scale(float gain);
  /// Linear fades at the ends.
  void FadeIn(double seconds);
  void FadeOut(double seconds);
  /// Cuts to `seconds`.
  void Trim(double seconds) { samples.resize(std::min(samples.size(), Frames(seconds))); }
  /// For a sound rendered `crossfade` seconds longer than its loop: folds the extra end into the start
  /// with an equal-power crossfade, so the last sample runs on into the first.
  void MakeLoop(double crossfade);
  /// For a periodic sound rendered past its loop length: adds what rang on past `loopSeconds` back onto
  /// the start (where the next round of the loop would hear it) and cuts to the loop.
  void WrapTail(double loopSeconds);
  /// Soft saturation; `drive` 1 is nearly clean.
  void Saturate(float drive);
};

/// A small fast generator; the sequence depends only on the seed.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) { Next(); }
  uint64_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }
  /// [0, 1)
  float Unit() { return static_cast<float>((Next() >> 40) * (1.0 / 16777216.0)); }
  /// [-1, 1)
  float Bipolar() { return Unit() * 2.f - 1.f; }
  float Range(float a, float b) { return a + (b - a) * Unit(); }
  int Int(int a, int b) { return b <= a ? a : a + static_cast<int>(Next() % static_cast<uint64_t>(b - a)); }
  bool Chance(float p) { return Unit() < p; }

 private:
  uint64_t state_;
};

enum class Wave { Sine, Square, Pulse25, Pulse12, Triangle, Saw, Noise };
/// "sine", "square", "pulse25", "pulse12", "triangle", "saw", "noise"; sine when unknown.
Wave ParseWave(std::string_view name);

/// A band-limited oscillator (PolyBLEP edges) with a phase in cycles.
class Oscillator {
 public:
  explicit Oscillator(Wave wave, uint64_t seed = 1) : wave_(wave), rng_(seed) {}
  /// One sample at `frequency` Hz.
  float Next(double frequency, int rate);

 private:
  Wave wave_;
  double phase_ = 0;
  float held_ = 0;  // for noise: sample-and-hold at the frequency
  Rng rng_;
};

/// Exponential decay with a linear attack: the usual shape of a hit.
inline float HitEnvelope(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return static_cast<float>(t / attack);
  return static_cast<float>(std::exp(-(t - attack) / decay));
}

/// Attack, decay to sustain, release after `length`.
float Adsr(double t, double length, double attack, double decay, float sustain, double release);

/// A biquad filter (RBJ cookbook forms).
class Biquad {
 public:
  static Biquad LowPass(double frequency, double q, int rate);
  static Biquad HighPass(double frequency, double q, int rate);
  static Biquad BandPass(double frequency, double q, int rate);
  /// Changes the frequency of a band-pass or low-pass in place (for sweeps), keeping its state.
  void Retune(double frequency, double q, int rate);
  float Process(float x) {
    float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }
  void Apply(Sound& sound) {
    for (float& s : sound.samples) s = Process(s);
  }

 private:
  enum class Kind { LowPass, HighPass, BandPass };
  void Design(Kind kind, double frequency, double q, int rate);
  Kind kind_ = Kind::LowPass;
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// A one-pole low-pass: cheap smoothing.
class OnePole {
 public:
  OnePole(double frequency, int rate);
  float Process(float x) { return z_ += a_ * (x - z_); }

 private:
  float a_;
  float z_ = 0;
};

/// Feedback echoes: `delay` seconds apart, each `feedback` times the last, darkened a little.
void Echo(Sound& sound, double delay, float feedback, float mix, double tone = 4000);
/// A small room: a few combs and allpasses (Schroeder), `mix` of wet sound.
void Reverb(Sound& sound, float size, float mix);

/// MIDI note number for "C4", "F#3", "Bb5"; -1 when it is none of these.
int ParseNote(std::string_view name);
double NoteFrequency(double midi);

}  // namespace tps::soundgen
