#pragma once

namespace tps {

class AIPlayerDriver;
class ArenaReferee;
class GameObject;
class ShooterPlayerController;
class ThirdPersonCamera;
class World;

/// The arena's player made playable: what the play mode and its tests share.
struct ArenaPlayerRig {
  GameObject* player = nullptr;
  ShooterPlayerController* controller = nullptr;
  ThirdPersonCamera* camera = nullptr;
  /// Off for a person; with autoplay, the controller's action source.
  AIPlayerDriver* driver = nullptr;
};

/// Turns the AI "Player" of a TestArena built with `player` into a person's character: a
/// ShooterPlayerController with a ThirdPersonCamera as the main camera, the weapon drawn in its hand
/// and a ragdoll death (the bots alike). With `autoplay` the arena's AIPlayerDriver plays
/// through the same controller as its action source, told the camera's view and look rates each frame.
class ArenaPlayer {
 public:
  static ArenaPlayerRig Take(World& world, ArenaReferee& referee, bool autoplay);
};

}  // namespace tps
