#pragma once
#include <functional>
#include <vector>

#include "hud/Multicast.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Camera;
class DamageIndicator;

/// The damage direction indicators of a mission HUD: a hit on the player from a source the camera does
/// not see raises one indicator per source under `holder`, pointing toward the source. Reporters reach
/// it only through the two static hooks, so they never hold the system.
class DI_System : public Behaviour {
  TPS_TYPE(DI_System)
 public:
  GameObjectRef indicatorTemplate;
  GameObjectRef holder;
  Ref<Camera> camera;
  GameObjectRef player;

  /// Raised with the source of a threat; its first subscriber does nothing, so a raise with no system
  /// active does nothing.
  static Multicast<GameObject*> CreateIndicator;
  /// Whether the source is in sight of the active system's camera; empty while no system is active.
  static std::function<bool(GameObject*)> CheckIfObjectInSight;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Restarts the source's indicator, or spawns one for it.
  void Create(GameObject* source);
  /// In sight: inside the viewport (0 < x < 1, 0 < y < 1, all exclusive) and in front (z > 0).
  bool InSight(GameObject* source);
  /// The live indicator of `source`, or null.
  DamageIndicator* IndicatorOf(const GameObject* source) const;
  int IndicatorCount() { return static_cast<int>(Indicators.size()); }

  /// What every reporter does: nothing for a source in sight (or with no system to ask), else raises
  /// CreateIndicator.
  static void ReportThreat(GameObject* source);
  /// The hit rule of shots that strike the "Player": the source is the weapon that fired the shot; a
  /// shot without one reports nothing.
  static void InstallHitReport();

 private:
  struct Entry {
    Handle source;
    Ref<DamageIndicator> indicator;
  };
  std::vector<Entry> Indicators;
  int createSubscription_ = 0;
};

}  // namespace tps
