#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Image;

/// On enemies that show a health canvas when the player aims at them and drop their gun when they die.
class EnemyWrapperScript : public Behaviour {
  TPS_TYPE(EnemyWrapperScript)
 public:
  GameObjectRef HBCanvas;
  Ref<Image> hBar;
  float maxAmount = 100;
  float currentHealth = 100;
  GameObjectRef enemyWeapon;
  GameObjectRef Enemy;
  GameObjectRef EnemyWeaponHighlighter;
  /// The dropped gun's turning behaviour, off while the gun is held and switched on when it falls.
  Ref<Behaviour> weaponSpinner;

  static constexpr double kCanvasSeconds = 2;
  static constexpr double kDroppedWeaponSeconds = 10;

  void Awake() override;
  void OnDisable() override;

  void EnablingPlayerHBCanvas();
  void AutoDisableCanvas();
  void DropEnemyGun();
  void DestroyEnemyWeapon();
  /// The layer of `go` and of everything under it.
  void ChangeLayers(GameObject* go, int layer);
};

}  // namespace tps
