#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClipRef.h"
#include "platform/core/Behaviour.h"

namespace tps {

/// Plays clips: one main clip (Play, Stop, Pause, looping) and any number of overlapping one-shots.
/// Playback runs on real time, so slowing the game does not stretch sounds. A disabled source, or one on
/// an inactive object, plays nothing; disabling it or deactivating its object stops it.
class AudioSource : public Behaviour {
  TPS_TYPE(AudioSource)
 public:
  bool loop = false;
  /// A muted source goes on playing, silently.
  bool mute = false;
  /// Plays the clip whenever the source becomes active and enabled.
  bool playOnAwake = true;
  /// Speed and pitch together, kept within [kMinPitch, kMaxPitch] when used.
  float pitch = 1;
  static constexpr float kMinPitch = 0.01f;
  static constexpr float kMaxPitch = 3.f;

  AudioSource() = default;
  ~AudioSource() override;

  /// The main clip; empty for none.
  const AudioClipRef& clip() const { return clip_; }
  /// A different clip stops the one playing.
  void SetClip(const AudioClipRef& clip);
  /// 0 to 1; a one-shot is heard at this times its scale.
  float volume() const { return volume_; }
  /// Kept within [0, 1].
  void SetVolume(float volume);

  /// Plays the clip from its start (again, when it is playing).
  void Play();
  /// Stops the clip and the one-shots.
  void Stop();
  /// Holds the clip where it is; the one-shots play on.
  void Pause();
  /// Goes on from where Pause held it.
  void UnPause();
  /// Plays `clip` once over whatever plays, at volume times `volumeScale`; the main clip is left alone.
  void PlayOneShot(AudioClipRef clip, float volumeScale);
  /// A one-shot at the source's volume.
  void PlayOneShot(AudioClipRef clip) { PlayOneShot(std::move(clip), 1.f); }

  /// True from Play until the clip's length has passed in real time (for ever when looping); false while
  /// paused. One-shots do not count.
  bool isPlaying() const;
  /// The clip last started with Play or played as a one-shot.
  const std::string& lastPlayed() const { return lastPlayed_; }
  /// The scale of the last one-shot; 1 after Play.
  float lastVolumeScale() const { return lastVolumeScale_; }
  /// Seconds into the main clip; 0 when stopped.
  float time() const;
  /// One-shots still sounding.
  int oneShotCount() const;

  /// Plays the clip when playOnAwake.
  void OnEnable() override;
  /// Stops the clip and the one-shots.
  void OnDisable() override;

  /// Brings the backend's voices in line with this source; the audio system calls it once a frame.
  void SyncVoices(AudioBackend* backend);
  /// The backend went away with its voices.
  void ForgetVoices();

 private:
  struct Playback {
    std::shared_ptr<const AudioClip> clip;
    float volumeScale = 1;
    double anchorReal = 0;      // real time of the last rebase
    double anchorPosition = 0;  // seconds into the clip at anchorReal
    float anchorPitch = 1;
    bool paused = false;
    VoiceId voice = 0;
  };

  /// True (with one warning for this source) when it cannot play now.
  bool RefuseToPlay();
  float EffectivePitch() const;
  VoiceSettings SettingsOf(const Playback& playback, bool looping) const;
  static double Position(const Playback& playback, double now);
  static bool Ended(const Playback& playback, bool looping, double now);
  Playback Begin(std::shared_ptr<const AudioClip> clip, float volumeScale) const;
  /// Starts or updates its voice; false when it has ended (its voice is stopped).
  bool Sync(Playback& playback, bool looping, double now, AudioBackend* backend);
  void StopMain();
  void StopVoice(Playback& playback);

  AudioClipRef clip_;
  float volume_ = 1;
  std::optional<Playback> main_;
  std::vector<Playback> oneShots_;
  std::string lastPlayed_;
  float lastVolumeScale_ = 1;
  bool warnedRefusal_ = false;
};

}  // namespace tps
