#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "hud/AimAssist.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace tps {

class Image;
class ShooterPlayerController;
class ThirdPersonCamera;

/// The crosshair and its assisted targeting. The screens manager shows and hides the crosshair object;
/// this behaviour, while the crosshair is up, slows the player's look near a living enemy and lets the
/// view follow one that moves within the tracking radius (on touch screens and pads by default, see
/// AimAssist::Enabled). It works between the frame's updates and the camera's placement, so the view
/// drawn is the assisted one.
class CrossHairHandler : public Behaviour {
  TPS_TYPE(CrossHairHandler)
 public:
  bool AssistedTargeting = true;
  float AssistedTargetingSpeed = 20.f;
  float AssistedTargetingRadius = 1.f;
  float AssistedTargetingTrackingRadius = 2.f;
  /// None: the one player controller of the scene.
  Ref<ShooterPlayerController> player;
  /// Height above an enemy's position that the assist aims at.
  float targetHeight = 1.2f;
  /// The settings button of the assist and its looks: [0] off, [1] on.
  Ref<Image> btnAssistImage;
  std::vector<SpriteRef> assistSprites;

  /// Switches the assist for this and later missions (saved), from whatever it does now.
  void OnAssistedTargetingClick();
  /// True when the assist would work this frame for the device in use.
  bool IsAssistEnabled() const;
  /// The enemy the assist works on, and the share of the look it kept, this frame.
  GameObjectRef currentTarget() const { return target_; }
  float lookScale() const { return lookScale_; }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  struct Candidate {
    GameObject* object = nullptr;
    glm::vec3 point{0.f};
    float miss = 0.f;
  };
  Routine AssistEveryFrame();
  void Assist();
  Candidate FindTarget(const ThirdPersonCamera& view, const ShooterPlayerController* shooter) const;
  bool InSight(const glm::vec3& from, const Candidate& candidate,
               const ShooterPlayerController* shooter) const;
  ShooterPlayerController* Player();
  AimAssistSettings Settings() const;
  void ShowChoice();

  Ref<ShooterPlayerController> found_;
  GameObjectRef target_;
  // The enemy followed last frame and its direction from the pivot then.
  GameObjectRef previous_;
  glm::vec2 targetAngles_{0.f};
  float lookScale_ = 1.f;
};

}  // namespace tps
