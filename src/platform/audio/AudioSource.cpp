/*
 * Runs each sound on a clock of its own: the position is worked out from real time and never asked
 * of the backend, so isPlaying, time and the end of a clip work without one. Play and PlayOneShot
 * make a Playback, register the source with Audio and sync at once. From then on SyncVoices moves
 * each playback forward, starts or updates its voice and drops what has ended, until nothing is
 * left and the source takes itself off the list.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {
namespace {
// A burst of shots on one source keeps the newest ones.
constexpr size_t kMaxOneShots = 16;
// Three 1/60 s frames make the 0.05 s they are meant to be.
constexpr double kEndTolerance = 1e-9;

double Now() {
  return Time::realtimeSinceStartup();
}
}  // namespace

TPS_REFLECT(AudioSource, Behaviour) {
  type.Property("clip", &AudioSource::clip, &AudioSource::SetClip);
  type.Property("volume", &AudioSource::volume, &AudioSource::SetVolume);
  type.Field("loop", &AudioSource::loop);
  type.Field("mute", &AudioSource::mute);
  type.Field("playOnAwake", &AudioSource::playOnAwake);
  type.Field("pitch", &AudioSource::pitch);
  type.Property("isPlaying", &AudioSource::isPlaying);
  type.Property("lastPlayed", &AudioSource::lastPlayed);
  type.Property("lastVolumeScale", &AudioSource::lastVolumeScale);
  type.Property("time", &AudioSource::time);
  type.Property("oneShotCount", &AudioSource::oneShotCount);
  type.Operation("Play", &AudioSource::Play);
  type.Operation("Stop", &AudioSource::Stop);
  type.Operation("Pause", &AudioSource::Pause);
  type.Operation("UnPause", &AudioSource::UnPause);
  type.Operation("PlayOneShot",
                 static_cast<void (AudioSource::*)(AudioClipRef, float)>(&AudioSource::PlayOneShot));
  type.Operation("PlayOneShot", static_cast<void (AudioSource::*)(AudioClipRef)>(&AudioSource::PlayOneShot));
}

AudioSource::~AudioSource() {
  Stop();
  Audio::Untrack(*this);
}

void AudioSource::SetClip(const AudioClipRef& clip) {
  if (clip == clip_) return;
  StopMain();
  clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
}

// The warning flag is never reset, so later refusals of this source are silent.
bool AudioSource::RefuseToPlay() {
  if (isActiveAndEnabled()) return false;
  if (!warnedRefusal_) {
    warnedRefusal_ = true;
    Log::Warning("audio: " + Describe() + " is disabled or on an inactive object, so it plays nothing");
  }
  return true;
}

// The field is public and unchecked, so it is limited here. NaN and infinity count as 1, and the
// lower bound keeps the position moving forward.
float AudioSource::EffectivePitch() const {
  return std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.f;
}

VoiceSettings AudioSource::SettingsOf(const Playback& playback, bool looping) const {
  float heard = mute ? 0.f : volume_ * playback.volumeScale;
  return VoiceSettings{heard, EffectivePitch(), looping, playback.paused};
}

// From an anchor at 2 s with pitch 1.5, 0.4 s of real time later gives 2.6 s. The pitch is the one
// stored at the anchor, so a new pitch does not change time already played.
double AudioSource::Position(const Playback& playback, double now) {
  if (playback.paused) return playback.anchorPosition;
  return playback.anchorPosition + (now - playback.anchorReal) * playback.anchorPitch;
}

bool AudioSource::Ended(const Playback& playback, bool looping, double now) {
  return !looping && Position(playback, now) + kEndTolerance >= playback.clip->length();
}

AudioSource::Playback AudioSource::Begin(std::shared_ptr<const AudioClip> clip, float volumeScale) const {
  Playback playback;
  playback.clip = std::move(clip);
  playback.volumeScale = volumeScale;
  playback.anchorReal = Now();
  playback.anchorPitch = EffectivePitch();
  return playback;
}

// On false the voice is already stopped and the caller only has to drop the playback.
bool AudioSource::Sync(Playback& playback, bool looping, double now, AudioBackend* backend) {
  if (Ended(playback, looping, now)) {
    StopVoice(playback);
    return false;
  }
  // Rebased every frame, so a pitch change or the end of looping takes effect from here on.
  double position = Position(playback, now);
  // In a 3 s clip, 7.5 s becomes 1.5 s. Without the wrap, switching loop off would end the clip at
  // once instead of letting the current pass finish.
  if (looping) position = std::fmod(position, playback.clip->length());
  playback.anchorPosition = position;
  playback.anchorReal = now;
  playback.anchorPitch = EffectivePitch();
  if (backend) {
    VoiceSettings settings = SettingsOf(playback, looping);
    // Voice 0 also means that the backend had none free. The next sync then tries again from the
    // position reached by that time, so a late voice joins in step.
    if (playback.voice == 0)
      playback.voice = backend->StartVoice(playback.clip, settings, position, Describe());
    else
      backend->UpdateVoice(playback.voice, settings);
  }
  return true;
}

void AudioSource::StopVoice(Playback& playback) {
  if (playback.voice == 0) return;
  if (AudioBackend* backend = Audio::Backend()) backend->StopVoice(playback.voice);
  playback.voice = 0;
}

void AudioSource::StopMain() {
  if (!main_) return;
  StopVoice(*main_);
  main_.reset();
}

void AudioSource::Play() {
  if (RefuseToPlay()) return;
  std::shared_ptr<const AudioClip> clip = clip_.Get();
  // The old clip stops even when the new one cannot be loaded; in that case lastPlayed keeps its
  // value.
  StopMain();
  if (!clip) return;
  main_ = Begin(std::move(clip), 1.f);
  lastPlayed_ = main_->clip->name();
  lastVolumeScale_ = 1.f;
  Audio::Track(*this);
  Sync(*main_, loop, Now(), Audio::Backend());
}

void AudioSource::Stop() {
  StopMain();
  for (Playback& shot : oneShots_) StopVoice(shot);
  oneShots_.clear();
}

void AudioSource::Pause() {
  if (!main_ || main_->paused) return;
  double now = Now();
  // A clip that has run out but is not yet dropped must not be held, or it would stay as a paused
  // playback at its end.
  if (Ended(*main_, loop, now)) return;
  // The position has to be taken before the flag is set, because Position returns the old anchor
  // for a paused playback.
  main_->anchorPosition = Position(*main_, now);
  main_->paused = true;
  Sync(*main_, loop, now, Audio::Backend());
}

void AudioSource::UnPause() {
  if (!main_ || !main_->paused) return;
  main_->paused = false;
  // The time since the last sync was spent paused. Without a new anchor it would count as played
  // and the clip would skip ahead.
  main_->anchorReal = Now();
  Sync(*main_, loop, main_->anchorReal, Audio::Backend());
}

void AudioSource::PlayOneShot(AudioClipRef clip, float volumeScale) {
  if (RefuseToPlay()) return;
  std::shared_ptr<const AudioClip> loaded = clip.Get();
  if (!loaded) return;
  double now = Now();
  // Shots that ended since the last frame are cleared first, so they do not push out one that
  // still sounds. If 16 remain, the oldest makes way for the new one.
  std::erase_if(oneShots_, [&](Playback& shot) {
    if (!Ended(shot, false, now)) return false;
    StopVoice(shot);
    return true;
  });
  if (oneShots_.size() >= kMaxOneShots) {
    StopVoice(oneShots_.front());
    oneShots_.erase(oneShots_.begin());
  }
  // A negative scale becomes 0 and a non-finite one 1. There is no upper limit: scale 2 at volume
  // 0.8 asks for 1.6.
  volumeScale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.f) : 1.f;
  oneShots_.push_back(Begin(std::move(loaded), volumeScale));
  lastPlayed_ = oneShots_.back().clip->name();
  lastVolumeScale_ = volumeScale;
  Audio::Track(*this);
  Sync(oneShots_.back(), false, now, Audio::Backend());
}

bool AudioSource::isPlaying() const {
  return main_ && !main_->paused && !Ended(*main_, loop, Now());
}

float AudioSource::time() const {
  if (!main_) return 0;
  double now = Now();
  if (Ended(*main_, loop, now)) return 0;
  double position = Position(*main_, now);
  return static_cast<float>(loop ? std::fmod(position, main_->clip->length()) : position);
}

int AudioSource::oneShotCount() const {
  double now = Now();
  return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(),
                                        [now](const Playback& s) { return !Ended(s, false, now); }));
}

void AudioSource::OnEnable() {
  if (playOnAwake && !clip_.empty()) Play();
}

void AudioSource::OnDisable() {
  // The playbacks are dropped, not held, so enabling again starts the clip from its beginning, and
  // only with playOnAwake.
  Stop();
}

void AudioSource::SyncVoices(AudioBackend* backend) {
  double now = Now();
  if (main_ && !Sync(*main_, loop, now, backend)) main_.reset();
  std::erase_if(oneShots_, [&](Playback& shot) { return !Sync(shot, false, now, backend); });
  // A paused main clip has not ended, so it keeps the source on the list.
  if (!main_ && oneShots_.empty()) Audio::Untrack(*this);
}

// Voice ids mean nothing to another backend. With 0, the next sync that has a backend starts new
// voices at the current positions.
void AudioSource::ForgetVoices() {
  if (main_) main_->voice = 0;
  for (Playback& shot : oneShots_) shot.voice = 0;
}

}  // namespace tps
