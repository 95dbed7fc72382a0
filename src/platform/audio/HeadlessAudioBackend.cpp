/*
 * Records voices instead of sounding them. A voice stays in the playing list until StopVoice
 * removes it, as the sources decide when a clip has ended.
 */
#include "platform/audio/HeadlessAudioBackend.h"

#include <algorithm>

namespace tps {

VoiceId HeadlessAudioBackend::StartVoice(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                                         double offset, std::string_view owner) {
  if (!clip) return 0;
  // Ids count up from 1, keeping 0 for no voice.
  VoiceRecord record{nextId_++, std::string(owner), clip->name(), settings, offset};
  playing_.push_back(record);
  history_.push_back(std::move(record));
  if (history_.size() > kHistoryLength) history_.pop_front();
  // Read from the playing list because `record` has been moved into the history.
  return playing_.back().id;
}

void HeadlessAudioBackend::UpdateVoice(VoiceId voice, const VoiceSettings& settings) {
  auto found =
      std::find_if(playing_.begin(), playing_.end(), [voice](const VoiceRecord& r) { return r.id == voice; });
  // Only the playing copy changes; the history keeps the starting settings. An unknown id is
  // ignored.
  if (found != playing_.end()) found->settings = settings;
}

void HeadlessAudioBackend::StopVoice(VoiceId voice) {
  std::erase_if(playing_, [voice](const VoiceRecord& r) { return r.id == voice; });
}

std::vector<VoiceRecord> HeadlessAudioBackend::PlayingOf(std::string_view owner) const {
  std::vector<VoiceRecord> found;
  for (const VoiceRecord& r : playing_)
    if (r.owner == owner) found.push_back(r);
  return found;
}

float HeadlessAudioBackend::EffectiveVolume(const VoiceRecord& voice) const {
  return voice.settings.paused ? 0.f : voice.settings.volume * listenerGain_;
}

}  // namespace tps
