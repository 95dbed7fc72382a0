#pragma once
#include <string_view>
#include <vector>

#include "platform/audio/AudioClipRef.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tps {

/// The game's one sound manager, persistent across scene loads. It owns the music, effects and dance
/// sources and every clip not tied to a weapon or a character; the rest of the game plays sound only
/// through its named cues.
class SoundHandlerScript : public Behaviour {
  TPS_TYPE(SoundHandlerScript)
 public:
  static Ref<SoundHandlerScript> Insatnce;

  Ref<AudioSource> bgSource;
  Ref<AudioSource> otherSource;
  Ref<AudioSource> danceMusicSource;
  /// The match result's voice lines play here, so the result jingle (which stops `otherSource`) does
  /// not cut them; none: they play on `otherSource`.
  Ref<AudioSource> voiceSource;

  AudioClipRef mmBG, btnStoreSFX, btnLevelClickSFX, btnEnvClickSFX;
  std::vector<AudioClipRef> weaponType;
  AudioClipRef LWSBG;
  std::vector<AudioClipRef> pistolReadySFX, RifleReadySFX, SMGReadySFX, ShotgunReadySFX, SniperReadySFX,
      RPGReadySFX;
  AudioClipRef weaponSwitchSFX;
  std::vector<AudioClipRef> gameplayBG, missionCompleteFailedClips;
  AudioClipRef desDialogueSFX, btnOkAppear, btnPause, ironSightSFX, showInventorySFX, headshotSFX;
  std::vector<AudioClipRef> dieSFX;
  AudioClipRef playerDeadSound, btnForwardSFX, btnBackSFX, btnAddCoinSFX, btnNoSFX, btnYesSFX, btnNormalSFX,
      coinSFX, starSFX, typingSFX, timerTik;
  std::vector<AudioClipRef> weaponFireSfx, changeSFX, buttonClicks, hitCompanionMembersVO, hitEnemyMembersVO,
      matchWinVO, matchLossVO, takingLeadVO, losingLeadVO, reloadingVO, atStartVO, atGrenadeThrowVO, danceSFX;
  AudioClipRef tdmSlam;
  std::vector<AudioClipRef> apperingSFX;

  void Awake() override;

  // Music on the background source.
  void TriggerMMSelectionBG();
  void TriggerLWSelection();
  void TriggerGameplay(int soundID);
  void TriggerWinLoss(int soundID);
  /// Starts dance track `dSFXID` over the ducked music, or stops the dance track and gives the music
  /// back the player's stored "music" volume (the level the mission started it at).
  void SetDanceSFX(bool toSet, int dSFXID);
  static constexpr float kDanceDuckVolume = 0.15f;
  /// The stored "music" volume, 0..1.
  static float PlayerMusicVolume();
  Routine IncreaseDanceBGVolume();

  // One-shots on the effects source.
  void TriggerStoreSFX();
  void TriggerLevelClickSFX();
  void TriggerEnvSFX();
  void TriggerPistolSFX(int weaponID);
  void TriggerRifleSFX(int weaponID);
  void TriggerSMGSFX(int weaponID);
  void TriggerShotgunSFX(int weaponID);
  void TriggerSniperSFX(int weaponID);
  void TriggerRPGSFX(int weaponID);
  void TriggerWeaponType(int weaponID);
  void TriggerDesDialogueSFX();
  void TriggerBtnPauseSfx();
  void TriggerBtnAppearSFX();
  void TriggerIronSightSFX();
  void TriggerShowInventorySFX();
  void TriggerBackSFX();
  void TriggerForwardSFX();
  void TriggerCoinAdOnSFX();
  void TriggerBtnYesSFX();
  void TriggerBtnNoSFX();
  void TriggerBtnNormalSFX();
  void CoinsAdOnSFX();
  void TriggerWeaponSwitchSFX();
  void TriggerHeadShotSFX();
  void TriggerDieSFX();
  void TriggerStarSFX();
  void TriggerTypingSFX();
  void TriggerPlayerDeadSFX();
  /// The music back on after a respawn: the source the death cue switched off, playing again.
  void ResumeMusic();
  /// The effects volume the player set (the menu's and the pause screen's slider, or the stored one):
  /// the voice lines' source follows it as the effects source does.
  void ApplyEffectsVolume(float volume);
  void TriggerWeaponSelectionWeaponSFX(int id);
  void BtnClickSFX(int id);
  void TriggerTimerSFX();
  void TriggerMatchWinVO();
  void TriggerMatchLossVO();
  void TriggerTakingLeadVO();
  void TriggerLosingLeadVO();
  void TriggerReloadingVO();
  void TriggerGettingHit();
  void TriggerGivingHit();
  void TriggerWinSlam();
  void TriggerWindowApperSFX();
  void TriggerAtStartVO();
  void TriggerChangeSFX(int sfxID);
  void TriggerGrenadeThrowVO();

 private:
  void OneShot(const AudioClipRef& clip, float volumeScale = 1.f);
  void OneShotAt(const std::vector<AudioClipRef>& list, int index, std::string_view listName);
  void OneShotPick(const std::vector<AudioClipRef>& list, std::string_view listName, float volumeScale = 1.f);
  /// One of `list` on the voice source (or the effects source without one).
  void VoiceLine(const std::vector<AudioClipRef>& list, std::string_view listName);
  void Music(const AudioClipRef& clip, bool loop, float volume);
  /// The clip at `index`, or none with an error naming the list when the scene holds no such clip.
  const AudioClipRef* At(const std::vector<AudioClipRef>& list, int index, std::string_view listName) const;
};

}  // namespace tps
