#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "platform/animation/LegacyAnimation.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

/// The attract scene walker's weapons: each weapon's fire, reload and hide clips by id (0 stop firing,
/// 1 fire in a loop, 2 reload, 3 hide), and turning the walker toward a look-at point.
class MMPlayerWeaponHandler : public Behaviour {
  TPS_TYPE(MMPlayerWeaponHandler)
 public:
  GameObjectRef pdrModel;
  Ref<LegacyAnimation> pdrAnimation, smgAnimator, thumperAnim, carbineAnimator, scrifleAniamtor;
  std::vector<GameObjectRef> weaponsMuzzle;

  void TrigerPDRAnim(int animID);
  void TrigerSMGAnim(int animID);
  void TrigerCarbineAnim(int animID);
  void TrigerThumperAnim(int animID);
  void TrigerScrifleAnim(int animID);
  void DisablingWeaponMuzzle();
  void FaceTarget(glm::vec3 destination);
};

}  // namespace tps
