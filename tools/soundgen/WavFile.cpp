/*
 * Saves a Sound as 16-bit samples and loads one back through libsndfile. A loaded Sound takes on
 * the file's sample rate, whatever it had before, so callers that need another rate must resample.
 */
#include "WavFile.h"

#include <sndfile.h>

#include <cstdint>

namespace tps::soundgen {

bool WriteWav(const std::string& path, const Sound& sound, std::string& error) {
  SF_INFO info{};
  info.samplerate = sound.rate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) {
    error = sf_strerror(nullptr);
    return false;
  }
  std::vector<int16_t> pcm(sound.samples.size());
  // Limits before scaling, so 1.2 is written as 32767 instead of overflowing 16 bits.
  for (size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(sound.samples[i], -1.f, 1.f) * 32767.f));
  sf_count_t written = sf_write_short(file, pcm.data(), static_cast<sf_count_t>(pcm.size()));
  // The message needs the open handle, so it is fetched before sf_close.
  if (written != static_cast<sf_count_t>(pcm.size())) error = sf_strerror(file);
  sf_close(file);
  return written == static_cast<sf_count_t>(pcm.size());
}

bool ReadWav(const std::string& path, Sound& sound, std::string& error) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    error = sf_strerror(nullptr);
    return false;
  }
  std::vector<float> frames(static_cast<size_t>(info.frames) * info.channels);
  sf_count_t got = sf_readf_float(file, frames.data(), info.frames);
  sf_close(file);
  sound.rate = info.samplerate;
  // Sized by the frames actually read, which may be fewer than the header promised.
  sound.samples.assign(static_cast<size_t>(got), 0.f);
  for (sf_count_t i = 0; i < got; ++i) {
    float sum = 0;
    for (int c = 0; c < info.channels; ++c) sum += frames[i * info.channels + c];
    sound.samples[i] = sum / info.channels;
  }
  return true;
}

}  // namespace tps::soundgen
