#pragma once
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Collider;
class Health;
class Ragdoll;
class Rigidbody;

/// Lets a part-built character fall as a ragdoll when it dies, as its Health's `deathType` says: 2 at
/// once, 1 once the death-fall animation has played, 0 never. Going limp stops the character's capsule
/// (its own colliders), its motor and its animator; coming back to life stands it up again. Builds the
/// ragdoll (RagdollBuilder) when it starts.
class DeathRagdoll : public Behaviour {
  TPS_TYPE(DeathRagdoll)
 public:
  float totalMass = 70;
  /// The death-fall clip whose length a type 1 death waits, unless `deathFallTime` is above 0.
  std::string deathClip = "HumanDeathForward";
  float deathFallTime = 0;

  /// Switches to the ragdoll now (the character must be dead).
  void GoLimp();
  /// Seconds a type 1 death waits before going limp.
  float FallTime() const;
  bool isLimp() const { return limp_; }
  /// The ragdoll built, or null (no Body part, or not started yet).
  Ragdoll* ragdoll() const;

  void Start() override;
  void Update() override;

 private:
  struct Rest {
    GameObjectRef part;
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    Ref<Rigidbody> body;
    float drag = 0;
    float angularDrag = 0;
  };
  void OnDeath();
  void StandUp();
  /// Once the limp body is down, its limbs turn heavy so it comes to rest.
  void SettleWhenDown();
  Health* OwnHealth() const;

  Ref<Ragdoll> ragdoll_;
  std::vector<Rest> rest_;
  std::vector<Ref<Component>> stopped_;
  bool limp_ = false;
  float limpHeight_ = 0;
  bool settling_ = false;
};

}  // namespace tps
