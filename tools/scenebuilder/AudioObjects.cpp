/*
 * Builds the audio objects of a scene and fills their handlers with clip references made from
 * names. One part makes the sound manager, another the switching ambience loops, and the last
 * equips a single display model. The small helpers turn a stem and a count into clip lists, and
 * the position in a list often carries meaning, such as a weapon id. Sources start silent unless
 * their builder turns play on awake back on.
 */
#include "AudioObjects.h"

#include <string>
#include <vector>

#include "SceneBuilder.h"
#include "audio/EnvAmbienceHandler.h"
#include "audio/MMWeaponsSoundHandler.h"
#include "audio/SoundHandlerScript.h"
#include "kit/WeaponCatalog.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"

namespace tps::build {
namespace {

/// "stem1" .. "stemN": the numbered variants the sound generator makes.
std::vector<AudioClipRef> Numbered(const std::string& stem, int count) {
  // Numbering starts at 1, so ("ui_click", 3) gives ui_click1, ui_click2 and ui_click3. A count of
  // zero gives an empty list. A count above the clips that exist would name clips nobody made.
  std::vector<AudioClipRef> clips;
  for (int i = 1; i <= count; ++i) clips.emplace_back(stem + std::to_string(i));
  return clips;
}

/// The armoury's fire preview asks by weapon-table id: each weapon's own fire sound at its id.
std::vector<AudioClipRef> FirePreviews() {
  std::vector<AudioClipRef> clips;
  for (const WeaponData& weapon : WeaponCatalog::Shared().weapons()) {
    // A negative id can't be a list position, so such a weapon gets no preview.
    if (weapon.id < 0) continue;
    // The list grows only when an id lies past its end, so the catalogue needn't be sorted by id.
    // With ids 0 and 3 the result has four entries, and 1 and 2 stay default references. If two
    // weapons share an id, the later one wins.
    if (static_cast<int>(clips.size()) <= weapon.id) clips.resize(weapon.id + 1);
    clips[weapon.id] = AudioClipRef(weapon.fireClip);
  }
  return clips;
}

// Keeps the order of the lists and of the clips inside them, so a clip's final index is its own
// index plus the sizes of the lists before it.
std::vector<AudioClipRef> Join(std::initializer_list<std::vector<AudioClipRef>> lists) {
  std::vector<AudioClipRef> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

/// Ready sounds of one weapon class for weapon ids 0..11: its variants in turn.
std::vector<AudioClipRef> ReadyFor(const std::string& weaponClass) {
  std::vector<AudioClipRef> variants = Numbered("wpn_" + weaponClass + "_ready", 2);
  std::vector<AudioClipRef> clips;
  // Even ids get ready1 and odd ids ready2. The remainder needs at least one variant, so the count
  // passed above must not drop to zero.
  for (int id = 0; id < 12; ++id) clips.push_back(variants[id % variants.size()]);
  return clips;
}

// Each source sits on its own child object, which lets a tag or an active flag apply to one source
// alone. Play on awake is off here; a caller that wants sound from the start must set it
// afterwards.
AudioSource* Source(World& world, GameObject* parent, const std::string& name, const std::string& tag,
                    float volume, bool loop) {
  GameObject* object = Object(world, name, parent);
  object->tag = tag;
  auto* source = object->AddComponent<AudioSource>();
  source->playOnAwake = false;
  source->loop = loop;
  source->SetVolume(volume);
  return source;
}

}  // namespace

void BuildSoundManager(World& world) {
  GameObject* root = Object(world, "SoundManager");
  auto* s = root->AddComponent<SoundHandlerScript>();
  s->bgSource = Source(world, root, "BGSource", "BGSource", 0.6f, true);
  s->otherSource = Source(world, root, "SFXSource", "SFXSource", 0.5f, false);
  AudioSource* dance = Source(world, root, "DanceMusic", "Untagged", 0.1f, true);
  // The dance source is built muted as well as quiet, so starting it is not enough to hear it:
  // `mute` has to be cleared too.
  dance->mute = true;
  s->danceMusicSource = dance;
  s->voiceSource = Source(world, root, "VoiceSource", "Untagged", 0.6f, false);

  // 31 clips in class order: pistol 0 to 5, rifle 6 to 11, SMG 12 to 17, shotgun 18 to 22, sniper
  // 23 to 27 and RPG 28 to 30. Changing one count shifts every class after it.
  std::vector<AudioClipRef> fire =
      Join({Numbered("wpn_pistol_fire", 6), Numbered("wpn_rifle_fire", 6), Numbered("wpn_smg_fire", 6),
            Numbered("wpn_shotgun_fire", 5), Numbered("wpn_sniper_fire", 5), Numbered("wpn_rpg_fire", 3)});
  s->mmBG = "music_menu_main";
  s->LWSBG = "music_menu_alt";
  s->gameplayBG = Numbered("music_mission", 4);
  s->missionCompleteFailedClips = {"jingle_success1", "jingle_failure1"};
  s->danceSFX = Numbered("music_dance", 4);

  s->btnStoreSFX = "ui_store";
  s->btnLevelClickSFX = "ui_level_click";
  s->btnEnvClickSFX = "ui_env_click";
  s->weaponType = fire;
  // Indexed by weapon id, unlike `weaponType` above, which is grouped by class and variant.
  s->weaponFireSfx = FirePreviews();
  s->pistolReadySFX = ReadyFor("pistol");
  s->RifleReadySFX = ReadyFor("rifle");
  s->SMGReadySFX = ReadyFor("smg");
  s->ShotgunReadySFX = ReadyFor("shotgun");
  s->SniperReadySFX = ReadyFor("sniper");
  s->RPGReadySFX = ReadyFor("rpg");
  s->weaponSwitchSFX = "ui_weapon_switch";
  s->desDialogueSFX = "ui_window_appear1";
  s->btnOkAppear = "ui_ok_appear";
  s->btnPause = "ui_pause";
  s->ironSightSFX = "ui_iron_sight";
  s->showInventorySFX = "ui_inventory";
  s->headshotSFX = "headshot_ding";
  s->dieSFX = Numbered("death_cry", 8);
  s->playerDeadSound = "player_death";
  s->btnForwardSFX = "ui_forward";
  s->btnBackSFX = "ui_back";
  s->btnAddCoinSFX = "ui_coin";
  s->btnNoSFX = "ui_no";
  s->btnYesSFX = "ui_yes";
  // Also the first entry of `buttonClicks` below, so replacing that clip changes both.
  s->btnNormalSFX = "ui_click1";
  s->coinSFX = "ui_coin";
  s->starSFX = "ui_star";
  s->typingSFX = "ui_typing_tick";
  s->timerTik = "ui_timer_tick";
  s->changeSFX = {"ui_change1", "ui_change2"};
  s->buttonClicks = Numbered("ui_click", 3);
  s->tdmSlam = "ui_slam";
  s->apperingSFX = Numbered("ui_window_appear", 3);

  s->hitCompanionMembersVO = Join({Numbered("vo_man_down", 3), Numbered("vo_im_hit", 3)});
  s->hitEnemyMembersVO =
      Join({Numbered("vo_enemy_down", 4), Numbered("vo_target_down", 3), Numbered("vo_nice_shot", 3)});
  s->matchWinVO = Numbered("vo_match_won", 2);
  s->matchLossVO = Numbered("vo_match_lost", 2);
  s->takingLeadVO = Numbered("vo_taking_lead", 3);
  s->losingLeadVO = Numbered("vo_lost_lead", 3);
  s->reloadingVO = Numbered("vo_reloading", 4);
  s->atStartVO = Numbered("vo_move_out", 4);
  s->atGrenadeThrowVO = Numbered("vo_grenade", 3);
}

void BuildAmbience(World& world, const std::vector<std::string>& clips) {
  GameObject* root = Object(world, "Ambience");
  auto* handler = root->AddComponent<EnvAmbienceHandler>();
  for (const std::string& clip : clips) {
    AudioSource* source = Source(world, root, clip, "Untagged", 0.35f, true);
    source->SetClip(AudioClipRef(clip));
    source->playOnAwake = true;
    // The test runs before this object joins the list, so it is true for the first clip alone.
    // With three clips the objects start active, inactive, inactive. Moving the append above this
    // line would leave all of them inactive.
    source->gameObject().SetActive(handler->ambieneces.empty());
    handler->ambieneces.emplace_back(&source->gameObject());
  }
}

void AddShowcaseSounds(World& world, GameObject* model, const WeaponData& weapon, glm::vec3 muzzleAt) {
  auto* source = model->AddComponent<AudioSource>();
  source->playOnAwake = false;
  source->SetVolume(0.6f);
  auto* sounds = model->AddComponent<MMWeaponsSoundHandler>();
  sounds->fireSfx = AudioClipRef(weapon.fireClip);
  sounds->readySFX = AudioClipRef(weapon.readyClip);
  sounds->reloadSFX = AudioClipRef(weapon.reloadClip);
  sounds->source = source;
  // A child of the model, so `muzzleAt` is in the model's own space and the flash follows it as it
  // turns.
  GameObject* muzzle = Object(world, "Muzzle", model);
  muzzle->transform.localPosition = muzzleAt;
  auto* flash = muzzle->AddComponent<MeshRenderer>();
  flash->mesh = MeshShape::Sphere;
  flash->size = glm::vec3(0.16f);
  flash->material = "Glow";
  flash->color = {1.f, 0.8f, 0.3f, 1.f};
  flash->castShadows = false;
  // Starts hidden; the handler holds the reference through which the flash can be shown.
  muzzle->SetActive(false);
  // The armoury shows each model itself, so none hands over to another (no `nextWeaponModel`).
  sounds->muzzle = muzzle;
}

}  // namespace tps::build
