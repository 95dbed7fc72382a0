#pragma once
#include <string>
#include <vector>

#include "core/links/EnemyHandlerLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class AIShooter;
class Image;
class Label;
class MeshRenderer;
class WeaponEquip;

/// The game's side of every enemy character: its look, its health bar and label, the smoke it gives off
/// when it dies and the removal of its body. The death and damage steps themselves are kit rules
/// (EnemyDeathRules), which this behaviour installs and which find it on the character.
class TPS_EnemyHandlerScript : public Behaviour, public EnemyHandlerLink {
  TPS_TYPE(TPS_EnemyHandlerScript)
 public:
  Ref<Image> enemyHealthBar;
  /// Maximum health given to the controller whenever the enemy is activated.
  int health = 120;
  Ref<AIShooter> enemyHandler;
  GameObjectRef hCanvas;
  Ref<Label> healthPercentage;
  std::vector<GameObjectRef> heads;
  Ref<MeshRenderer> body;
  /// Material names of the body's alternatives.
  std::vector<std::string> bodyMat;
  std::vector<GameObjectRef> smokes;
  /// The hands' aiming adjustments of the enemy's weapons; looked up when created.
  Ref<WeaponEquip> AIShooterManager;
  /// A solo-level enemy: starts with its hand adjustments off and can be told to stop dancing.
  bool isSolo = false;

  void Awake() override;
  void OnEnable() override;

  /// One head and one body material, each drawn at random.
  void SetPlayerLook();
  /// One of the death smokes, drawn at random.
  void SetRandomSmoke();
  /// Hands back on and the "DanceCancel" trigger; solo enemies only.
  void CancelDance();
  /// Gives `health` to the controller as its maximum, filled.
  void ApplyMaxHealth();
  void TakeSpawnHealth(int rolled) override;
  /// The delayed removal of the body after death.
  void DestroyPlayerAfterDeath();

 private:
  void SetHandIK(bool on);
};

}  // namespace tps
