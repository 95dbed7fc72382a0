#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/ClipPlayback.h"
#include "platform/animation/PoseCrossfade.h"

namespace tps {

/// How a legacy player repeats the clips it starts: as the clip says, once, or looping.
enum class WrapMode { Default = 0, Once = 1, Loop = 2 };

/// The simple player: a list of clips played by name, without a controller. A clip played once stops at
/// its end (isPlaying turns false); a looping one plays until stopped. Runs on scaled time.
class LegacyAnimation : public AnimationPlayer {
  TPS_TYPE(LegacyAnimation)
 public:
  /// The clips it may play, by name in the animation library.
  std::vector<std::string> clips;
  /// The clip Play() starts; then the clip last started.
  std::string clip;
  /// Plays `clip` whenever the player becomes live.
  bool playAutomatically = true;
  /// Read when a clip starts; a change applies to the next one.
  WrapMode wrapMode = WrapMode::Default;

  /// Starts `clip` from its beginning (again, when it is playing). False when there is none or it cannot
  /// be played.
  bool Play();
  /// Starts a clip of the list from its beginning, cutting from whatever played. False (reported once)
  /// when it is not in the list or cannot be found.
  bool Play(std::string_view clipName);
  /// The same, blending the pose over `seconds`.
  bool CrossFade(std::string_view clipName, float seconds);
  void Stop();

  /// A clip is playing: until its end when played once, until stopped when looping.
  bool isPlaying() const { return playing_; }
  /// That clip is the one playing.
  bool IsPlaying(std::string_view clipName) const;
  /// Seconds into the clip playing; 0 when stopped.
  float time() const { return playing_ ? playback_.clipTime() : 0.f; }

  void Advance(std::vector<FiredEvent>& fired) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Start(std::string_view clipName, float fade);

  ClipPlayback playback_;
  PoseCrossfade fade_;
  bool playing_ = false;
};

}  // namespace tps
