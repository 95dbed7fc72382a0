// Chiptune loops and jingles. A song is a chord progression played by a small band (drums, bass, lead,
// arpeggio, pad) in one of a few styles; the lead's tune is composed from the seed: a two-bar motif,
// repeated and varied, fitted to the chords. Songs are rendered with their tails folded onto the start,
// so they loop without a seam.
#include <charconv>
#include <map>
#include <string>

#include "ChipSynth.h"
#include "Generators.h"

namespace tps::soundgen {
namespace {

// A step is a quarter of a beat, which makes a bar four beats long. Drum fills, bass patterns and
// motifs are all laid out on this grid.
constexpr int kStepsPerBar = 16;

// Semitones above the root for each degree. The map is static because Key keeps a pointer to the
// list returned here. Each scale has seven degrees, which IsChordTone relies on when it reduces by
// 7.
const std::vector<int>& Scale(const Params& p, const std::string& name) {
  static const std::map<std::string, std::vector<int>> scales{
      {"major", {0, 2, 4, 5, 7, 9, 11}},      {"minor", {0, 2, 3, 5, 7, 8, 10}},
      {"dorian", {0, 2, 3, 5, 7, 9, 10}},     {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
      {"mixolydian", {0, 2, 4, 5, 7, 9, 10}}, {"harmonic", {0, 2, 3, 5, 7, 8, 11}}};
  auto found = scales.find(name);
  if (found == scales.end())
    p.Fail("there is no scale \"" + name + "\" (major, minor, dorian, phrygian, mixolydian, harmonic)");
  return found->second;
}

// Rounds down where plain division rounds towards zero, so degrees below the root land in the
// octave beneath: -1 over 7 gives -1, and -8 gives -2. The divisor must be positive.
int FloorDiv(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

struct Key {
  int root;  // MIDI note of degree 0
  const std::vector<int>* scale;
  // Degrees run on past the scale in both directions. With root 45 in minor, degree 9 is one
  // octave plus degree 2, so 45 + 12 + 3 = 60; degree -1 is degree 6 an octave down, so 45 - 12 +
  // 10 = 43.
  int Midi(int degree) const {
    int n = static_cast<int>(scale->size());
    int octave = FloorDiv(degree, n);
    return root + 12 * octave + (*scale)[degree - octave * n];
  }
};

// True for the root, third and fifth of the chord in any octave. The second modulo is for negative
// differences: degree 1 against chord root 5 gives -4, which becomes 3 and is no chord tone.
bool IsChordTone(int degree, int chordRoot) {
  int d = ((degree - chordRoot) % 7 + 7) % 7;
  return d == 0 || d == 2 || d == 4;
}

// Looks outwards one degree at a time and tries upwards first, so a tie goes up: one degree above
// the chord root moves to the third, not back to the root. In a triad on seven degrees the nearest
// tone is at most one degree away.
int NearestChordTone(int degree, int chordRoot) {
  for (int distance = 0; distance < 4; ++distance) {
    if (IsChordTone(degree + distance, chordRoot)) return degree + distance;
    if (IsChordTone(degree - distance, chordRoot)) return degree - distance;
  }
  return degree;
}

// Drum patterns hold one character a step: '.' is silence, 'o' a soft hit and any other character
// a full one. An empty drum pattern leaves that drum out.
struct Style {
  std::string kick, snare, clap, hat, open, bass;
  bool arp = false, pad = false, pump = false, fill = false;
  float density = 1;  // how busy the tune is
  Instrument lead, bassVoice, arpVoice, padVoice;
  double leadCut = 6000, bassCut = 1200;
};

Instrument Voice(Wave wave, double attack, double decay, float sustain, double release, float gain,
                 double vibrato = 0, double detune = 0) {
  Instrument i;
  i.wave = wave;
  i.attack = attack;
  i.decay = decay;
  i.sustain = sustain;
  i.release = release;
  i.gain = gain;
  i.vibrato = vibrato;
  i.detune = detune;
  return i;
}

// Works in layers: the named preset, then the arpeggio and pad voices common to all styles, then
// the recipe's own settings. Density, fill, pump and the filter cut-offs come from the style
// alone, as no recipe key overrides them here.
Style StyleNamed(const Params& p, const std::string& name) {
  Style s;
  if (name == "menu") {
    s.kick = "x.......x.x.....";
    s.snare = "....x.......x...";
    s.hat = "o.o.o.o.o.o.o.o.";
    s.bass = "R-----5-O---5-3-";
    s.arp = true;
    s.pad = true;
    s.density = 0.8f;
    s.lead = Voice(Wave::Pulse25, 0.01, 0.2, 0.55f, 0.12, 0.9f, 18);
    s.bassVoice = Voice(Wave::Triangle, 0.005, 0.3, 0.7f, 0.06, 1.f);
  } else if (name == "mission") {
    s.kick = "x..x..x...x..x..";
    s.snare = "....x.......x...";
    s.hat = "xoxoxoxoxoxoxoxo";
    s.bass = "R.RR.RR.R.RR.R5O";
    s.fill = true;
    s.density = 1.1f;
    s.lead = Voice(Wave::Square, 0.005, 0.15, 0.5f, 0.08, 0.8f, 12, 8);
    s.bassVoice = Voice(Wave::Saw, 0.003, 0.12, 0.5f, 0.03, 0.9f);
    s.bassCut = 900;
  } else if (name == "tense") {
    s.kick = "x.....x.x.......";
    s.snare = "........x.......";
    s.hat = "x.x.x.x.x.x.x.x.";
    s.bass = "R-R-R-R-R-R-3-5-";
    s.pad = true;
    s.fill = true;
    s.density = 0.7f;
    s.lead = Voice(Wave::Pulse12, 0.02, 0.3, 0.6f, 0.15, 0.8f, 25);
    s.bassVoice = Voice(Wave::Pulse25, 0.004, 0.2, 0.6f, 0.04, 0.8f);
    s.bassCut = 700;
  } else if (name == "dance") {
    s.kick = "x...x...x...x...";
    s.clap = "....x.......x...";
    s.hat = ".o.o.o.o.o.o.o.o";
    s.open = "..x...x...x...x.";
    s.bass = "..O-..O-..O-..O5";
    s.arp = true;
    s.pump = true;
    s.fill = true;
    s.density = 1.2f;
    s.lead = Voice(Wave::Saw, 0.005, 0.12, 0.5f, 0.06, 0.7f, 0, 14);
    s.bassVoice = Voice(Wave::Square, 0.003, 0.1, 0.6f, 0.03, 0.9f);
    s.leadCut = 4500;
    s.bassCut = 800;
  } else if (name == "calm") {
    s.hat = "..o...o...o...o.";
    s.bass = "R-------5-------";
    s.pad = true;
    s.arp = true;
    s.density = 0.55f;
    s.lead = Voice(Wave::Triangle, 0.03, 0.4, 0.6f, 0.25, 1.f, 15);
    s.bassVoice = Voice(Wave::Triangle, 0.01, 0.4, 0.7f, 0.1, 1.f);
  } else {
    p.Fail("there is no style \"" + name + "\" (menu, mission, tense, dance, calm)");
  }
  s.arpVoice = Voice(Wave::Pulse12, 0.002, 0.06, 0.2f, 0.03, 1.f);
  s.padVoice = Voice(Wave::Saw, 0.25, 0.5, 0.8f, 0.4, 1.f, 6, 10);
  // A recipe may set any pattern itself.
  s.kick = p.Str("kick", s.kick);
  s.snare = p.Str("snare", s.snare);
  s.clap = p.Str("clap", s.clap);
  s.hat = p.Str("hat", s.hat);
  s.open = p.Str("open", s.open);
  s.bass = p.Str("bassPattern", s.bass);
  s.arp = p.Bool("arp", s.arp);
  s.pad = p.Bool("pad", s.pad);
  // Only the waveform changes and the style's envelope stays. For the bass, "bass" names the wave
  // while "bassPattern" holds the steps.
  if (p.Has("lead")) s.lead.wave = ParseWave(p.Str("lead", ""));
  if (p.Has("bass")) s.bassVoice.wave = ParseWave(p.Str("bass", ""));
  // Checked last so that presets and overrides meet the same rule. A longer pattern would spill
  // its hits into the next bar, where they would sound on top of that bar's own.
  for (const std::string* pattern : {&s.kick, &s.snare, &s.clap, &s.hat, &s.open, &s.bass})
    if (!pattern->empty() && pattern->size() != kStepsPerBar)
      p.Fail("pattern \"" + *pattern + "\" should have " + std::to_string(kStepsPerBar) + " steps");
  return s;
}

/// The tune's rhythm over two bars and the way it moves, in scale steps, from note to note.
struct Motif {
  // Steps from the start of the two bars, in rising order; the first is always 0, so a motif is
  // never empty.
  std::vector<int> onsets;
  // One for each onset, at the same index.
  std::vector<int> moves;
};

// Draws the whole rhythm first and then the moves, so a change in density also changes which moves
// a seed gives.
Motif MakeMotif(Rng& rng, float density) {
  Motif m;
  for (int step = 0; step < 2 * kStepsPerBar; ++step) {
    // Strong steps are likelier: every half bar, then beats, half beats and the steps between. At
    // density 1.2 the strongest would reach 1.02, so the cap of 0.95 still leaves an occasional
    // gap.
    float chance = step % 8 == 0 ? 0.85f : step % 4 == 0 ? 0.55f : step % 2 == 0 ? 0.3f : 0.08f;
    if (step == 0 || rng.Chance(std::min(chance * density, 0.95f))) m.onsets.push_back(step);
  }
  // Repeats act as weights: a step up of 1 stands three times, a leap of 4 once. The list adds up
  // to +7, so a tune tends to climb until MakeSong's range check turns it back.
  static const int kMoves[] = {-2, -1, -1, 0, 1, 1, 1, 2, 2, -3, 3, 4};
  for (size_t k = 0; k < m.onsets.size(); ++k) m.moves.push_back(kMoves[rng.Int(0, 12)]);
  return m;
}

// The step counts from the start of the song, the length is in steps, and the degree is one that
// Key::Midi takes.
struct Note {
  int step, length, degree;
};

}  // namespace

// Each part gets its own track so that it can be filtered, echoed and ducked before the mix. All
// parts draw from the one random source in turn, so an extra draw in the drums or bass also
// changes the tune composed after them.
Sound MakeSong(const Params& p, Rng& rng, int rate) {
  Style style = StyleNamed(p, p.Str("style", "menu"));
  double bpm = p.Num("bpm", 120);
  int bars = static_cast<int>(p.Num("bars", 8));
  if (bpm < 40 || bpm > 240 || bars < 1 || bars > 64) p.Fail("\"bpm\" is 40..240 and \"bars\" 1..64");
  int rootNote = ParseNote(p.Str("root", "A2"));
  if (rootNote < 0) p.Fail("\"root\" is a note like A2");
  Key key{rootNote, &Scale(p, p.Str("scale", "minor"))};
  std::vector<int> progression;
  for (const nlohmann::json& d : p.Array("progression")) {
    if (!d.is_number_integer() || d.get<int>() < 1 || d.get<int>() > 7)
      p.Fail("chords are scale degrees 1..7");
    // The manifest counts chords from 1, while Key and the chord tests count degrees from 0.
    progression.push_back(d.get<int>() - 1);
  }
  if (progression.empty()) progression = {0, 5, 3, 4};
  // One chord a bar, starting over when the list runs out: with four chords, bar 5 (counting from
  // 0) plays the second.
  auto chordOf = [&](int bar) { return progression[bar % progression.size()]; };

  // At 120 bpm a step is 60 / 120 / 4 = 0.125 s, so eight bars loop after 8 * 16 * 0.125 = 16 s.
  double step = 60.0 / bpm / 4;
  double loop = bars * kStepsPerBar * step;
  // The two extra seconds hold releases, drum tails and echoes that ring past the loop point,
  // until WrapTail folds them back.
  Sound drums(rate, loop + 2), bass(rate, loop + 2), lead(rate, loop + 2), arp(rate, loop + 2),
      pad(rate, loop + 2);

  // Drums, with a fill closing every fourth bar.
  for (int bar = 0; bar < bars; ++bar) {
    bool fill = style.fill && bar % 4 == 3;
    auto play = [&](const std::string& pattern, Drum drum, float level) {
      for (int s = 0; s < static_cast<int>(pattern.size()); ++s) {
        if (pattern[s] == '.') continue;
        float v = (pattern[s] == 'o' ? 0.45f : 1.f) * level * rng.Range(0.9f, 1.f);
        RenderDrum(drums, drum, (bar * kStepsPerBar + s) * step, v, rng);
      }
    };
    play(style.kick, Drum::Kick, 1.f);
    // The fill takes the snare's place for that bar while the other drums carry on.
    play(fill ? std::string("....x...x.x.xxxx") : style.snare, Drum::Snare, fill ? 0.7f : 0.8f);
    play(style.clap, Drum::Clap, 0.7f);
    play(style.hat, Drum::HatClosed, 0.35f);
    play(style.open, Drum::HatOpen, 0.3f);
    if (bar == 0 && style.fill) RenderDrum(drums, Drum::Crash, 0, 0.3f, rng);
  }

  // Bass from its pattern: R root, O octave, 5 fifth, 3 third, - holds, . rests.
  for (int bar = 0; bar < bars; ++bar) {
    int chord = chordOf(bar);
    const std::string& pattern = style.bass;
    for (int s = 0; s < kStepsPerBar; ++s) {
      char c = pattern[s];
      // The loop still visits the steps of a held note, and this skips them. A hold at the start
      // of a bar has no note to extend, so it stays silent: notes don't tie across bars.
      if (c == '.' || c == '-') continue;
      // In "R-----5-" the root at step 0 gets length 6 and the fifth at step 6 gets length 2. Each
      // is then played for 90% of that, to part it from the next.
      int length = 1;
      while (s + length < kStepsPerBar && pattern[s + length] == '-') ++length;
      int midi = c == 'O'   ? key.Midi(chord) + 12
                 : c == '5' ? key.Midi(chord + 4)
                 : c == '3' ? key.Midi(chord + 2)
                            : key.Midi(chord);
      // Keeps the bass low when the chord itself is high. In minor, the octave of chord degree 5
      // is 8 + 12 = 20 semitones up and drops to 8; the octave of the tonic, at 12, stays.
      if (midi > rootNote + 14) midi -= 12;
      RenderNote(bass, style.bassVoice, midi, (bar * kStepsPerBar + s) * step, length * step * 0.9, 1.f, rng);
    }
  }

  // The tune: motif A, A again, a contrasting B, then A to close, over two-bar blocks.
  Motif a = MakeMotif(rng, style.density), b = MakeMotif(rng, style.density);
  // A song of a single bar still gets one block; the check on the bar below drops the notes of its
  // second half.
  int blocks = std::max(1, bars / 2);
  int leadRoot = 14;  // degrees above the bass root: two octaves up
  // Carried from note to note and block to block. A motif therefore repeats as a rhythm and a set
  // of moves, not as fixed pitches, and its return may start on another degree.
  int degree = leadRoot + chordOf(0);
  std::vector<Note> tune;
  for (int block = 0; block < blocks; ++block) {
    const Motif& m = (block % 4 == 2) ? b : a;
    for (size_t k = 0; k < m.onsets.size(); ++k) {
      int s = m.onsets[k];
      int bar = block * 2 + s / kStepsPerBar;
      if (bar >= bars) break;
      int chord = chordOf(bar);
      int move = m.moves[k];
      // The second time through, the motif ends differently.
      if (block % 4 == 1 && k + 2 >= m.onsets.size()) move = -move;
      int next = degree + move;
      // Keeps the tune within degrees 11 to 23 by turning a move round at the edge: from 22, a
      // move of +4 would reach 26, so it goes to 18 instead.
      if (next > leadRoot + 9 || next < leadRoot - 3) next = degree - move;
      // Notes on the half bars are pulled to the chord so that the tune agrees with the harmony
      // there; those between may pass through other degrees.
      if (s % 8 == 0) next = NearestChordTone(next, chord);
      degree = next;
      // A note lasts until the next onset or the end of the two bars, but no more than six steps,
      // so wide gaps in the rhythm are heard as rests. An onset at step 30 with none after it
      // lasts 2.
      int end = k + 1 < m.onsets.size() ? m.onsets[k + 1] : 2 * kStepsPerBar;
      tune.push_back({block * 2 * kStepsPerBar + s, std::min(end - s, 6), degree});
    }
  }
  for (const Note& n : tune)
    RenderNote(lead, style.lead, key.Midi(n.degree), n.step * step, n.length * step * 0.92,
               rng.Range(0.85f, 1.f), rng);

  if (style.arp) {
    // Scale steps above the chord root. Six steps against a bar of sixteen make the figure start
    // elsewhere in each bar, at index 0, 4, then 2, before it lines up again after three bars.
    static const int kArp[] = {0, 2, 4, 7, 4, 2};
    for (int bar = 0; bar < bars; ++bar)
      for (int s = 0; s < kStepsPerBar; ++s)
        RenderNote(arp, style.arpVoice, key.Midi(7 + chordOf(bar) + kArp[(bar * kStepsPerBar + s) % 6]),
                   (bar * kStepsPerBar + s) * step, step * 0.8, s % 4 == 0 ? 1.f : 0.7f, rng);
    // A delay counted in steps follows the tempo: three steps are 0.375 s at 120 bpm.
    Echo(arp, step * 3, 0.35f, 0.5f, 3000);
  }
  if (style.pad)
    for (int bar = 0; bar < bars; ++bar)
      for (int tone : {0, 2, 4})
        RenderNote(pad, style.padVoice, key.Midi(7 + chordOf(bar) + tone), bar * kStepsPerBar * step,
                   kStepsPerBar * step * 0.95, 0.5f, rng);

  // Filtering comes before the lead's echo, so the repeats are made from the softened sound, and
  // before the pump, so the echoes duck as well.
  Biquad::LowPass(style.bassCut, 0.9, rate).Apply(bass);
  Biquad::LowPass(style.leadCut, 0.7, rate).Apply(lead);
  Biquad::LowPass(1800, 0.7, rate).Apply(pad);
  Echo(lead, step * 3, 0.25f, 0.3f, 3500);

  if (style.pump) {
    // Everything but the drums ducks under each kick.
    double beat = 4 * step;
    for (Sound* track : {&bass, &lead, &arp, &pad})
      for (size_t i = 0; i < track->samples.size(); ++i) {
        // Time since the last beat, whatever the kick's pattern. The gain falls to 0.4 on the beat
        // and is back to about 0.78 after 0.09 s. The loop is a whole number of beats, so the tail
        // is ducked in step with the start it is folded onto.
        double t = std::fmod(static_cast<double>(i) / rate, beat);
        track->samples[i] *= static_cast<float>(1 - 0.6 * std::exp(-t / 0.09));
      }
  }

  Sound mix(rate, loop + 2);
  mix.Mix(drums, 0, 0.9f);
  mix.Mix(bass, 0, 0.55f);
  mix.Mix(lead, 0, 0.32f);
  mix.Mix(arp, 0, 0.12f);
  mix.Mix(pad, 0, 0.08f);
  mix.WrapTail(loop);
  // Has to follow the folding: saturation isn't linear, so the tail and the start must be added up
  // first and shaped together, as they are heard when the loop comes round.
  mix.Saturate(1.2f);
  return mix;
}

namespace {

/// "C5:0.5 E5+G5:1 r:0.5": notes (or chords, or rests) and their lengths in beats.
struct JingleNote {
  // Empty for a rest, several for a chord.
  std::vector<int> midi;
  double beats = 1;
};

// Tokens are split at single spaces, and the empty ones that double spaces leave are skipped.
// "E5+G5:1" becomes one note with two pitches and a length of 1 beat.
std::vector<JingleNote> ParseJingleNotes(const Params& p, const std::string& text) {
  std::vector<JingleNote> notes;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    std::string token = text.substr(at, end - at);
    at = end + 1;
    if (token.empty()) continue;
    size_t colon = token.find(':');
    if (colon == std::string::npos) p.Fail("note \"" + token + "\" needs a length in beats, like C5:1");
    JingleNote note;
    std::string beats = token.substr(colon + 1);
    // Comparing the end pointer makes the whole length count: "0.5x" parses as 0.5 but stops short
    // of the end and fails, and an empty length fails too. The decimal point doesn't depend on the
    // locale.
    auto [ptr, error] = std::from_chars(beats.data(), beats.data() + beats.size(), note.beats);
    if (error != std::errc() || ptr != beats.data() + beats.size())
      p.Fail("\"" + token + "\" has a bad length");
    std::string pitches = token.substr(0, colon);
    if (pitches != "r") {
      size_t from = 0;
      // Runs to the end position inclusive, so a trailing '+' hands an empty pitch to ParseNote
      // instead of being passed over.
      while (from <= pitches.size()) {
        size_t plus = pitches.find('+', from);
        if (plus == std::string::npos) plus = pitches.size();
        int midi = ParseNote(pitches.substr(from, plus - from));
        if (midi < 0) p.Fail("\"" + token + "\" is not a note like C5, C5+E5 or r");
        note.midi.push_back(midi);
        from = plus + 1;
      }
    }
    notes.push_back(std::move(note));
  }
  return notes;
}

Drum DrumNamed(const Params& p, const std::string& name) {
  static const std::map<std::string, Drum> drums{
      {"kick", Drum::Kick},    {"snare", Drum::Snare}, {"clap", Drum::Clap},  {"hat", Drum::HatClosed},
      {"open", Drum::HatOpen}, {"tom", Drum::Tom},     {"crash", Drum::Crash}};
  auto found = drums.find(name);
  if (found == drums.end()) p.Fail("there is no drum \"" + name + "\"");
  return found->second;
}

}  // namespace

// Voices are laid over one another, each with its own clock starting at its "at". The buffer
// starts with no samples and relies on the rendering to extend it, so one that is still empty at
// the end means nothing was played.
Sound MakeJingle(const Params& p, Rng& rng, int rate) {
  double beat = 60.0 / p.Num("bpm", 140);
  Sound out(rate, 0);
  int index = 0;
  for (const nlohmann::json& voice : p.Array("voices")) {
    Params v = p.Child(voice, "voice " + std::to_string(++index));
    Instrument instrument =
        Voice(ParseWave(v.Str("wave", "square")), v.Num("attack", 0.005), v.Num("decay", 0.2),
              static_cast<float>(v.Num("sustain", 0.6)), v.Num("release", 0.15),
              static_cast<float>(v.Num("gain", 1)), v.Num("vibrato", 0), v.Num("detune", 0));
    double at = v.Num("at", 0) * beat;
    for (const JingleNote& note : ParseJingleNotes(v, v.Str("notes", ""))) {
      // All pitches of a chord start together. A rest has none, so only the clock moves on.
      // Sounding 95% of the length parts repeated notes.
      for (int midi : note.midi) RenderNote(out, instrument, midi, at, note.beats * beat * 0.95, 1.f, rng);
      at += note.beats * beat;
    }
  }
  // Drums: {"kick": "x...x..." ...} with a step of a quarter beat.
  const nlohmann::json& drums = p.Raw("drums");
  // Without "drums" the value is null, which isn't an object, so the jingle simply has none.
  if (drums.is_object())
    for (auto& [name, pattern] : drums.items()) {
      Drum drum = DrumNamed(p, name);
      std::string steps = pattern.get<std::string>();
      // Unlike a song's patterns these may have any length: at 120 bpm step 6 falls at 6 * 0.5 / 4
      // = 0.75 s.
      for (size_t s = 0; s < steps.size(); ++s)
        if (steps[s] != '.') RenderDrum(out, drum, s * beat / 4, steps[s] == 'o' ? 0.3f : 0.6f, rng);
    }
  if (out.samples.empty()) p.Fail("a jingle needs \"voices\"");
  // Brings the end down to silence so that a note or drum still ringing there doesn't stop with a
  // click.
  out.FadeOut(0.05);
  return out;
}

}  // namespace tps::soundgen
