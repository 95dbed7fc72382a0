#pragma once
#include "platform/audio/AudioBackend.h"

namespace tps {

class AudioSource;
class HeadlessAudioBackend;

/// The sound output of the game: which backend plays, and the "audio" system that advances it once a
/// frame (after Update). Sources and listeners work without it; they are silent until it starts.
class Audio {
 public:
  /// Starts sound on the current world: OpenAL unless `headless`; without a sound device, one warning and
  /// the silent backend. Starting again replaces the running backend.
  static void Start(bool headless);
  /// Stops sound and takes the system off its world.
  static void Stop();
  /// The running backend, or null before Start.
  static AudioBackend* Backend();
  /// The running backend when it is the silent one (headless runs, no device), for tests and scripts.
  static HeadlessAudioBackend* Headless();

  /// One audio frame: the listener gain follows the listeners, the sources update their voices.
  static void Update();
  /// Sets the backend's master gain from the listeners at once.
  static void ApplyListenerGain();

  /// Sources with something playing are visited by Update; they come and go through these.
  static void Track(AudioSource& source);
  static void Untrack(AudioSource& source);
};

}  // namespace tps
