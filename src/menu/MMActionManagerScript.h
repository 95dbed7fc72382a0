#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Headbobber;
class MMPlayerWeaponHandler;
class NavMeshAgent;

/// Directs the attract scene's walker: stops it at a trigger point turning toward that stop's look-at
/// point, sends it on when the enemy there dies, and after the eighth stop brings every enemy and
/// trigger point back for the next loop.
class MMActionManagerScript : public Behaviour {
  TPS_TYPE(MMActionManagerScript)
 public:
  static Ref<MMActionManagerScript> Instance;
  /// Stops after which the enemies and trigger points come back.
  static constexpr int kStopsPerLoop = 8;

  std::vector<GameObjectRef> weaponsMuzzles;
  Ref<Headbobber> headBob;
  Ref<NavMeshAgent> agent;
  std::vector<GameObjectRef> playerLookAtPoint;
  int rotatePointID = 0;
  bool doRotate = false;
  Ref<MMPlayerWeaponHandler> mmPlayerWeapon;
  std::vector<GameObjectRef> allObj;

  void Awake() override;
  void FixedUpdate() override;

  void StopPlayer();
  void StartPlayer();
  void SetPlayerStart();
  void activeAllObj();
  void DisablingMuzzle();
};

}  // namespace tps
