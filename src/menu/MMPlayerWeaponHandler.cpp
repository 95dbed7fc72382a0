/*
 * Maps an animation number to playback on one weapon's legacy animation player. Each Triger method
 * switches on the number and passes PlayClip a clip name and a wrap mode, and numbers outside 0 to
 * 3 leave the current clip alone. The methods are also registered as reflected operations under
 * their own names. Wrap mode lives on the player, so it carries over from one call to the next.
 */
#include "menu/MMPlayerWeaponHandler.h"

#include <optional>
#include <string_view>

#include "menu/AttractFacing.h"
#include "menu/MMActionManagerScript.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(MMPlayerWeaponHandler, Behaviour) {
  using W = MMPlayerWeaponHandler;
  type.Field("pdrModel", &W::pdrModel)
      .Field("pdrAnimation", &W::pdrAnimation)
      .Field("smgAnimator", &W::smgAnimator)
      .Field("thumperAnim", &W::thumperAnim)
      .Field("carbineAnimator", &W::carbineAnimator)
      .Field("scrifleAniamtor", &W::scrifleAniamtor)
      .Field("weaponsMuzzle", &W::weaponsMuzzle);
  type.Operation("TrigerPDRAnim", &W::TrigerPDRAnim)
      .Operation("TrigerSMGAnim", &W::TrigerSMGAnim)
      .Operation("TrigerCarbineAnim", &W::TrigerCarbineAnim)
      .Operation("TrigerThumperAnim", &W::TrigerThumperAnim)
      .Operation("TrigerScrifleAnim", &W::TrigerScrifleAnim)
      .Operation("DisablingWeaponMuzzle", &W::DisablingWeaponMuzzle)
      .Operation("FaceTarget", &W::FaceTarget);
}

namespace {

/// Plays `clip` on `player`, once, looping, or (no mode) as the player was last set.
void PlayClip(const Ref<LegacyAnimation>& player, std::string_view clip, std::optional<WrapMode> mode) {
  // A weapon with no animation player assigned is skipped, so the caller need not check.
  if (!player) return;
  // The mode is set before Play and stays on the player afterwards, where a later call without a
  // mode will find it.
  if (mode) player->wrapMode = *mode;
  player->Play(clip);
}

}  // namespace

void MMPlayerWeaponHandler::TrigerPDRAnim(int animID) {
  switch (animID) {
    case 0:
      // Ends the loop that 1 starts: the clip is still "PDRfire", but wrapMode goes from Loop to
      // Once, so it plays through and stops.
      PlayClip(pdrAnimation, "PDRfire", WrapMode::Once);
      break;
    case 1:
      PlayClip(pdrAnimation, "PDRfire", WrapMode::Loop);
      break;
    case 2:
      PlayClip(pdrAnimation, "PDRreload", WrapMode::Once);
      break;
    case 3:
      Log::Info("PDR Hide!");
      PlayClip(pdrAnimation, "PDRhide", WrapMode::Once);
      break;
    default:
      break;
  }
}

void MMPlayerWeaponHandler::TrigerSMGAnim(int animID) {
  switch (animID) {
    case 0:
      // Switches off the whole weaponsMuzzle list, not just one weapon's entry, before the last
      // shot plays.
      DisablingWeaponMuzzle();
      PlayClip(smgAnimator, "smgfire_1", WrapMode::Once);
      break;
    case 1:
      PlayClip(smgAnimator, "smgfire_1", WrapMode::Loop);
      break;
    case 2:
      PlayClip(smgAnimator, "smgreload_1", WrapMode::Once);
      break;
    case 3:
      Log::Info("PDR Hide!");
      PlayClip(smgAnimator, "smghide_1", WrapMode::Once);
      break;
    default:
      break;
  }
}

void MMPlayerWeaponHandler::TrigerCarbineAnim(int animID) {
  switch (animID) {
    case 0:
      PlayClip(carbineAnimator, "carbineFire", WrapMode::Once);
      break;
    case 1:
      PlayClip(carbineAnimator, "carbineFire", WrapMode::Loop);
      break;
    case 2:
      PlayClip(carbineAnimator, "carbineReload", WrapMode::Once);
      break;
    case 3:
      Log::Info("PDR Hide!");
      PlayClip(carbineAnimator, "carbineHide", WrapMode::Once);
      break;
    default:
      break;
  }
}

void MMPlayerWeaponHandler::TrigerThumperAnim(int animID) {
  switch (animID) {
    case 0:
      PlayClip(thumperAnim, "thumperfire_1", WrapMode::Once);
      break;
    case 1:
      // Passing no mode leaves wrapMode untouched: after a call with 0, 2 or 3 it is Once, and
      // before any of those it is whatever the player was set up with.
      PlayClip(thumperAnim, "thumperfire_1", std::nullopt);
      break;
    case 2:
      PlayClip(thumperAnim, "thumperreload2", WrapMode::Once);
      break;
    case 3:
      Log::Info("PDR Hide!");
      PlayClip(thumperAnim, "thumperHide_1", WrapMode::Once);
      break;
    default:
      break;
  }
}

void MMPlayerWeaponHandler::TrigerScrifleAnim(int animID) {
  switch (animID) {
    case 0:
      // This weapon's muzzle is switched off through the shared action manager instead of
      // weaponsMuzzle; without a manager the clip still plays.
      if (MMActionManagerScript::Instance) MMActionManagerScript::Instance->DisablingMuzzle();
      PlayClip(scrifleAniamtor, "SCrifleFire_1", WrapMode::Once);
      break;
    case 1:
      PlayClip(scrifleAniamtor, "SCrifleFire_1", WrapMode::Loop);
      break;
    case 2:
      PlayClip(scrifleAniamtor, "SCrifleReload_1", WrapMode::Once);
      break;
    case 3:
      Log::Info("Scarifle Hide!");
      PlayClip(carbineAnimator, "carbineHide", WrapMode::Once);
      break;
    default:
      break;
  }
}

void MMPlayerWeaponHandler::DisablingWeaponMuzzle() {
  // Empty slots in the list are allowed and passed over.
  for (const GameObjectRef& muzzle : weaponsMuzzle)
    if (muzzle) muzzle->SetActive(false);
}

void MMPlayerWeaponHandler::FaceTarget(glm::vec3 destination) {
  // PlayerMOvementInMMScript calls the same helper with 0.02 and true, so the two FaceTarget
  // methods are not interchangeable.
  FaceTowards(transform(), destination, 0.4f, false);
}

}  // namespace tps
