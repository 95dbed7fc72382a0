#pragma once
#include <cstdint>

#include "platform/core/Behaviour.h"

namespace tps {

/// Who holds the mouse. Play that looks with the mouse asks for the lock (relative mouse mode: the
/// cursor hidden, only motion reported); any open panel that wants the cursor hands it back, and so
/// do the on-screen touch controls and a held Left Alt (to reach the HUD's buttons). Nothing asked
/// leaves the cursor as it is, so other play modes may lock it their own way.
///
/// While play has asked and the lock is not held, the mouse is not play input (no look, no fire), and
/// for the two frames after the lock is taken its motion is dropped: the first relative motion after
/// a switch carries the jump from where the cursor stood.
class PointerLock {
 public:
  /// Whether the cursor is locked for looking now.
  static bool Locked();
  /// Whether this frame's mouse buttons and motion are play input.
  static bool MouseIsPlayInput();
  /// Play asking for the lock (counted: each asker calls it with true once and with false once).
  static void Ask(bool asking);
  /// A panel that wants the cursor opening (true) or closing (false); counted the same way.
  static void PanelOpen(bool open);
  /// Works out the lock from the askers, the open panels, the touch controls and Left Alt, and tells
  /// the window. The askers call it every frame; changes call it at once.
  static void Apply();
  /// The app going to the background gives the cursor back; coming back takes it again if play still
  /// asks.
  static void SetAppPaused(bool paused);
  static int askers();
  static int openPanels();
  /// Forgets every asker and panel and lets the cursor go (a new world, tests).
  static void Reset();
};

/// Asks for the pointer lock while its object is active and it is enabled: put it on the HUD of a
/// mode that looks with the mouse.
class PointerLockRequest : public Behaviour {
  TPS_TYPE(PointerLockRequest)
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
};

/// A panel that wants the cursor: while its object is active and it is enabled, the pointer is free.
class PointerFreePanel : public Behaviour {
  TPS_TYPE(PointerFreePanel)
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tps
