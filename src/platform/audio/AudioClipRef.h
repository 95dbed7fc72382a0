#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/reflect/Reflect.h"

namespace tps {

/// A clip named by its file name without ".wav"; empty names none. Scene files and scripts write it as
/// a string, and the clip is loaded from the audio folder when first played.
class AudioClipRef {
 public:
  AudioClipRef() = default;
  AudioClipRef(std::string name) : name_(std::move(name)) {}
  AudioClipRef(const char* name) : name_(name) {}

  const std::string& name() const { return name_; }
  bool empty() const { return name_.empty(); }
  /// The clip, loaded on first use; null when none or unknown (an unknown name is warned about once).
  std::shared_ptr<const AudioClip> Get() const;

  friend bool operator==(const AudioClipRef&, const AudioClipRef&) = default;

 private:
  std::string name_;
};

template <>
struct ValueTraits<AudioClipRef> {
  static FieldType Type() { return {ValueKind::String}; }
  static Value ToValue(const AudioClipRef& v) { return v.name(); }
  static bool FromValue(const Value& v, AudioClipRef& out, std::string& error) {
    if (v.IsNone()) {
      out = AudioClipRef();
      return true;
    }
    if (!v.Is<std::string>()) return detail::Mismatch(error, Type(), v);
    out = AudioClipRef(v.As<std::string>());
    return true;
  }
};

}  // namespace tps
