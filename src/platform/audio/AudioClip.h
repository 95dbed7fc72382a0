#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tps {

/// A loaded sound: 16-bit samples, interleaved when it has more than one channel.
class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  /// Sample frames: one sample of every channel.
  int64_t frames() const { return static_cast<int64_t>(samples_.size()) / channels_; }
  /// Seconds at pitch 1.
  double length() const { return static_cast<double>(frames()) / sampleRate_; }
  const std::vector<int16_t>& samples() const { return samples_; }

  /// Reads a WAV file (or any format libsndfile knows, or Ogg Vorbis by its `.ogg` name); null with the
  /// reason in `error`.
  static std::shared_ptr<const AudioClip> ReadFile(const std::string& path, std::string name,
                                                   std::string& error);

 private:
  static std::shared_ptr<const AudioClip> ReadVorbis(const std::string& path, std::string name,
                                                     std::string& error);

  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<int16_t> samples_;
};

}  // namespace tps
