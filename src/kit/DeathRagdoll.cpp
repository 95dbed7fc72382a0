#include "kit/DeathRagdoll.h"

#include <glm/geometric.hpp>

#include "kit/CharacterMotor.h"
#include "kit/Health.h"
#include "kit/RagdollBuilder.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Reflect.h"

namespace tps {
namespace {

// The length of the shipped death falls, for a clip that cannot be read.
constexpr float kDefaultFallTime = 1.2f;
// A limp body whose torso has dropped this far from where it went limp and moves slower than this has
// landed. Its limbs then get heavy damping: lying on the ground they would otherwise roll and sway
// for seconds, kept in the solver all that time, before they sleep. (A body killed standing still
// topples slowly at first; it is not damped before it is down.)
constexpr float kDownDrop = 0.4f;
constexpr float kDownSpeed = 1.f;
constexpr float kDownDrag = 1.f;
constexpr float kDownAngularDrag = 6.f;

}  // namespace

TPS_REFLECT(DeathRagdoll, Behaviour) {
  type.Field("totalMass", &DeathRagdoll::totalMass);
  type.Field("deathClip", &DeathRagdoll::deathClip);
  type.Field("deathFallTime", &DeathRagdoll::deathFallTime);
  type.Property("isLimp", &DeathRagdoll::isLimp);
  type.Operation("GoLimp", &DeathRagdoll::GoLimp);
}

Ragdoll* DeathRagdoll::ragdoll() const {
  return ragdoll_.Get();
}

Health* DeathRagdoll::OwnHealth() const {
  return gameObject().GetComponentInParent<Health>();
}

float DeathRagdoll::FallTime() const {
  if (deathFallTime > 0) return deathFallTime;
  std::string why;
  if (auto clip = AnimationLibrary::FindClip(deathClip, why)) return clip->length;
  return kDefaultFallTime;
}

void DeathRagdoll::Start() {
  ragdoll_ = RagdollBuilder::Build(gameObject(), totalMass);
  if (Ragdoll* r = ragdoll_.Get()) {
    for (Rigidbody* limb : r->Limbs())
      rest_.push_back(Rest{&limb->gameObject(), limb->transform().localPosition,
                           limb->transform().localRotation, limb, limb->drag, limb->angularDrag});
  }
  if (Health* health = OwnHealth()) {
    Ref<DeathRagdoll> self(this);
    health->AddDeadListener([self](GameObject&) {
      if (DeathRagdoll* r = self.Get()) r->OnDeath();
    });
    // Killed before its first frame (spawned into a blast): it falls all the same.
    if (health->isDead) OnDeath();
  }
}

void DeathRagdoll::OnDeath() {
  const Health* health = OwnHealth();
  if (!health) return;
  switch (health->deathType) {
    case DeathType::Animation:
      break;
    case DeathType::AnimationThenRagdoll:
      Invoke("GoLimp", FallTime());
      break;
    case DeathType::Ragdoll:
      GoLimp();
      break;
  }
}

void DeathRagdoll::GoLimp() {
  const Health* health = OwnHealth();
  Ragdoll* r = ragdoll_.Get();
  if (limp_ || !r || (health && !health->isDead)) return;
  limp_ = true;
  std::vector<Rigidbody*> limbs = r->Limbs();
  auto isLimb = [&](const Rigidbody* body) {
    for (const Rigidbody* limb : limbs)
      if (limb == body) return true;
    return false;
  };
  // The living character's capsule and legs, and the poses that would fight the bodies.
  stopped_.clear();
  for (Collider* c : gameObject().GetComponentsInChildren<Collider>())
    if (c->enabled() && !isLimb(c->attachedRigidbody()) && &c->gameObject() == &gameObject())
      stopped_.emplace_back(c);
  if (auto* motor = gameObject().GetComponent<CharacterMotor>(); motor && motor->enabled())
    stopped_.emplace_back(motor);
  for (Animator* animator : gameObject().GetComponentsInChildren<Animator>())
    if (animator->enabled()) stopped_.emplace_back(animator);
  for (const Ref<Component>& c : stopped_) c->SetEnabled(false);
  settling_ = false;
  if (const Rigidbody* torso = rest_.empty() ? nullptr : rest_.front().body.Get())
    limpHeight_ = torso->position().y;
  r->SetSimulated(true);
}

void DeathRagdoll::SettleWhenDown() {
  const Rigidbody* torso = rest_.empty() ? nullptr : rest_.front().body.Get();
  if (!torso || torso->position().y > limpHeight_ - kDownDrop || glm::length(torso->velocity()) >= kDownSpeed)
    return;
  settling_ = true;
  for (const Rest& rest : rest_) {
    if (Rigidbody* body = rest.body.Get()) {
      body->drag = kDownDrag;
      body->angularDrag = kDownAngularDrag;
    }
  }
}

void DeathRagdoll::StandUp() {
  limp_ = false;
  if (Ragdoll* r = ragdoll_.Get()) r->SetSimulated(false);
  for (const Rest& rest : rest_) {
    if (GameObject* part = rest.part.Get()) {
      part->transform.localPosition = rest.position;
      part->transform.localRotation = rest.rotation;
    }
    if (Rigidbody* body = rest.body.Get()) {
      body->drag = rest.drag;
      body->angularDrag = rest.angularDrag;
    }
  }
  for (const Ref<Component>& c : stopped_)
    if (Component* component = c.Get()) component->SetEnabled(true);
  stopped_.clear();
}

void DeathRagdoll::Update() {
  // Brought back to life (a respawn): the body stands again where the character is.
  const Health* health = OwnHealth();
  if (health && health->isDead && limp_ && !settling_) SettleWhenDown();
  if (!health || health->isDead) return;
  if (IsInvoking("GoLimp")) CancelInvoke("GoLimp");
  if (limp_) StandUp();
}

}  // namespace tps
