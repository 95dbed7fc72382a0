#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tps {

class ArenaHud;

/// Pausing the arena: the pause action (Esc) stops the game's time and lets the mouse go; a click in
/// the window (or the pause action again) plays on and, with `lockCursor`, takes the mouse for looking
/// (not while the touch controls are shown). Going to the background pauses too.
class ArenaPause : public Behaviour {
  TPS_TYPE(ArenaPause)
 public:
  Ref<ArenaHud> hud;
  /// Keeps the cursor locked to the window while playing (mouse look).
  bool lockCursor = true;

  bool isPaused() const { return paused_; }
  void SetPaused(bool paused);

  void Start() override;
  void Update() override;
  void OnDisable() override;
  /// The app going to the background pauses the game.
  void OnApplicationPause(bool paused) override;

 private:
  void LockCursor();

  bool paused_ = false;
};

}  // namespace tps
