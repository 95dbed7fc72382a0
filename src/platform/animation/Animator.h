#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/AnimatorStateMachine.h"

namespace tps {

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 1 };

/// Plays an animation controller on its object: the game sets parameters, the controller's transitions
/// pick the state, the state's clip poses the bones and calls its events. Runs on scaled time (a paused
/// game freezes it) unless `updateMode` is UnscaledTime.
///
/// Turning an animator off (disabling it or deactivating its object) stops it where it is; turning it on
/// again starts over from the default state with the parameters at their defaults and the bones at rest,
/// unless `keepStateOnDisable`.
class Animator : public AnimationPlayer {
  TPS_TYPE(Animator)
 public:
  /// Multiplies the time of every state.
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  bool keepStateOnDisable = false;

  /// The controller's name in the animation library.
  const std::string& controller() const { return controllerName_; }
  /// Loads the controller (a name that cannot be found is reported once) and starts it over.
  void SetController(const std::string& name);

  // Parameters. A name the controller does not have, or of another type, is reported once and ignored.
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  /// Sets the trigger until a transition that tests it is taken.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(std::string_view name);
  int GetInteger(std::string_view name);
  float GetFloat(std::string_view name);
  bool HasParameter(std::string_view name) const;

  /// Switches to the state at once, from its start.
  void Play(std::string_view stateName);
  /// Switches to the state, blending the pose over `seconds`.
  void CrossFade(std::string_view stateName, float seconds);
  bool HasState(std::string_view stateName) const;

  /// The current state's name; empty without a controller.
  const std::string& currentState() const;
  /// The name and length (seconds) of the clip the current state plays.
  const std::string& currentClip() const;
  float currentClipLength() const;
  /// Time in the current state in clip lengths (2.5: halfway through the third loop).
  float normalizedTime() const;
  bool isInTransition() const { return machine_.inTransition(); }
  /// "name=value" for every parameter, for the console.
  std::string parameterText() const;
  const AnimatorStateMachine& stateMachine() const { return machine_; }

  void Advance(std::vector<FiredEvent>& fired) override;
  void OnEnable() override;

 private:
  /// The parameter's position when it exists with that type; otherwise reported once, -1.
  int Parameter(std::string_view name, ParameterType type, const char* operation);
  int State(std::string_view name, const char* operation);
  void EnsureController();
  std::string NoController() const;

  std::string controllerName_;
  std::shared_ptr<const AnimatorController> loaded_;
  AnimatorStateMachine machine_;
  bool ranBefore_ = false;  // live at least once, so a new activation starts over
};

}  // namespace tps
