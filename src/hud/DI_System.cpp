/*
 * Turns hits on the player into on-screen direction indicators. A shot rule passes the firing
 * weapon to the static report, which asks the active system whether the camera sees it and, if
 * not, raises the creation hook. The enabled system answers both hooks and keeps one entry per
 * source, which the indicator removes through a callback when it has faded out.
 */
#include "hud/DI_System.h"

#include <algorithm>

#include "hud/DamageIndicator.h"
#include "kit/ShotHit.h"
#include "kit/ShotHitRules.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/Camera.h"

namespace tps {

Multicast<GameObject*> DI_System::CreateIndicator = [] {
  Multicast<GameObject*> hook;
  hook.Add([](GameObject*) {});
  return hook;
}();
std::function<bool(GameObject*)> DI_System::CheckIfObjectInSight;

TPS_REFLECT(DI_System, Behaviour) {
  using S = DI_System;
  type.Field("indicatorTemplate", &S::indicatorTemplate)
      .Field("holder", &S::holder)
      .Field("camera", &S::camera)
      .Field("player", &S::player)
      .Operation("Create", &S::Create)
      .Operation("InSight", &S::InSight)
      .Operation("IndicatorCount", &S::IndicatorCount);
}

void DI_System::Awake() {
  InstallHitReport();
}

// The hooks are static and can be called after this object is gone, so they hold a `Ref` and check
// it rather than capturing `this`.
void DI_System::OnEnable() {
  Ref<DI_System> self(this);
  createSubscription_ = CreateIndicator.Add([self](GameObject* source) {
    if (DI_System* system = self.Get()) system->Create(source);
  });
  CheckIfObjectInSight = [self](GameObject* source) {
    DI_System* system = self.Get();
    return system && system->InSight(source);
  };
}

void DI_System::OnDisable() {
  CreateIndicator.Remove(createSubscription_);
  createSubscription_ = 0;
  CheckIfObjectInSight = nullptr;
}

void DI_System::Create(GameObject* source) {
  if (!source) return;
  // An indicator taken away by other means (its holder cleared) leaves no entry behind.
  std::erase_if(Indicators, [](const Entry& e) { return !e.indicator; });
  // With dead entries pruned above, a source has at most one entry, so a repeated hit renews its
  // indicator instead of stacking a second.
  if (DamageIndicator* live = IndicatorOf(source)) {
    live->Restart();
    return;
  }
  GameObject* original = indicatorTemplate.Get();
  GameObject* parent = holder.Get();
  if (!original || !parent) {
    Log::Warning("DI_System: " + gameObject().Path() + " needs its indicatorTemplate and holder set");
    return;
  }
  GameObject* copy = Instantiate(*original, parent);
  // The copy is switched on explicitly, so the template itself can stay inactive in the scene.
  copy->SetActive(true);
  auto* indicator = copy->GetComponent<DamageIndicator>();
  if (!indicator) {
    Log::Error("DI_System: the indicatorTemplate " + original->Path() + " has no DamageIndicator");
    Destroy(copy);
    return;
  }
  // Keyed by handle, so the removal callback can still match the entry without touching the
  // source, which may be destroyed before its indicator fades.
  const Handle key = source->GetHandle();
  Ref<DI_System> self(this);
  Indicators.push_back({key, indicator});
  indicator->Register(source, player.Get(), [self, key] {
    if (DI_System* system = self.Get())
      std::erase_if(system->Indicators, [key](const Entry& e) { return e.source == key; });
  });
}

// Tests the source's position only, not what stands in between: a source behind a wall but within
// the viewport counts as in sight and gets no indicator.
bool DI_System::InSight(GameObject* source) {
  const Camera* view = camera.Get();
  if (!source || !view) return false;
  const glm::vec3 p = view->WorldToViewportPoint(source->transform.Position());
  return p.x > 0 && p.x < 1 && p.y > 0 && p.y < 1 && p.z > 0;
}

DamageIndicator* DI_System::IndicatorOf(const GameObject* source) const {
  if (!source) return nullptr;
  for (const Entry& e : Indicators)
    if (e.source == source->GetHandle()) return e.indicator.Get();
  return nullptr;
}

void DI_System::ReportThreat(GameObject* source) {
  if (!source || !CheckIfObjectInSight || CheckIfObjectInSight(source)) return;
  CreateIndicator.Raise(source);
}

void DI_System::InstallHitReport() {
  ShotHitRules::Add("Player", "damage direction", [](const ShotHit& hit) {
    if (GameObject* weapon = hit.shot.weapon.Get()) ReportThreat(weapon);
  });
}

}  // namespace tps
