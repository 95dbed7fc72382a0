#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace tps {

enum class ParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Bool;
  float defaultValue = 0;  // bools and triggers 0 or 1, ints whole
};

enum class ConditionMode { If, IfNot, Equals, NotEquals, Greater, Less, Trigger };

/// One test of a parameter: bool true (If) or false (IfNot), int =, !=, >, <, float >, <, trigger set.
struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
  int index = -1;  // the parameter's position, set by Prepare
};

/// A way out of a state (or out of any state): taken when every condition holds and, with an exit time,
/// once the state's normalized time has reached it. The pose blends over `duration` seconds.
struct AnimatorTransition {
  std::string to;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;  // in lengths of the state's clip: 1 is the end of the first play
  float duration = 0;
  /// For any-state transitions: whether it may restart the state it leads to.
  bool canTransitionToSelf = false;
  int target = -1;  // set by Prepare
};

struct AnimatorState {
  std::string name;
  std::string clip;
  float speed = 1;
  std::optional<bool> loop;  // unset: as the clip says
  std::vector<AnimatorTransition> transitions;
  std::shared_ptr<const AnimationClip> resolvedClip;  // set by Prepare
  bool loops() const { return loop.value_or(resolvedClip && resolvedClip->loop); }
};

/// An animation controller: parameters, states that each play a clip, transitions between them and a
/// default state. Made in code or read from `animation/controllers/NAME.json`; Prepare checks it and
/// resolves its names before animators use it.
class AnimatorController {
 public:
  /// Finds a clip by name; null with the reason in `why` when there is none.
  using ClipSource =
      std::function<std::shared_ptr<const AnimationClip>(std::string_view name, std::string& why)>;

  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyState;
  std::string defaultState;  // empty: the first state

  /// Checks names, types and values, resolves states, parameters and clips. Problems are added to
  /// `errors` as "/pointer: what (fix)"; false when any.
  bool Prepare(const ClipSource& clips, std::vector<std::string>& errors);

  /// The state's position, -1 when there is none.
  int FindState(std::string_view stateName) const;
  int FindParameter(std::string_view parameterName) const;
  int defaultStateIndex() const { return default_; }

 private:
  void PrepareTransition(AnimatorTransition& t, const std::string& at, std::vector<std::string>& errors);

  std::map<std::string, int, std::less<>> stateIndex_;
  std::map<std::string, int, std::less<>> parameterIndex_;
  int default_ = 0;
};

/// "bool", "int", "float", "trigger".
std::string_view ParameterTypeName(ParameterType type);
/// "a bool", "an int"...
std::string_view WithArticle(ParameterType type);

}  // namespace tps
