#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace tps {

/// Sound through OpenAL Soft: one buffer per clip, a fixed pool of sources for the voices, 2D only.
class OpenALAudioBackend : public AudioBackend {
 public:
  /// Voices that can sound at once; a voice started beyond that is not heard.
  static constexpr int kVoiceCount = 32;

  /// Opens the default output device; null with the reason in `error` when there is none.
  static std::unique_ptr<OpenALAudioBackend> Open(std::string& error);
  ~OpenALAudioBackend() override;

  VoiceId StartVoice(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, double offset,
                     std::string_view owner) override;
  void UpdateVoice(VoiceId voice, const VoiceSettings& settings) override;
  void StopVoice(VoiceId voice) override;
  void SetListenerGain(float gain) override;
  float ListenerGain() const override { return listenerGain_; }
  /// Frees the sources whose sound has ended.
  void Update() override;

  /// Voices sounding or paused now.
  int VoicesInUse() const;

 private:
  struct Device;
  struct Slot {
    unsigned int source = 0;
    VoiceId voice = 0;  // 0: free
    VoiceSettings settings;
  };
  struct Buffer {
    std::shared_ptr<const AudioClip> clip;  // kept so the key stays this clip's
    unsigned int buffer = 0;
  };

  explicit OpenALAudioBackend(std::unique_ptr<Device> device);
  unsigned int BufferFor(const std::shared_ptr<const AudioClip>& clip);
  Slot* SlotOf(VoiceId voice);
  void Apply(Slot& slot, const VoiceSettings& settings);

  std::unique_ptr<Device> device_;
  std::vector<Slot> slots_;
  std::unordered_map<const AudioClip*, Buffer> buffers_;
  float listenerGain_ = 1;
  VoiceId nextId_ = 1;
};

}  // namespace tps
