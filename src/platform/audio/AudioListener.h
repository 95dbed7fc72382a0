#pragma once
#include "platform/core/Behaviour.h"

namespace tps {

/// The ears of the game. While no listener is enabled on an active object everything is silent.
class AudioListener : public Behaviour {
  TPS_TYPE(AudioListener)
 public:
  AudioListener() = default;
  ~AudioListener() override;

  /// True while some listener is enabled on an active object.
  static bool AnyListening();

  /// Listening starts and stops with the listener's live state.
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool listening_ = false;
};

}  // namespace tps
