#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/time/Routine.h"

namespace tps {

class Collider;
struct Collision;

/// A component with game logic. The engine calls its hooks in a fixed order each frame; its routines
/// and delayed calls belong to it and stop with it.
class Behaviour : public Component {
  TPS_TYPE(Behaviour)
 public:
  /// The class whose frame hooks count as not overridden.
  using TpsHookRoot = Behaviour;
  Behaviour() { isBehaviour_ = true; }
  /// Once, just before the first every-frame hook.
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  /// A clean quit, before the scenes are unloaded (a desktop player closing the window).
  virtual void OnApplicationQuit() {}

  /// Starts a routine on this behaviour: it runs at once up to its first wait. Nothing starts (and a
  /// warning is logged) when the object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle routine);
  void StopAllRoutines();

  /// Calls the operation `operation` (no arguments) after `seconds` of scaled time.
  void Invoke(std::string_view operation, double seconds);
  /// Calls it after `seconds`, then every `repeatRate` seconds.
  void InvokeRepeating(std::string_view operation, double seconds, double repeatRate);
  /// Cancels this behaviour's delayed calls of `operation`, or all of them when it is empty.
  void CancelInvoke(std::string_view operation = {});
  bool IsInvoking(std::string_view operation = {}) const;

 private:
  friend class World;
  bool started_ = false;
  uint8_t hooks_ = 0;  // FrameHooks() | kHooksKnown, worked out when first listed
  static constexpr uint8_t kHooksKnown = 0x80;
};

}  // namespace tps
