/*
 * Turns the names in a controller into positions and checks its values before it is played.
 * Prepare fills the name indexes first, then resolves the default state and the transitions
 * against them, so its order matters. Problems are gathered with their place in the data, such as
 * /states/2/speed, and checking carries on, so one run can list several. The Find methods read
 * those indexes and return -1 until Prepare has filled them. Renaming or reordering parameters or
 * states calls for another Prepare.
 */
#include "platform/animation/AnimatorController.h"

#include <cmath>

#include "platform/scene/SceneNames.h"

namespace tps {
namespace {

std::string Shown(float value) {
  return Value(value).ToString();
}

// `name` picks the text from each item, so states and parameters can both supply candidates to
// DidYouMean.
template <class Items, class Name>
std::vector<std::string> NamesOf(const Items& items, Name name) {
  std::vector<std::string> names;
  for (const auto& item : items) names.push_back(name(item));
  return names;
}

// Says which tests a parameter type allows. Floats have no equality test, and a trigger accepts
// only its own mode.
bool Fits(ConditionMode mode, ParameterType type) {
  switch (type) {
    case ParameterType::Bool:
      return mode == ConditionMode::If || mode == ConditionMode::IfNot;
    case ParameterType::Int:
      return mode == ConditionMode::Equals || mode == ConditionMode::NotEquals ||
             mode == ConditionMode::Greater || mode == ConditionMode::Less;
    case ParameterType::Float:
      return mode == ConditionMode::Greater || mode == ConditionMode::Less;
    case ParameterType::Trigger:
      return mode == ConditionMode::Trigger;
  }
  return false;
}

// The advice must agree with Fits: a test allowed there but not listed here would leave the error
// message misleading.
const char* TestsFor(ParameterType type) {
  switch (type) {
    case ParameterType::Bool:
      return "test a bool with \"is\": true or false";
    case ParameterType::Int:
      return "test an int with \"equals\", \"notEquals\", \"greater\" or \"less\"";
    case ParameterType::Float:
      return "test a float with \"greater\" or \"less\"";
    case ParameterType::Trigger:
      return "a trigger takes no test: write only its \"parameter\"";
  }
  return "";
}

}  // namespace

std::string_view WithArticle(ParameterType type) {
  switch (type) {
    case ParameterType::Bool:
      return "a bool";
    case ParameterType::Int:
      return "an int";
    case ParameterType::Float:
      return "a float";
    case ParameterType::Trigger:
      return "a trigger";
  }
  return "?";
}

std::string_view ParameterTypeName(ParameterType type) {
  switch (type) {
    case ParameterType::Bool:
      return "bool";
    case ParameterType::Int:
      return "int";
    case ParameterType::Float:
      return "float";
    case ParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

bool AnimatorController::Prepare(const ClipSource& clips, std::vector<std::string>& errors) {
  // The caller's list may already hold problems, so success means that none were added, not that
  // the list is empty.
  size_t before = errors.size();
  // Starting from empty indexes lets Prepare run again on the same controller without reporting
  // its own names as duplicates.
  parameterIndex_.clear();
  stateIndex_.clear();
  for (size_t i = 0; i < parameters.size(); ++i) {
    AnimatorParameter& p = parameters[i];
    std::string at = "/parameters/" + std::to_string(i);
    if (p.name.empty()) {
      errors.push_back(at + "/name: empty (give the parameter a name)");
      continue;
    }
    // emplace leaves an existing entry alone, so the first of two equal names keeps its position
    // and the second is reported.
    if (!parameterIndex_.emplace(p.name, static_cast<int>(i)).second)
      errors.push_back(at + "/name: parameter \"" + p.name + "\" is declared twice (keep one)");
    // Any non-zero default becomes 1, so a default of 5 is stored as 1, the same value Animator
    // writes for true.
    if (p.type == ParameterType::Trigger || p.type == ParameterType::Bool)
      p.defaultValue = p.defaultValue ? 1.f : 0.f;
    // An int default of 3 passes and 2.5 is reported. NaN is reported too, since it differs from
    // itself.
    if (p.type == ParameterType::Int && p.defaultValue != std::round(p.defaultValue))
      errors.push_back(at + "/default: " + Shown(p.defaultValue) +
                       " is not a whole number (an int parameter)");
  }
  if (states.empty()) errors.push_back("/states: no states (a controller needs at least one)");
  for (size_t i = 0; i < states.size(); ++i) {
    AnimatorState& s = states[i];
    std::string at = "/states/" + std::to_string(i);
    if (s.name.empty())
      errors.push_back(at + "/name: empty (give the state a name)");
    else if (!stateIndex_.emplace(s.name, static_cast<int>(i)).second)
      errors.push_back(at + "/name: state \"" + s.name +
                       "\" is declared twice (give each state its own name)");
    // The isfinite test is needed beside the comparison, because NaN < 0 is false and would slip
    // through.
    if (!std::isfinite(s.speed) || s.speed < 0)
      errors.push_back(at + "/speed: " + Shown(s.speed) + " (write a speed of 0 or more)");
    std::string why;
    // The state shares ownership of the clip, so it stays usable after the library forgets or
    // replaces it.
    s.resolvedClip = clips(s.clip, why);
    if (!s.resolvedClip) errors.push_back(at + "/clip: " + why);
  }
  // With no defaultState given, the first state in the list is the default.
  default_ = 0;
  if (!defaultState.empty()) {
    int found = FindState(defaultState);
    if (found < 0)
      errors.push_back("/defaultState: no state \"" + defaultState + "\"" +
                       DidYouMean(defaultState, NamesOf(states, [](auto& s) { return s.name; })));
    else
      default_ = found;
  }
  // Done after the loop above has indexed every state, since a transition may lead to one later in
  // the list.
  for (size_t i = 0; i < states.size(); ++i)
    for (size_t j = 0; j < states[i].transitions.size(); ++j)
      PrepareTransition(states[i].transitions[j],
                        "/states/" + std::to_string(i) + "/transitions/" + std::to_string(j), errors);
  for (size_t j = 0; j < anyState.size(); ++j)
    PrepareTransition(anyState[j], "/anyState/" + std::to_string(j), errors);
  return errors.size() == before;
}

void AnimatorController::PrepareTransition(AnimatorTransition& t, const std::string& at,
                                           std::vector<std::string>& errors) {
  // An empty name is never indexed, so a transition without a target fails here as well.
  t.target = FindState(t.to);
  if (t.target < 0)
    errors.push_back(at + "/to: no state \"" + t.to + "\"" +
                     DidYouMean(t.to, NamesOf(states, [](auto& s) { return s.name; })));
  if (!std::isfinite(t.duration) || t.duration < 0)
    errors.push_back(at + "/duration: " + Shown(t.duration) + " (write seconds, 0 or more)");
  if (t.exitTime && (!std::isfinite(*t.exitTime) || *t.exitTime < 0))
    errors.push_back(at + "/exitTime: " + Shown(*t.exitTime) + " (write a normalized time, 0 or more)");
  // What counts is whether an exit time is present, not its value: a transition with no conditions
  // and an exitTime of 0 passes.
  if (t.conditions.empty() && !t.exitTime)
    errors.push_back(at +
                     ": a transition with no conditions and no exit time would be taken at once, every frame "
                     "(add conditions or an exitTime)");
  for (size_t k = 0; k < t.conditions.size(); ++k) {
    AnimatorCondition& c = t.conditions[k];
    std::string place = at + "/conditions/" + std::to_string(k);
    c.index = FindParameter(c.parameter);
    if (c.index < 0) {
      errors.push_back(place + "/parameter: no parameter \"" + c.parameter + "\"" +
                       DidYouMean(c.parameter, NamesOf(parameters, [](auto& p) { return p.name; })));
      // Without a valid index there is no type to check; going on would read the parameters at -1.
      continue;
    }
    ParameterType type = parameters[static_cast<size_t>(c.index)].type;
    // A trigger condition that arrives as If is rewritten to Trigger, so Fits accepts it. One that
    // arrives as IfNot is left alone and reported.
    if (type == ParameterType::Trigger && c.mode == ConditionMode::If) c.mode = ConditionMode::Trigger;
    if (!Fits(c.mode, type))
      errors.push_back(place + ": \"" + c.parameter + "\" is " + std::string(WithArticle(type)) + " (" +
                       TestsFor(type) + ")");
  }
}

int AnimatorController::FindState(std::string_view stateName) const {
  auto found = stateIndex_.find(stateName);
  return found == stateIndex_.end() ? -1 : found->second;
}

// The position returned is an index into `parameters`, which Animator also uses to address the
// machine's values.
int AnimatorController::FindParameter(std::string_view parameterName) const {
  auto found = parameterIndex_.find(parameterName);
  return found == parameterIndex_.end() ? -1 : found->second;
}

}  // namespace tps
