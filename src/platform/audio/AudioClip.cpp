/*
 * Decodes a whole sound file into interleaved 16-bit samples and hands them out as an immutable
 * shared clip. ReadFile picks the decoder by name: ".ogg" goes through ReadVorbis to stb_vorbis,
 * the rest to libsndfile. Both paths accept just mono or stereo with at least one sample, and
 * otherwise return null with the reason in the error string.
 */
#include "platform/audio/AudioClip.h"

#include <sndfile.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <cassert>
#include <cstdlib>

namespace tps {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {
  // frames() divides by the channel count and length() by the sample rate, so neither may be zero.
  assert(sampleRate_ > 0 && channels_ > 0 && "an audio clip needs a sample rate and at least one channel");
}

std::shared_ptr<const AudioClip> AudioClip::ReadFile(const std::string& path, std::string name,
                                                     std::string& error) {
  if (path.ends_with(".ogg")) return ReadVorbis(path, std::move(name), error);
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    // A failed open leaves no handle to ask, so null asks libsndfile for its last open error.
    error = sf_strerror(nullptr);
    return nullptr;
  }
  if (info.samplerate <= 0 || info.channels <= 0 || info.channels > 2) {
    sf_close(file);
    error = "has " + std::to_string(info.channels) + " channels at " + std::to_string(info.samplerate) +
            " Hz; clips are mono or stereo";
    return nullptr;
  }
  // libsndfile counts in frames: 1000 stereo frames need room for 2000 samples.
  std::vector<int16_t> samples(static_cast<size_t>(info.frames) * info.channels);
  sf_count_t got = sf_readf_short(file, samples.data(), info.frames);
  sf_close(file);
  // The read may deliver fewer frames than the header announced; without the cut the rest would
  // play as silence.
  samples.resize(static_cast<size_t>(got) * info.channels);
  if (samples.empty()) {
    error = "holds no samples";
    return nullptr;
  }
  return std::make_shared<const AudioClip>(std::move(name), info.samplerate, info.channels,
                                           std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::ReadVorbis(const std::string& path, std::string name,
                                                       std::string& error) {
  int channels = 0, rate = 0;
  short* decoded = nullptr;
  const int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &decoded);
  if (frames <= 0 || !decoded) {
    std::free(decoded);
    error = frames == 0 ? "holds no samples" : "is not an Ogg Vorbis file";
    return nullptr;
  }
  // The frame count is per channel, as with libsndfile. The copy lets the C buffer be freed before
  // the checks below can return.
  std::vector<int16_t> samples(decoded, decoded + static_cast<size_t>(frames) * channels);
  std::free(decoded);
  if (rate <= 0 || channels <= 0 || channels > 2) {
    error = "has " + std::to_string(channels) + " channels at " + std::to_string(rate) +
            " Hz; clips are mono or stereo";
    return nullptr;
  }
  return std::make_shared<const AudioClip>(std::move(name), rate, channels, std::move(samples));
}

}  // namespace tps
