#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

struct ShotHit;

/// Hit markers round the crosshair for the player's shots: `hitMarker` for a hit, `headshotMarker` for
/// a head hit, `killMarker` for the shot that killed (with the headshot marker too when it was the
/// head). Each shows for `showTime` seconds of real time after the latest such hit.
class HitMarkerHandler : public Behaviour {
  TPS_TYPE(HitMarkerHandler)
 public:
  GameObjectRef hitMarker;
  GameObjectRef headshotMarker;
  GameObjectRef killMarker;
  float showTime = 0.25f;
  /// Shots count when the shooter carries this tag.
  std::string shooterTag = "Player";

  /// Shows the markers for a hit (the kit's hit confirm calls it for every shot that struck a health).
  void ShowHit(const ShotHit& hit, bool killed);

  void Awake() override;
  void Update() override;

 private:
  void Show(GameObjectRef& marker, double& until);

  double hitUntil_ = 0;
  double headUntil_ = 0;
  double killUntil_ = 0;
};

}  // namespace tps
