#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace tps {

/// A playing sound of the backend; 0 is none.
using VoiceId = uint32_t;

/// What a voice sounds like now. `volume` already holds the source's volume, one-shot scale and mute.
struct VoiceSettings {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool paused = false;
  friend bool operator==(const VoiceSettings&, const VoiceSettings&) = default;
};

/// Where sound goes: the sources start, update and stop voices through it, once a frame at most.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Starts `clip` at `offset` seconds into it for `owner` (a source's description); 0 when no voice is free.
  virtual VoiceId StartVoice(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                             double offset, std::string_view owner) = 0;
  virtual void UpdateVoice(VoiceId voice, const VoiceSettings& settings) = 0;
  /// Stopping a voice that has ended or was never started does nothing.
  virtual void StopVoice(VoiceId voice) = 0;
  /// The master gain over every voice; 0 while no listener hears.
  virtual void SetListenerGain(float gain) = 0;
  virtual float ListenerGain() const = 0;
  /// Once a frame, after the sources have updated their voices.
  virtual void Update() {}
};

}  // namespace tps
