#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Camera.h"

namespace tps {

/// Settings of the assisted targeting, as the crosshair carries them.
struct AimAssistSettings {
  /// Degrees a second the view may turn by itself to follow a target.
  float speed = 20.f;
  /// Metres from the view's centre line within which looking is slowed.
  float radius = 1.f;
  /// Metres from the view's centre line within which the view follows a moving target.
  float trackingRadius = 2.f;
  /// Share of the player's look kept with the crosshair right on a target.
  float slowestLook = 0.35f;
};

/// The rules of the assisted targeting for thumbs and sticks: near a target, looking is slowed so the
/// crosshair does not slip past it, and within the tracking radius the view follows the target's
/// movement. Angles are the third-person camera's: yaw about up (0 looks along +z), pitch positive down.
struct AimAssist {
  /// How far `point` lies from the ray's line, in metres; negative when it is not in front.
  static float MissDistance(const Ray& view, const glm::vec3& point);
  /// The share of the player's look kept: `slowestLook` on the target, rising to 1 at `radius`.
  static float LookScale(float missDistance, const AimAssistSettings& settings);
  /// The view's own turn (yaw, pitch) this frame following a target whose direction turned by
  /// `targetTurn`: all of it within the tracking radius, at most `speed` × `deltaTime` degrees.
  static glm::vec2 Follow(float missDistance, glm::vec2 targetTurn, float deltaTime,
                          const AimAssistSettings& settings);
  /// Yaw and pitch of a direction.
  static glm::vec2 Angles(const glm::vec3& direction);

  /// The player's choice as saved: never written, off, on.
  enum class Choice { Default, Off, On };
  /// Whether the assist works this frame. By default it is on for touch screens and pads and off for a
  /// mouse: a frame whose look came from the mouse is never assisted unless the player switched it on.
  static bool Enabled(bool sceneSwitch, Choice choice, bool touchOrPad, bool mouseLooked);
};

}  // namespace tps
