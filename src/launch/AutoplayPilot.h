#pragma once

namespace tps {

class AIPlayerDriver;
class GameObject;

/// Puts the kit's AI player in the seat of the player's controller: an AIPlayerDriver (not driving
/// itself) on the player becomes the ShooterPlayerController's action source. The look it asks for is
/// turned into the camera's look units, and its view is the camera's, corrected so that the camera's
/// centre ray (over the shoulder) crosses the point the driver aims at.
class AutoplayPilot {
 public:
  /// Null when the player has no ShooterPlayerController.
  static AIPlayerDriver* Attach(GameObject& player, int skill);
};

}  // namespace tps
