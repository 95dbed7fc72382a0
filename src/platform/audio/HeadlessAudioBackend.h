#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace tps {

/// A voice as the headless backend keeps it.
struct VoiceRecord {
  VoiceId id = 0;
  std::string owner;  // the source, "/Path (AudioSource)"
  std::string clip;
  VoiceSettings settings;
  double offset = 0;  // where it started, in seconds into the clip
};

/// Plays nothing and remembers everything: the voices playing now, by source, and the voices started
/// lately, so tests and scripts can see what was heard and how loud.
class HeadlessAudioBackend : public AudioBackend {
 public:
  /// Started voices kept for History().
  static constexpr size_t kHistoryLength = 256;

  VoiceId StartVoice(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, double offset,
                     std::string_view owner) override;
  void UpdateVoice(VoiceId voice, const VoiceSettings& settings) override;
  void StopVoice(VoiceId voice) override;
  void SetListenerGain(float gain) override { listenerGain_ = gain; }
  float ListenerGain() const override { return listenerGain_; }

  /// The voices playing (or paused) now, oldest first.
  const std::vector<VoiceRecord>& Playing() const { return playing_; }
  /// The playing voices of one source.
  std::vector<VoiceRecord> PlayingOf(std::string_view owner) const;
  /// The last voices started, oldest first, as they were at their start.
  const std::deque<VoiceRecord>& History() const { return history_; }
  /// How loud a voice is heard: its volume times the listener gain; 0 while paused.
  float EffectiveVolume(const VoiceRecord& voice) const;
  void ClearHistory() { history_.clear(); }

 private:
  std::vector<VoiceRecord> playing_;
  std::deque<VoiceRecord> history_;
  float listenerGain_ = 1;
  VoiceId nextId_ = 1;
};

}  // namespace tps
