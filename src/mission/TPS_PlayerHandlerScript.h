#pragma once
#include <string>
#include <vector>

#include "core/links/PlayerWeaponLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class SkinnedMeshRenderer;
class WeaponEquip;

/// The game's side of the player character: dressed as the character chosen in the store, the companion
/// placed beside it, the weapon models on the body matching the weapon in the hands, and death on
/// touching a deadly surface ("Dead"). Installs the player's rules in the kit (PlayerRules).
class TPS_PlayerHandlerScript : public Behaviour, public PlayerWeaponLink {
  TPS_TYPE(TPS_PlayerHandlerScript)
 public:
  /// The player behaviour of the current scene.
  static Ref<TPS_PlayerHandlerScript> Instance;

  std::vector<GameObjectRef> weaponModelHolder;
  Ref<WeaponEquip> weaponSwitcherManager;
  int selectedWeaponID = 0;
  int PlayerID = 0;
  /// Material names by character index.
  std::vector<std::string> playerBodyMat;
  Ref<SkinnedMeshRenderer> playerbody;
  std::vector<GameObjectRef> playerBodyHead;
  GameObjectRef foxModel;
  std::vector<GameObjectRef> foxPos;
  GameObjectRef btnRun;
  bool isOnce = false;

  static constexpr double kWeaponHolderDelay = 0.6;
  static constexpr double kCompanionDelay = 3;
  /// Companions above this index are never shown in missions.
  static constexpr int kLastMissionCompanion = 4;

  void Awake() override;
  void OnEnable() override;
  /// Puts the weapon carried from the stores into the hands (CarriedWeapon).
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  void ReDressPlayer();
  void EquipedWeaponByID(int weaponID) override;
  void ToSetCompanion();
  void ToSetWeaponHolder();
  /// The body holder hidden while slot `weaponID` is in the hands, -1 for none.
  static int HolderForSlot(int weaponID);

 private:
  void TouchedDeadly(GameObject* other);
};

}  // namespace tps
