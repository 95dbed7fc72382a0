/*
 * Holds decoded samples and fills them from a sound file through libsndfile. ReadFile refuses what
 * playback cannot use and returns a shared, constant clip.
 */
#include "platform/audio/AudioClip.h"

#include <sndfile.h>

#include <cassert>

namespace tps {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {
  // Both values are divisors in frames() and length().
  assert(sampleRate_ > 0 && channels_ > 0 && "an audio clip needs a sample rate and at least one channel");
}

std::shared_ptr<const AudioClip> AudioClip::ReadFile(const std::string& path, std::string name,
                                                     std::string& error) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    // With no file handle to ask, libsndfile reports the error of the failed open.
    error = sf_strerror(nullptr);
    return nullptr;
  }
  if (info.samplerate <= 0 || info.channels <= 0 || info.channels > 2) {
    sf_close(file);
    error = "has " + std::to_string(info.channels) + " channels at " + std::to_string(info.samplerate) +
            " Hz; clips are mono or stereo";
    return nullptr;
  }
  std::vector<int16_t> samples(static_cast<size_t>(info.frames) * info.channels);
  // Counts in frames, not samples, and converts other sample formats to 16 bits.
  sf_count_t got = sf_readf_short(file, samples.data(), info.frames);
  sf_close(file);
  // A short read drops the unread tail: 900 of 1000 stereo frames leave 1800 samples.
  samples.resize(static_cast<size_t>(got) * info.channels);
  if (samples.empty()) {
    error = "holds no samples";
    return nullptr;
  }
  return std::make_shared<const AudioClip>(std::move(name), info.samplerate, info.channels,
                                           std::move(samples));
}

}  // namespace tps
