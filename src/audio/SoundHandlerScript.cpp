/*
 * Plays the game's music, effects and voice lines from one object that survives scene changes.
 * Most Trigger methods only choose a clip, from a single field, by index or at random, and pass it
 * to a shared helper that tolerates a missing source and logs a bad index. Music replaces the clip
 * on bgSource, effects are one-shots on otherSource, match results prefer voiceSource, and a dance
 * track has its own source while the music is turned down. Volume, loop and enabled state stay on
 * the sources between calls, so the order of calls matters: a player death silences the music
 * until TriggerWinLoss or ResumeMusic enables it again.
 */
#include "audio/SoundHandlerScript.h"

#include <algorithm>

#include "core/SaveKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/Prefs.h"

namespace tps {

// Empty until the first Awake claims it.
Ref<SoundHandlerScript> SoundHandlerScript::Insatnce;

TPS_REFLECT(SoundHandlerScript, Behaviour) {
  using S = SoundHandlerScript;
  // Each string repeats its member's spelling exactly, odd ones such as apperingSFX included. The
  // string does not follow a rename of the member, so the two have to be kept in step by hand.
  type.Field("bgSource", &S::bgSource)
      .Field("otherSource", &S::otherSource)
      .Field("danceMusicSource", &S::danceMusicSource)
      .Field("voiceSource", &S::voiceSource)
      .Field("mmBG", &S::mmBG)
      .Field("btnStoreSFX", &S::btnStoreSFX)
      .Field("btnLevelClickSFX", &S::btnLevelClickSFX)
      .Field("btnEnvClickSFX", &S::btnEnvClickSFX)
      .Field("weaponType", &S::weaponType)
      .Field("LWSBG", &S::LWSBG)
      .Field("pistolReadySFX", &S::pistolReadySFX)
      .Field("RifleReadySFX", &S::RifleReadySFX)
      .Field("SMGReadySFX", &S::SMGReadySFX)
      .Field("ShotgunReadySFX", &S::ShotgunReadySFX)
      .Field("SniperReadySFX", &S::SniperReadySFX)
      .Field("RPGReadySFX", &S::RPGReadySFX)
      .Field("weaponSwitchSFX", &S::weaponSwitchSFX)
      .Field("gameplayBG", &S::gameplayBG)
      .Field("missionCompleteFailedClips", &S::missionCompleteFailedClips)
      .Field("desDialogueSFX", &S::desDialogueSFX)
      .Field("btnOkAppear", &S::btnOkAppear)
      .Field("btnPause", &S::btnPause)
      .Field("ironSightSFX", &S::ironSightSFX)
      .Field("showInventorySFX", &S::showInventorySFX)
      .Field("headshotSFX", &S::headshotSFX)
      .Field("dieSFX", &S::dieSFX)
      .Field("playerDeadSound", &S::playerDeadSound)
      .Field("btnForwardSFX", &S::btnForwardSFX)
      .Field("btnBackSFX", &S::btnBackSFX)
      .Field("btnAddCoinSFX", &S::btnAddCoinSFX)
      .Field("btnNoSFX", &S::btnNoSFX)
      .Field("btnYesSFX", &S::btnYesSFX)
      .Field("btnNormalSFX", &S::btnNormalSFX)
      .Field("coinSFX", &S::coinSFX)
      .Field("starSFX", &S::starSFX)
      .Field("typingSFX", &S::typingSFX)
      .Field("timerTik", &S::timerTik)
      .Field("weaponFireSfx", &S::weaponFireSfx)
      .Field("changeSFX", &S::changeSFX)
      .Field("buttonClicks", &S::buttonClicks)
      .Field("hitCompanionMembersVO", &S::hitCompanionMembersVO)
      .Field("hitEnemyMembersVO", &S::hitEnemyMembersVO)
      .Field("matchWinVO", &S::matchWinVO)
      .Field("matchLossVO", &S::matchLossVO)
      .Field("takingLeadVO", &S::takingLeadVO)
      .Field("losingLeadVO", &S::losingLeadVO)
      .Field("reloadingVO", &S::reloadingVO)
      .Field("atStartVO", &S::atStartVO)
      .Field("atGrenadeThrowVO", &S::atGrenadeThrowVO)
      .Field("danceSFX", &S::danceSFX)
      .Field("tdmSlam", &S::tdmSlam)
      .Field("apperingSFX", &S::apperingSFX);
  // The helpers (OneShot, OneShotAt, OneShotPick, Music, VoiceLine, At) are not registered; only
  // the calls meant to be reached by name are. IncreaseDanceBGVolume is listed although it is a
  // routine that SetDanceSFX also starts itself.
  type.Operation("TriggerMMSelectionBG", &S::TriggerMMSelectionBG)
      .Operation("TriggerStoreSFX", &S::TriggerStoreSFX)
      .Operation("TriggerLevelClickSFX", &S::TriggerLevelClickSFX)
      .Operation("TriggerEnvSFX", &S::TriggerEnvSFX)
      .Operation("TriggerLWSelection", &S::TriggerLWSelection)
      .Operation("TriggerPistolSFX", &S::TriggerPistolSFX)
      .Operation("TriggerRifleSFX", &S::TriggerRifleSFX)
      .Operation("TriggerSMGSFX", &S::TriggerSMGSFX)
      .Operation("TriggerShotgunSFX", &S::TriggerShotgunSFX)
      .Operation("TriggerSniperSFX", &S::TriggerSniperSFX)
      .Operation("TriggerRPGSFX", &S::TriggerRPGSFX)
      .Operation("TriggerWeaponType", &S::TriggerWeaponType)
      .Operation("TriggerGameplay", &S::TriggerGameplay)
      .Operation("TriggerWinLoss", &S::TriggerWinLoss)
      .Operation("TriggerDesDialogueSFX", &S::TriggerDesDialogueSFX)
      .Operation("TriggerBtnPauseSfx", &S::TriggerBtnPauseSfx)
      .Operation("TriggerBtnAppearSFX", &S::TriggerBtnAppearSFX)
      .Operation("TriggerIronSightSFX", &S::TriggerIronSightSFX)
      .Operation("TriggerShowInventorySFX", &S::TriggerShowInventorySFX)
      .Operation("SetDanceSFX", &S::SetDanceSFX)
      .Operation("IncreaseDanceBGVolume", &S::IncreaseDanceBGVolume)
      .Operation("TriggerBackSFX", &S::TriggerBackSFX)
      .Operation("TriggerForwardSFX", &S::TriggerForwardSFX)
      .Operation("TriggerCoinAdOnSFX", &S::TriggerCoinAdOnSFX)
      .Operation("TriggerBtnYesSFX", &S::TriggerBtnYesSFX)
      .Operation("TriggerBtnNoSFX", &S::TriggerBtnNoSFX)
      .Operation("TriggerBtnNormalSFX", &S::TriggerBtnNormalSFX)
      .Operation("CoinsAdOnSFX", &S::CoinsAdOnSFX)
      .Operation("TriggerWeaponSwitchSFX", &S::TriggerWeaponSwitchSFX)
      .Operation("TriggerHeadShotSFX", &S::TriggerHeadShotSFX)
      .Operation("TriggerDieSFX", &S::TriggerDieSFX)
      .Operation("TriggerStarSFX", &S::TriggerStarSFX)
      .Operation("TriggerTypingSFX", &S::TriggerTypingSFX)
      .Operation("TriggerPlayerDeadSFX", &S::TriggerPlayerDeadSFX)
      .Operation("ResumeMusic", &S::ResumeMusic)
      .Operation("ApplyEffectsVolume", &S::ApplyEffectsVolume)
      .Operation("TriggerWeaponSelectionWeaponSFX", &S::TriggerWeaponSelectionWeaponSFX)
      .Operation("BtnClickSFX", &S::BtnClickSFX)
      .Operation("TriggerTimerSFX", &S::TriggerTimerSFX)
      .Operation("TriggerMatchWinVO", &S::TriggerMatchWinVO)
      .Operation("TriggerMatchLossVO", &S::TriggerMatchLossVO)
      .Operation("TriggerTakingLeadVO", &S::TriggerTakingLeadVO)
      .Operation("TriggerLosingLeadVO", &S::TriggerLosingLeadVO)
      .Operation("TriggerReloadingVO", &S::TriggerReloadingVO)
      .Operation("TriggerGettingHit", &S::TriggerGettingHit)
      .Operation("TriggerGivingHit", &S::TriggerGivingHit)
      .Operation("TriggerWinSlam", &S::TriggerWinSlam)
      .Operation("TriggerWindowApperSFX", &S::TriggerWindowApperSFX)
      .Operation("TriggerAtStartVO", &S::TriggerAtStartVO)
      .Operation("TriggerChangeSFX", &S::TriggerChangeSFX)
      .Operation("TriggerGrenadeThrowVO", &S::TriggerGrenadeThrowVO);
}

void SoundHandlerScript::Awake() {
  // Comes before the instance check, so a duplicate about to be destroyed makes this call too.
  Device::SetNeverSleep();
  // The first handler to wake is kept. A scene loaded later that carries its own copy finds
  // Insatnce set and removes that copy's whole object, not just this component, so the music
  // already running is left alone.
  if (!Insatnce) {
    DontDestroyOnLoad(&gameObject());
    Insatnce = this;
  } else {
    Destroy(&gameObject());
  }
}

// Helpers. A missing source (scene data) plays nothing rather than stopping the caller's work.

void SoundHandlerScript::OneShot(const AudioClipRef& clip, float volumeScale) {
  // Effects share this one source, so the volume left by TriggerHeadShotSFX and the Stop in
  // TriggerWinLoss affect whatever is sent through here. volumeScale belongs to the single call.
  if (otherSource) otherSource->PlayOneShot(clip, volumeScale);
}

// Looks up a clip without copying it: the pointer goes into the caller's list and is good only
// while that list is unchanged. A bad index gives null and a log line instead of a crash. With
// three clips, 0 to 2 are accepted, while 3 logs that the list has no clip 3 and holds 3.
const AudioClipRef* SoundHandlerScript::At(const std::vector<AudioClipRef>& list, int index,
                                           std::string_view listName) const {
  if (index >= 0 && index < static_cast<int>(list.size())) return &list[index];
  Log::Error("SoundHandlerScript: " + std::string(listName) + " has no clip " + std::to_string(index) +
             " (it holds " + std::to_string(list.size()) + ")");
  return nullptr;
}

void SoundHandlerScript::OneShotAt(const std::vector<AudioClipRef>& list, int index,
                                   std::string_view listName) {
  // At has already logged a bad index, so nothing more is needed here when it returns null.
  if (const AudioClipRef* clip = At(list, index, listName)) OneShot(*clip);
}

void SoundHandlerScript::OneShotPick(const std::vector<AudioClipRef>& list, std::string_view listName,
                                     float volumeScale) {
  // An empty list skips the random pick and uses index 0, which At then rejects, so the empty list
  // is logged by name and nothing plays.
  int index = list.empty() ? 0 : Random::Range(0, static_cast<int>(list.size()));
  if (const AudioClipRef* clip = At(list, index, listName)) OneShot(*clip, volumeScale);
}

// Clip, loop and volume are set before Play so that the track starts with them. They stay on
// bgSource afterwards, and later calls that set only some of them inherit the rest.
void SoundHandlerScript::Music(const AudioClipRef& clip, bool loop, float volume) {
  if (!bgSource) return;
  bgSource->SetClip(clip);
  bgSource->loop = loop;
  bgSource->SetVolume(volume);
  bgSource->Play();
}

// Music.

void SoundHandlerScript::TriggerMMSelectionBG() {
  Music(mmBG, true, 0.5f);
}

void SoundHandlerScript::TriggerLWSelection() {
  if (!bgSource) return;
  bgSource->SetClip(LWSBG);
  bgSource->Play();
}

void SoundHandlerScript::TriggerGameplay(int soundID) {
  // A soundID outside the list leaves the current music playing, since Music is reached only with
  // a valid clip.
  if (const AudioClipRef* clip = At(gameplayBG, soundID, "gameplayBG")) Music(*clip, true, 0.5f);
}

void SoundHandlerScript::TriggerWinLoss(int soundID) {
  const AudioClipRef* clip = At(missionCompleteFailedClips, soundID, "missionCompleteFailedClips");
  // Both checks come before any change, so a bad id leaves the music and the effects as they were.
  if (!bgSource || !clip) return;
  // The player's death may have switched the music off; the jingle brings it back and cuts the effects.
  bgSource->SetEnabled(true);
  bgSource->Stop();
  // voiceSource is not stopped. A result line that fell back to otherSource is, so without a
  // voiceSource the line has to be triggered after this call.
  if (otherSource) otherSource->Stop();
  bgSource->SetClip(*clip);
  bgSource->loop = false;
  bgSource->Play();
}

// Starts or ends a dance. Starting lowers the music, plays the chosen track and begins its fade
// in; ending mutes the track and brings the music back up. A call with toSet false is what lifts
// the lowered music, whether or not a track was started.
void SoundHandlerScript::SetDanceSFX(bool toSet, int dSFXID) {
  if (toSet) {
    const AudioClipRef* clip = At(danceSFX, dSFXID, "danceSFX");
    // The music ducks under the track, never above the player's own level (a muted player stays muted).
    if (bgSource) bgSource->SetVolume(std::min(kDanceDuckVolume, PlayerMusicVolume()));
    if (!danceMusicSource || !clip) return;
    // Undoes the mute left by the last dance that ended; without it the new track would play
    // unheard.
    danceMusicSource->mute = false;
    danceMusicSource->SetClip(*clip);
    danceMusicSource->Play();
    StartRoutine(IncreaseDanceBGVolume());
  } else {
    if (danceMusicSource) {
      // The track is muted, not stopped, so it can run on silently until the next dance replaces
      // its clip.
      danceMusicSource->mute = true;
      // Lowering the volume gives IncreaseDanceBGVolume room to climb again; its loop ends at once
      // for a source already at 1.
      danceMusicSource->SetVolume(0.1f);
    }
    // The music goes to the player's stored level, not to the volume it had before the dance.
    // Music started at 0.5 comes back at 0.8 if that is what the player has set.
    if (bgSource) bgSource->SetVolume(PlayerMusicVolume());
  }
}

float SoundHandlerScript::PlayerMusicVolume() {
  // Read from the store on each call, so a changed setting counts from the next dance call on. The
  // clamp keeps a stray value usable: 1.7 becomes 1 and -0.2 becomes 0.
  return std::clamp(Prefs().GetFloat(keys::kMusic), 0.f, 1.f);
}

// Raises the dance source, not the music, whatever the name says. A stopped dance does not end it.
Routine SoundHandlerScript::IncreaseDanceBGVolume() {
  // From 0.1 the climb takes 819 steps of 0.0011 to reach 1. At 0.001 s or more per wait that is
  // at least 0.8 s, and longer whenever a wait lasts longer than asked.
  while (danceMusicSource && danceMusicSource->volume() < 1.0f) {
    co_await WaitRealSeconds(0.001);
    // The source may have gone while the routine was suspended, so the check in the loop condition
    // no longer holds here.
    if (!danceMusicSource) co_return;
    danceMusicSource->SetVolume(danceMusicSource->volume() + 0.0011f);
  }
}

// Effects.

void SoundHandlerScript::TriggerStoreSFX() {
  OneShot(btnStoreSFX);
}
void SoundHandlerScript::TriggerLevelClickSFX() {
  OneShot(btnLevelClickSFX);
}
void SoundHandlerScript::TriggerEnvSFX() {
  OneShot(btnEnvClickSFX);
}
void SoundHandlerScript::TriggerPistolSFX(int weaponID) {
  // weaponID counts within this weapon class's own list, so the same id means a different clip in
  // each of the six ready-sound methods. An id beyond its list is logged and stays silent.
  OneShotAt(pistolReadySFX, weaponID, "pistolReadySFX");
}
void SoundHandlerScript::TriggerRifleSFX(int weaponID) {
  OneShotAt(RifleReadySFX, weaponID, "RifleReadySFX");
}
void SoundHandlerScript::TriggerSMGSFX(int weaponID) {
  OneShotAt(SMGReadySFX, weaponID, "SMGReadySFX");
}
void SoundHandlerScript::TriggerShotgunSFX(int weaponID) {
  OneShotAt(ShotgunReadySFX, weaponID, "ShotgunReadySFX");
}
void SoundHandlerScript::TriggerSniperSFX(int weaponID) {
  OneShotAt(SniperReadySFX, weaponID, "SniperReadySFX");
}
void SoundHandlerScript::TriggerRPGSFX(int weaponID) {
  OneShotAt(RPGReadySFX, weaponID, "RPGReadySFX");
}
void SoundHandlerScript::TriggerWeaponType(int weaponID) {
  // Unlike the ready sounds above, this id indexes one list shared by all weapon classes.
  OneShotAt(weaponType, weaponID, "weaponType");
}
void SoundHandlerScript::TriggerDesDialogueSFX() {
  OneShot(desDialogueSFX);
}
void SoundHandlerScript::TriggerBtnPauseSfx() {
  OneShot(btnPause);
}
void SoundHandlerScript::TriggerBtnAppearSFX() {
  OneShot(btnOkAppear);
}
void SoundHandlerScript::TriggerIronSightSFX() {
  OneShot(ironSightSFX);
}
void SoundHandlerScript::TriggerShowInventorySFX() {
  OneShot(showInventorySFX);
}
void SoundHandlerScript::TriggerBackSFX() {
  OneShot(btnBackSFX);
}
void SoundHandlerScript::TriggerForwardSFX() {
  OneShot(btnForwardSFX);
}
void SoundHandlerScript::TriggerCoinAdOnSFX() {
  OneShot(btnAddCoinSFX);
}
void SoundHandlerScript::TriggerBtnYesSFX() {
  OneShot(btnYesSFX);
}
void SoundHandlerScript::TriggerBtnNoSFX() {
  OneShot(btnNoSFX);
}
void SoundHandlerScript::TriggerBtnNormalSFX() {
  OneShot(btnNormalSFX);
}
void SoundHandlerScript::CoinsAdOnSFX() {
  // A fresh random scale on each call makes a run of coins vary in loudness. Stars and typing do
  // the same within their own ranges, typing the quietest at 0.1 to 0.5.
  OneShot(coinSFX, Random::Range(0.3f, 1.f));
}
void SoundHandlerScript::TriggerWeaponSwitchSFX() {
  OneShot(weaponSwitchSFX);
}

void SoundHandlerScript::TriggerHeadShotSFX() {
  // This method works on otherSource directly instead of through OneShot, so it needs its own
  // check.
  if (!otherSource) return;
  // An earlier headshot leaves the source at 0.5; without this line the next one would start at
  // half volume.
  otherSource->SetVolume(1.f);
  otherSource->PlayOneShot(headshotSFX);
  // The effects stay at half volume after a headshot until a volume setting is applied again.
  otherSource->SetVolume(0.5f);
}

void SoundHandlerScript::TriggerDieSFX() {
  OneShotPick(dieSFX, "dieSFX");
}
void SoundHandlerScript::TriggerStarSFX() {
  OneShot(starSFX, Random::Range(0.5f, 1.f));
}
void SoundHandlerScript::TriggerTypingSFX() {
  OneShot(typingSFX, Random::Range(0.1f, 0.5f));
}

void SoundHandlerScript::TriggerPlayerDeadSFX() {
  // The music stays silent from here until a result jingle switches it back on.
  if (bgSource) bgSource->SetEnabled(false);
  // The death sound goes through otherSource, so switching bgSource off does not silence it.
  // ResumeMusic can also bring the music back.
  OneShot(playerDeadSound);
}

void SoundHandlerScript::TriggerWeaponSelectionWeaponSFX(int id) {
  OneShotAt(weaponFireSfx, id, "weaponFireSfx");
}
void SoundHandlerScript::BtnClickSFX(int id) {
  OneShotAt(buttonClicks, id, "buttonClicks");
}
void SoundHandlerScript::TriggerTimerSFX() {
  OneShot(timerTik);
}
void SoundHandlerScript::TriggerMatchWinVO() {
  // Result lines go through VoiceLine, so ApplyEffectsVolume governs them when a voiceSource is
  // set.
  VoiceLine(matchWinVO, "matchWinVO");
}
void SoundHandlerScript::TriggerMatchLossVO() {
  VoiceLine(matchLossVO, "matchLossVO");
}

// Does the same random pick as OneShotPick, which is tied to otherSource, but prefers voiceSource
// and falls back to otherSource when there is none.
void SoundHandlerScript::VoiceLine(const std::vector<AudioClipRef>& list, std::string_view listName) {
  AudioSource* source = voiceSource ? voiceSource.Get() : otherSource.Get();
  int index = list.empty() ? 0 : Random::Range(0, static_cast<int>(list.size()));
  // The lookup runs before the source is tested, so an empty list is logged even when there is no
  // source to play on.
  if (const AudioClipRef* clip = At(list, index, listName); clip && source) source->PlayOneShot(*clip);
}

void SoundHandlerScript::ApplyEffectsVolume(float volume) {
  // Reaches voiceSource alone; bgSource, otherSource and danceMusicSource keep their volumes. The
  // value is passed on as given, without the clamp that PlayerMusicVolume applies.
  if (voiceSource) voiceSource->SetVolume(volume);
}

void SoundHandlerScript::ResumeMusic() {
  if (!bgSource) return;
  // Lifts the silence that TriggerPlayerDeadSFX leaves. Enabling comes first because the source
  // has to be on before it can play.
  bgSource->SetEnabled(true);
  // Music that is already running is left alone, so calling this twice does not start the track
  // over.
  if (!bgSource->isPlaying()) bgSource->Play();
}
void SoundHandlerScript::TriggerTakingLeadVO() {
  // This and the other lines picked with OneShotPick use otherSource even when a voiceSource
  // exists, so they follow the effects' volume, and TriggerWinLoss cuts them off.
  OneShotPick(takingLeadVO, "takingLeadVO");
}
void SoundHandlerScript::TriggerLosingLeadVO() {
  OneShotPick(losingLeadVO, "losingLeadVO");
}
void SoundHandlerScript::TriggerReloadingVO() {
  OneShotPick(reloadingVO, "reloadingVO");
}
void SoundHandlerScript::TriggerGettingHit() {
  OneShotPick(hitCompanionMembersVO, "hitCompanionMembersVO");
}
void SoundHandlerScript::TriggerGivingHit() {
  OneShotPick(hitEnemyMembersVO, "hitEnemyMembersVO");
}
void SoundHandlerScript::TriggerWinSlam() {
  OneShot(tdmSlam);
}
void SoundHandlerScript::TriggerWindowApperSFX() {
  // The fixed scale of 0.4 keeps this sound below the other random picks, which pass no scale of
  // their own.
  OneShotPick(apperingSFX, "apperingSFX", 0.4f);
}
void SoundHandlerScript::TriggerAtStartVO() {
  OneShotPick(atStartVO, "atStartVO");
}
void SoundHandlerScript::TriggerChangeSFX(int sfxID) {
  // The caller chooses the clip here, so sfxID has to match the order of changeSFX in the scene
  // data.
  OneShotAt(changeSFX, sfxID, "changeSFX");
}
void SoundHandlerScript::TriggerGrenadeThrowVO() {
  OneShotPick(atGrenadeThrowVO, "atGrenadeThrowVO");
}

}  // namespace tps
