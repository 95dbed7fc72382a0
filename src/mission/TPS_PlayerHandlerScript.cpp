/*
 * Sets up the player character for a mission and keeps its body in step with its weapon. Awake
 * publishes the instance, installs the kit rules and links the run button; OnEnable dresses the
 * body and schedules the companion; Start equips the carried weapon. Equipping goes through
 * EquipedWeaponByID, which changes the hands at once and the models on the body after a delay.
 * Trigger and collision contacts share one path to the death by touching a "Dead" object.
 */
#include "mission/TPS_PlayerHandlerScript.h"

#include "core/MissionCharacter.h"
#include "core/SaveKeys.h"
#include "kit/CharacterMotor.h"
#include "kit/PlayerHealth.h"
#include "kit/WeaponEquip.h"
#include "mission/CarriedWeapon.h"
#include "mission/EnemyHitRules.h"
#include "mission/GrenadeCountRules.h"
#include "mission/PlayerRules.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/store/Prefs.h"

namespace tps {

Ref<TPS_PlayerHandlerScript> TPS_PlayerHandlerScript::Instance;

TPS_REFLECT(TPS_PlayerHandlerScript, Behaviour) {
  using S = TPS_PlayerHandlerScript;
  type.Field("weaponModelHolder", &S::weaponModelHolder)
      .Field("weaponSwitcherManager", &S::weaponSwitcherManager)
      .Field("selectedWeaponID", &S::selectedWeaponID)
      .Field("PlayerID", &S::PlayerID)
      .Field("playerBodyMat", &S::playerBodyMat)
      .Field("playerbody", &S::playerbody)
      .Field("playerBodyHead", &S::playerBodyHead)
      .Field("foxModel", &S::foxModel)
      .Field("foxPos", &S::foxPos)
      .Field("btnRun", &S::btnRun)
      .Field("isOnce", &S::isOnce)
      .Operation("ReDressPlayer", &S::ReDressPlayer)
      .Operation("EquipedWeaponByID", &S::EquipedWeaponByID)
      .Operation("ToSetCompanion", &S::ToSetCompanion)
      .Operation("ToSetWeaponHolder", &S::ToSetWeaponHolder);
}

void TPS_PlayerHandlerScript::Awake() {
  // The latest copy to wake takes over the shared reference from any earlier one.
  Instance = this;
  PlayerRules::Install();
  EnemyHitRules::Install();
  GrenadeCountRules::Install();
  if (!weaponSwitcherManager) weaponSwitcherManager = gameObject().GetComponentInChildren<WeaponEquip>(true);
  // The motor may sit above or below this object, so both directions are searched. It needs the
  // button because PlayerRules::OnMovement shows and hides whatever the motor's btnRunObj refers
  // to.
  CharacterMotor* motor = gameObject().GetComponentInParent<CharacterMotor>();
  if (!motor) motor = gameObject().GetComponentInChildren<CharacterMotor>(true);
  if (motor && btnRun) motor->btnRunObj = btnRun;
}

void TPS_PlayerHandlerScript::OnEnable() {
  if (!playerbody) return;
  ReDressPlayer();
  Invoke("ToSetCompanion", kCompanionDelay);
}

void TPS_PlayerHandlerScript::Start() {
  const int carried = CarriedWeapon::InMissionId();
  WeaponEquip* equip = weaponSwitcherManager.Get();
  // A negative id, or a slot without a weapon, leaves the hands as they are.
  if (carried >= 0 && equip && equip->WeaponInSlot(carried)) EquipedWeaponByID(carried);
}

void TPS_PlayerHandlerScript::ReDressPlayer() {
  // All heads go off first, so changing character does not leave the previous head showing beside
  // the new one.
  for (GameObjectRef& head : playerBodyHead)
    if (head) head->SetActive(false);
  // The store's choice when it is owned, else the saved one (also without the menu: a test, a scene
  // opened directly).
  PlayerID = MissionCharacter::PlayerID();
  Log::Info("selectedPlayerID " + std::to_string(PlayerID));
  // The id indexes both lists, so it must fit the shorter one: with 5 heads and 4 materials, id 4
  // is refused.
  if (PlayerID < 0 || PlayerID >= static_cast<int>(playerBodyHead.size()) ||
      PlayerID >= static_cast<int>(playerBodyMat.size())) {
    Log::Error(Describe() + ": no head or body material for character " + std::to_string(PlayerID) +
               " (playerBodyHead holds " + std::to_string(playerBodyHead.size()) + ", playerBodyMat " +
               std::to_string(playerBodyMat.size()) + ")");
    return;
  }
  if (GameObject* head = playerBodyHead[PlayerID].Get()) head->SetActive(true);
  if (playerbody) playerbody->SetMaterial(playerBodyMat[PlayerID]);
}

void TPS_PlayerHandlerScript::EquipedWeaponByID(int weaponID) {
  // ToSetWeaponHolder reads this field when the delay ends, not the slot passed now. If a second
  // switch comes within 0.6 s, both pending calls therefore use the later slot.
  selectedWeaponID = weaponID;
  Invoke("ToSetWeaponHolder", kWeaponHolderDelay);
  if (WeaponEquip* equip = weaponSwitcherManager.Get()) equip->EquipedWeaponByID(weaponID);
}

void TPS_PlayerHandlerScript::ToSetCompanion() {
  // Index 4 still passes this test; 5 and above end here.
  if (Prefs().GetInt(keys::kSelectedCompanion) > kLastMissionCompanion) return;
  GameObject* fox = foxModel.Get();
  if (!fox || foxPos.empty()) return;
  // The companion is moved before it is switched on, so it does not appear at its old place first.
  // If the drawn spot is unset, it appears where it already stands.
  if (GameObject* spot = foxPos[Random::Range(0, static_cast<int>(foxPos.size()))].Get())
    fox->transform.SetPosition(spot->transform.Position());
  fox->SetActive(true);
}

// Slots 1 and 3 share body holder 1, so either of them hides the same model. A slot outside 0 to 3
// hides none.
int TPS_PlayerHandlerScript::HolderForSlot(int weaponID) {
  switch (weaponID) {
    case 0:
      return 0;
    case 1:
    case 3:
      return 1;
    case 2:
      return 2;
    default:
      return -1;
  }
}

void TPS_PlayerHandlerScript::ToSetWeaponHolder() {
  // Showing every holder first brings back the one hidden for the previous weapon. For slot 3,
  // holder 1 is then hidden while 0 and 2 stay visible.
  for (GameObjectRef& holder : weaponModelHolder)
    if (holder) holder->SetActive(true);
  int hidden = HolderForSlot(selectedWeaponID);
  if (hidden >= 0 && hidden < static_cast<int>(weaponModelHolder.size()))
    if (GameObject* holder = weaponModelHolder[hidden].Get()) holder->SetActive(false);
}

void TPS_PlayerHandlerScript::OnTriggerEnter(Collider& other) {
  TouchedDeadly(&other.gameObject());
}

void TPS_PlayerHandlerScript::OnCollisionEnter(const Collision& collision) {
  TouchedDeadly(collision.gameObject.Get());
}

void TPS_PlayerHandlerScript::TouchedDeadly(GameObject* other) {
  // isOnce makes one death out of a contact reported both as a trigger and as a collision, or out
  // of several deadly objects touched in a row.
  if (!other || !other->CompareTag("Dead") || isOnce) return;
  PlayerHealth* player = gameObject().GetComponentInChildren<PlayerHealth>(true);
  // When no PlayerHealth sits on this object or its children, one found elsewhere in the scene is
  // used.
  if (!player) player = FindObjectOfType<PlayerHealth>();
  if (player) player->DeadPlayerOnFall();
  isOnce = true;
}

}  // namespace tps
