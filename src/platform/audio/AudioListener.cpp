/*
 * Counts the enabled listeners and updates the master gain whenever that count changes.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/Audio.h"
#include "platform/reflect/Reflect.h"

namespace tps {
namespace {
int listeningCount = 0;
}

TPS_REFLECT(AudioListener, Behaviour) {}

AudioListener::~AudioListener() {
  // A listener destroyed while listening must still leave the count, or sound would stay on
  // without it.
  if (listening_) OnDisable();
}

bool AudioListener::AnyListening() {
  return listeningCount > 0;
}

void AudioListener::OnEnable() {
  if (listening_) return;
  listening_ = true;
  ++listeningCount;
  Audio::ApplyListenerGain();
}

void AudioListener::OnDisable() {
  if (!listening_) return;
  listening_ = false;
  --listeningCount;
  Audio::ApplyListenerGain();
}

}  // namespace tps
