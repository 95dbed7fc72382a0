#pragma once
// The instruments of the music: simple oscillator voices with an envelope and vibrato, and a drum kit
// made of noise and falling sines.
#include "Signal.h"

namespace tps::soundgen {

struct Instrument {
  Wave wave = Wave::Square;
  double attack = 0.005;
  double decay = 0.15;
  float sustain = 0.6f;
  double release = 0.05;
  double vibrato = 0;  // cents
  double vibratoRate = 5.5;
  double vibratoDelay = 0.15;  // seconds into the note before it starts
  double detune = 0;           // cents; a second oscillator when not 0
  float gain = 1;
};

/// Adds one note (a MIDI number, fractions allowed) to `track`, growing it as needed.
void RenderNote(Sound& track, const Instrument& instrument, double midi, double at, double length,
                float velocity, Rng& rng);

enum class Drum { Kick, Snare, Clap, HatClosed, HatOpen, Tom, Crash };
void RenderDrum(Sound& track, Drum drum, double at, float velocity, Rng& rng);

}  // namespace tps::soundgen
