/*
 * Does the sample-level work for generated sounds. Oscillators and envelopes give one value per
 * call, filters carry their history from sample to sample, and the buffer operations and room
 * effects edit a Sound in place. Times in seconds become sample positions through Sound::Frames,
 * so a buffer's rate must be right before it is processed. Echo and Reverb lengthen the buffer
 * first and then run over the added silence, which is where their tail is heard.
 */
#include "Signal.h"

#include <array>

namespace tps::soundgen {

void Sound::Mix(const Sound& other, double at, float gain) {
  size_t offset = Frames(at);
  if (samples.size() < offset + other.samples.size()) samples.resize(offset + other.samples.size(), 0.f);
  for (size_t i = 0; i < other.samples.size(); ++i) samples[offset + i] += other.samples[i] * gain;
}

float Sound::Peak() const {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

void Sound::Normalize(float peak) {
  float now = Peak();
  if (now > 1e-9f) Scale(peak / now);
}

void Sound::Scale(float gain) {
  for (float& s : samples) s *= gain;
}

void Sound::FadeIn(double seconds) {
  size_t n = std::min(samples.size(), Frames(seconds));
  for (size_t i = 0; i < n; ++i) samples[i] *= static_cast<float>(i) / n;
}

void Sound::FadeOut(double seconds) {
  size_t n = std::min(samples.size(), Frames(seconds));
  for (size_t i = 0; i < n; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / n;
}

// Blends the surplus end into the start, then drops it. With 1000 samples and a fade of 100,
// samples 900 to 999 fade out under 0 to 99 and 900 remain, so sample 899 runs on into what is
// almost wholly the old sample 900. Sounds no longer than two fades are left as they are.
void Sound::MakeLoop(double crossfade) {
  size_t fade = Frames(crossfade);
  if (fade == 0 || samples.size() <= 2 * fade) return;
  size_t loop = samples.size() - fade;
  for (size_t i = 0; i < fade; ++i) {
    double x = (i + 0.5) / fade;
    float in = static_cast<float>(std::sin(x * kPi / 2));
    float out = static_cast<float>(std::cos(x * kPi / 2));
    samples[i] = samples[i] * in + samples[loop + i] * out;
  }
  samples.resize(loop);
}

void Sound::WrapTail(double loopSeconds) {
  size_t loop = Frames(loopSeconds);
  if (samples.size() < loop) samples.resize(loop, 0.f);
  // Reads only from loop on and writes only below it, so nothing is added twice. With a loop of
  // 1000, sample 2300 lands on 300.
  for (size_t i = loop; i < samples.size(); ++i) samples[i % loop] += samples[i];
  samples.resize(loop);
}

void Sound::Saturate(float drive) {
  // Dividing by tanh(drive) keeps an input of 1 at 1. With drive 2, an input of 0.5 comes out near
  // 0.79, so quiet parts gain the most.
  float norm = std::tanh(drive);
  for (float& s : samples) s = std::tanh(s * drive) / norm;
}

Wave ParseWave(std::string_view name) {
  if (name == "square") return Wave::Square;
  if (name == "pulse25") return Wave::Pulse25;
  if (name == "pulse12") return Wave::Pulse12;
  if (name == "triangle") return Wave::Triangle;
  if (name == "saw") return Wave::Saw;
  if (name == "noise") return Wave::Noise;
  return Wave::Sine;
}

namespace {
// Smooths the jump of a discontinuous wave over the sample on either side of it.
double PolyBlep(double t, double dt) {
  // Just after the jump the correction climbs from -1 to 0; just before it, from 0 to 1. Added to
  // a rise from -1 to 1, both sides meet at 0. With dt 0 neither branch is taken, so nothing is
  // divided by zero.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Pulse(double phase, double dt, double duty) {
  double v = phase < duty ? 1.0 : -1.0;
  v += PolyBlep(phase, dt);
  double shifted = phase - duty;
  if (shifted < 0) shifted += 1.0;
  v -= PolyBlep(shifted, dt);
  // Keep the average at zero whatever the duty.
  return v - (2 * duty - 1);
}
}  // namespace

float Oscillator::Next(double frequency, int rate) {
  // At most half a cycle per sample, so the single subtraction below is enough to bring the phase
  // back under 1.
  double dt = std::clamp(frequency / rate, 0.0, 0.5);
  double v = 0;
  switch (wave_) {
    case Wave::Sine:
      v = std::sin(2 * kPi * phase_);
      break;
    case Wave::Square:
      v = Pulse(phase_, dt, 0.5);
      break;
    case Wave::Pulse25:
      v = Pulse(phase_, dt, 0.25);
      break;
    case Wave::Pulse12:
      v = Pulse(phase_, dt, 0.125);
      break;
    case Wave::Triangle:
      // Its harmonics fall fast enough that aliasing is not heard.
      v = 1 - 4 * std::abs(phase_ - 0.5);
      break;
    case Wave::Saw:
      v = 2 * phase_ - 1 - PolyBlep(phase_, dt);
      break;
    case Wave::Noise:
      v = held_;
      break;
  }
  phase_ += dt;
  if (phase_ >= 1.0) {
    phase_ -= 1.0;
    if (wave_ == Wave::Noise) held_ = rng_.Bipolar();
  }
  return static_cast<float>(v);
}

float Adsr(double t, double length, double attack, double decay, float sustain, double release) {
  if (t < 0) return 0;
  auto held = [&](double u) -> double {
    if (u < attack) return u / attack;
    u -= attack;
    return sustain + (1 - sustain) * std::exp(-u / std::max(decay, 1e-4));
  };
  if (t < length) return static_cast<float>(held(t));
  // Release starts from the level reached at length, not from sustain: with an attack of 0.1 and a
  // length of 0.05 it falls from 0.5.
  double r = t - length;
  if (r >= release) return 0;
  return static_cast<float>(held(length) * (1 - r / release));
}

// Sets coefficients only and leaves the x and y history alone, which lets Retune sweep a running
// filter without restarting it. The limits keep the frequency below half the rate and q above
// zero.
void Biquad::Design(Kind kind, double frequency, double q, int rate) {
  kind_ = kind;
  frequency = std::clamp(frequency, 10.0, rate * 0.45);
  double w = 2 * kPi * frequency / rate;
  double cw = std::cos(w);
  double alpha = std::sin(w) / (2 * std::max(q, 0.05));
  double b0, b1, b2;
  switch (kind) {
    case Kind::LowPass:
      b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
      break;
    case Kind::HighPass:
      b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
      break;
    default:  // band-pass, 0 dB at the peak
      b0 = alpha, b1 = 0, b2 = -alpha;
      break;
  }
  double a0 = 1 + alpha;
  b0_ = static_cast<float>(b0 / a0);
  b1_ = static_cast<float>(b1 / a0);
  b2_ = static_cast<float>(b2 / a0);
  a1_ = static_cast<float>(-2 * cw / a0);
  a2_ = static_cast<float>((1 - alpha) / a0);
}

Biquad Biquad::LowPass(double frequency, double q, int rate) {
  Biquad f;
  f.Design(Kind::LowPass, frequency, q, rate);
  return f;
}

Biquad Biquad::HighPass(double frequency, double q, int rate) {
  Biquad f;
  f.Design(Kind::HighPass, frequency, q, rate);
  return f;
}

Biquad Biquad::BandPass(double frequency, double q, int rate) {
  Biquad f;
  f.Design(Kind::BandPass, frequency, q, rate);
  return f;
}

void Biquad::Retune(double frequency, double q, int rate) {
  Design(kind_, frequency, q, rate);
}

OnePole::OnePole(double frequency, int rate)
    : a_(static_cast<float>(1 - std::exp(-2 * kPi * std::clamp(frequency, 1.0, rate * 0.45) / rate))) {}

void Echo(Sound& sound, double delay, float feedback, float mix, double tone) {
  size_t d = std::max<size_t>(1, sound.Frames(delay));
  // Room for the echoes to die away.
  double tail = delay * std::log(0.001) / std::log(std::max(feedback, 0.01f));
  // With a delay of 0.25 s and feedback 0.5, dropping to a thousandth takes about 2.5 s; longer
  // tails are capped at 4 s.
  sound.Reserve(sound.Seconds() + std::min(tail, 4.0));
  std::vector<float> line(d, 0.f);
  OnePole dark(tone, sound.rate);
  size_t at = 0;
  for (float& s : sound.samples) {
    float delayed = line[at];
    // The filter sits in the feedback path, so each pass is darker. The sample is stored before
    // the echo is mixed into it, so mix sets how loud the echoes are, not how long they last.
    line[at] = dark.Process(s + delayed * feedback);
    s += delayed * mix;
    at = (at + 1) % d;
  }
}

void Reverb(Sound& sound, float size, float mix) {
  sound.Reserve(sound.Seconds() + 1.5 * size);
  const std::array<double, 4> combs{0.0297, 0.0371, 0.0411, 0.0437};
  const std::array<double, 2> allpasses{0.005, 0.0017};
  std::vector<float> wet(sound.samples.size(), 0.f);
  // The combs run side by side on the dry signal, a quarter each, and their unequal lengths keep
  // the echoes from piling up together.
  for (double c : combs) {
    size_t d = std::max<size_t>(1, sound.Frames(c * (0.6 + size)));
    std::vector<float> line(d, 0.f);
    float feedback = 0.72f + 0.12f * std::clamp(size, 0.f, 1.f);
    OnePole damp(5000, sound.rate);
    size_t at = 0;
    for (size_t i = 0; i < wet.size(); ++i) {
      float out = line[at];
      line[at] = sound.samples[i] + damp.Process(out) * feedback;
      wet[i] += out * 0.25f;
      at = (at + 1) % d;
    }
  }
  // These run one after the other on the wet signal, multiplying the echoes without changing the
  // balance of frequencies.
  for (double a : allpasses) {
    size_t d = std::max<size_t>(1, sound.Frames(a));
    std::vector<float> line(d, 0.f);
    size_t at = 0;
    for (float& w : wet) {
      float delayed = line[at];
      float in = w + delayed * 0.5f;
      line[at] = in;
      w = delayed - in * 0.5f;
      at = (at + 1) % d;
    }
  }
  for (size_t i = 0; i < wet.size(); ++i) sound.samples[i] += wet[i] * mix;
}

int ParseNote(std::string_view name) {
  if (name.empty()) return -1;
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  char letter = static_cast<char>(name[0] | 0x20);
  if (letter < 'a' || letter > 'g') return -1;
  int semitone = kSteps[letter - 'a'];
  // A first b is the note; only later ones are flats.
  size_t i = 1;
  while (i < name.size() && (name[i] == '#' || name[i] == 'b')) semitone += name[i++] == '#' ? 1 : -1;
  if (i >= name.size()) return -1;
  int octave = 0;
  bool negative = name[i] == '-';
  if (negative) ++i;
  if (i >= name.size()) return -1;
  for (; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return -1;
    octave = octave * 10 + (name[i] - '0');
  }
  if (negative) octave = -octave;
  // C4 gives 12 * 5 + 0 = 60 and Bb5 gives 12 * 6 + 10 = 82.
  return 12 * (octave + 1) + semitone;
}

double NoteFrequency(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace tps::soundgen
