/*
 * Finds the health on the struck object itself and stamps the shot's identity onto a health.
 */
#include "kit/ShotHit.h"

#include "kit/Health.h"

namespace tps {

Health* ShotHit::OwnHealth() const {
  GameObject* struck = object();
  return struck ? struck->GetComponent<Health>() : nullptr;
}

void ShotHit::CopyIdentityTo(Health& target) const {
  target.shootByID = shot.shootByID;
  target.shooterID = shot.shooterID;
}

}  // namespace tps
