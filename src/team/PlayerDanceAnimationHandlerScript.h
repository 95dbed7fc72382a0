#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Animator;
class Collider;
class GenericAnimationAction;
class Image;
class Label;
class PlayerWeaponLink;
class ShooterWeapon;
class WeaponEquip;
class WeaponInventoryLink;

/// The player's dance emote, starting weapon and weapon pick-ups. A dance is chosen at random ahead of
/// time (its animation state and its music track share an index); the player's generic-animation
/// action plays it when the dance button is pressed and reports its start (`DisableIK`), its end
/// (`ResetButtonStates`) and a second press (`CancelDance`). Moving or firing also cancels it, and no
/// dance starts while the player is in the air, reloading or dead.
class PlayerDanceAnimationHandlerScript : public Behaviour {
  TPS_TYPE(PlayerDanceAnimationHandlerScript)
 public:
  Ref<Image> btnDance;
  std::vector<Ref<Image>> btnDanceStates;
  GameObjectRef danceBarHolder;
  Ref<Image> danceBar;
  Ref<Label> barPercentage;
  GameObjectRef btnCanDance;
  GameObjectRef rejectDance;
  Ref<Animator> playerAnimator;
  Ref<WeaponEquip> shooterManager;
  std::vector<std::string> animationsStatsName;
  std::vector<float> animationLength;
  int selectedDanceSFXID = 0;
  Ref<Animator> foxAnim;
  /// The player handler (anything that equips a weapon by slot).
  GameObjectRef playerHandlerScript;
  /// The in-mission inventory.
  GameObjectRef weaponslection;
  /// The action that plays the dances; none: the one on this object.
  Ref<GenericAnimationAction> danceAction;

  static constexpr double kStartingWeaponDelay = 0.1;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  void DisableIK();
  void ResetButtonStates();
  void CancelDance();
  void OnBtnDanceClick() {}
  void SetRandomAnimationState();
  void StartDanceMusic();
  void onenable_gundelay();

  /// The slot the progress and daily-reward rules give, or -1 when none holds (the weapon stays).
  static int StartingWeaponSlot(const int (&progress)[4], int dailyRewardGun);
  /// No dance while airborne, reloading or dead.
  bool CanDance() const;
  bool isDancing() const;

 private:
  GenericAnimationAction* Action() const;
  void SetHandsIK(bool on);
  void SetPetDancing(bool dancing);
  void ShowButtonLook(bool allowed);
  void Equip(int slot);
  void PickUp(GameObject& pickUp, int slot, const char* what);
  PlayerWeaponLink* PlayerWeapons() const;
  WeaponInventoryLink* Inventory() const;

  Ref<ShooterWeapon> danceWeapon_;
  int danceShots_ = 0;
};

}  // namespace tps
