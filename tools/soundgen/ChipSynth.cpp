/*
 * Renders single notes and drum hits into a track the caller owns, adding to what is already there
 * so that voices can overlap. A note is written straight into the track, which grows when the note
 * runs past its end; a drum is built in a buffer of its own and then mixed in. Both take their
 * sample rate from the track and draw from the caller's generator, so the order of calls affects
 * the random values each one gets.
 */
#include "ChipSynth.h"

namespace tps::soundgen {

void RenderNote(Sound& track, const Instrument& instrument, double midi, double at, double length,
                float velocity, Rng& rng) {
  int rate = track.rate;
  double frequency = NoteFrequency(midi);
  size_t start = track.Frames(at);
  size_t count = track.Frames(length + instrument.release);
  // The track only ever grows, and the new part is silent, so notes may be rendered in any time
  // order.
  if (track.samples.size() < start + count) track.samples.resize(start + count, 0.f);
  // Both draws happen even without detune, so switching it on leaves later random values
  // unchanged.
  Oscillator a(instrument.wave, rng.Next()), b(instrument.wave, rng.Next());
  // There are 1200 cents in an octave: a detune of 10 gives a ratio of about 1.0058.
  double spread = std::pow(2.0, instrument.detune / 1200);
  for (size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / rate;
    double f = frequency;
    if (instrument.vibrato > 0 && t > instrument.vibratoDelay) {
      // Vibrato fades in over 0.2 s after its delay, so the pitch does not jump. With 20 cents and
      // a delay of 0.15, the depth at 0.25 s is 10 cents.
      double depth = std::min((t - instrument.vibratoDelay) / 0.2, 1.0) * instrument.vibrato;
      f *= std::pow(2.0, depth / 1200 * std::sin(2 * kPi * instrument.vibratoRate * t));
    }
    float s = a.Next(f, rate);
    // Averaging the two oscillators keeps a detuned voice from being twice as loud.
    if (instrument.detune != 0) s = 0.5f * (s + b.Next(f * spread, rate));
    float env = Adsr(t, length, instrument.attack, instrument.decay, instrument.sustain, instrument.release);
    track.samples[start + i] += s * env * velocity * instrument.gain;
  }
}

void RenderDrum(Sound& track, Drum drum, double at, float velocity, Rng& rng) {
  int rate = track.rate;
  double length = drum == Drum::Crash ? 1.2 : drum == Drum::HatOpen ? 0.3 : 0.4;
  Sound hit(rate, length);
  switch (drum) {
    case Drum::Kick: {
      double phase = 0;
      for (size_t i = 0; i < hit.samples.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        // Falls from 158 Hz towards 48 Hz with a 30 ms time constant.
        phase += 2 * kPi * (48 + 110 * std::exp(-t / 0.03)) / rate;
        hit.samples[i] = static_cast<float>(std::sin(phase) * HitEnvelope(t, 0.001, 0.16) +
                                            0.3 * rng.Bipolar() * HitEnvelope(t, 0.0001, 0.002));
      }
      hit.Saturate(1.6f);
      break;
    }
    case Drum::Snare: {
      Biquad band = Biquad::BandPass(2200, 0.8, rate);
      for (size_t i = 0; i < hit.samples.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        hit.samples[i] = static_cast<float>(1.6 * band.Process(rng.Bipolar()) * HitEnvelope(t, 0.0005, 0.07) +
                                            0.5 * std::sin(2 * kPi * 190 * t) * HitEnvelope(t, 0.0005, 0.04));
      }
      break;
    }
    case Drum::Clap: {
      Biquad band = Biquad::BandPass(1300, 1.2, rate);
      for (size_t i = 0; i < hit.samples.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        // Several hands a few milliseconds apart, then the room.
        double env = 0;
        // The hands start at 0, 9 and 18 ms and the tail at 27 ms. Before each start the time
        // passed is negative, where HitEnvelope has to give silence.
        for (int k = 0; k < 3; ++k) env += HitEnvelope(t - 0.009 * k, 0.0003, 0.006);
        env += 0.6 * HitEnvelope(t - 0.027, 0.001, 0.09);
        hit.samples[i] = static_cast<float>(2.2 * band.Process(rng.Bipolar()) * env);
      }
      break;
    }
    case Drum::HatClosed:
    case Drum::HatOpen:
    case Drum::Crash: {
      Biquad high = Biquad::HighPass(drum == Drum::Crash ? 4000 : 7000, 0.7, rate);
      double decay = drum == Drum::HatClosed ? 0.025 : drum == Drum::HatOpen ? 0.12 : 0.45;
      for (size_t i = 0; i < hit.samples.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        hit.samples[i] = high.Process(rng.Bipolar()) * HitEnvelope(t, 0.0003, decay);
      }
      break;
    }
    case Drum::Tom: {
      double phase = 0;
      for (size_t i = 0; i < hit.samples.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        phase += 2 * kPi * (110 + 60 * std::exp(-t / 0.05)) / rate;
        hit.samples[i] = static_cast<float>(std::sin(phase) * HitEnvelope(t, 0.001, 0.12));
      }
      break;
    }
  }
  // Velocity is applied last, after the kick's saturation, so it changes the loudness of a hit but
  // not its tone.
  track.Mix(hit, at, velocity);
}

}  // namespace tps::soundgen
