/*
 * Builds an AnimatorController from JSON, going from parameters to states to any-state
 * transitions, with ReadTransition and ReadCondition shared by both kinds of transition. One
 * AnimationJson carries the error list through every level, and each level extends the pointer it
 * was given, so a message names the exact entry. Reading goes on after an error. Names are stored
 * as text only; positions and clips are left for Prepare to resolve.
 */
#include "platform/animation/ControllerFileReader.h"

#include "platform/scene/SceneFieldReader.h"

namespace tps {
namespace {

using Json = AnimationJson::Json;

// Leaves `out` untouched when no name matches, so a parameter with an unknown type stays a bool.
bool ParseType(const std::string& text, ParameterType& out) {
  for (ParameterType type :
       {ParameterType::Bool, ParameterType::Int, ParameterType::Float, ParameterType::Trigger}) {
    if (text != ParameterTypeName(type)) continue;
    out = type;
    return true;
  }
  return false;
}

}  // namespace

AnimatorController ControllerFileReader::Read(const Json& j, std::string name,
                                              std::vector<std::string>& errors) {
  AnimationJson in(errors);
  AnimatorController controller;
  controller.name = std::move(name);
  if (!in.Object(j, "", {"parameters", "states", "anyState", "defaultState"})) return controller;
  in.String(j, "defaultState", "", controller.defaultState);
  if (auto parameters = j.find("parameters"); parameters != j.end() && in.Array(*parameters, "/parameters")) {
    for (size_t i = 0; i < parameters->size(); ++i) {
      const Json& p = (*parameters)[i];
      std::string at = "/parameters/" + std::to_string(i);
      if (!in.Object(p, at, {"name", "type", "default"})) continue;
      AnimatorParameter parameter;
      in.String(p, "name", at, parameter.name, true);
      std::string type;
      // The type is parsed only when a string was read, so a missing type doesn't also get the
      // unknown type message.
      if (in.String(p, "type", at, type, true) && !ParseType(type, parameter.type))
        in.Error(at + "/type", "unknown type \"" + type + "\" (write bool, int, float or trigger)");
      if (auto value = p.find("default"); value != p.end()) {
        // Defaults are held as floats whatever the type: true becomes 1, false 0, and a number is
        // taken as it is. Whether the value suits the declared type isn't tested here.
        if (value->is_boolean())
          parameter.defaultValue = value->get<bool>() ? 1.f : 0.f;
        else if (!SceneFieldReader::ReadFloat(*value, parameter.defaultValue))
          in.Error(at + "/default",
                   "expected a number or true/false, got " + SceneFieldReader::Shown(*value));
      }
      controller.parameters.push_back(std::move(parameter));
    }
  }
  auto states = j.find("states");
  // States are the one required list; parameters and any-state transitions may be absent without
  // an error.
  if (states == j.end()) {
    in.Error("/states", "missing (list the controller's states)");
  } else if (in.Array(*states, "/states")) {
    for (size_t i = 0; i < states->size(); ++i) {
      const Json& s = (*states)[i];
      std::string at = "/states/" + std::to_string(i);
      // A refused state is left out, so later states sit at lower positions than in the file,
      // while error pointers keep the file's index.
      if (!in.Object(s, at, {"name", "clip", "speed", "loop", "transitions"})) continue;
      AnimatorState state;
      in.String(s, "name", at, state.name, true);
      in.String(s, "clip", at, state.clip, true);
      in.Number(s, "speed", at, state.speed);
      bool loop = false;
      // Set only when a value was read, because an unset loop makes the state follow its clip's
      // own setting, which false would override.
      if (in.Bool(s, "loop", at, loop)) state.loop = loop;
      if (auto transitions = s.find("transitions");
          transitions != s.end() && in.Array(*transitions, at + "/transitions")) {
        // Order matters here: the state machine takes the first transition that holds. A refused
        // entry is still appended, with an empty `to`, so positions match the file.
        for (size_t k = 0; k < transitions->size(); ++k)
          state.transitions.push_back(
              ReadTransition(in, (*transitions)[k], at + "/transitions/" + std::to_string(k)));
      }
      controller.states.push_back(std::move(state));
    }
  }
  if (auto any = j.find("anyState"); any != j.end() && in.Array(*any, "/anyState")) {
    for (size_t k = 0; k < any->size(); ++k)
      controller.anyState.push_back(ReadTransition(in, (*any)[k], "/anyState/" + std::to_string(k)));
  }
  return controller;
}

AnimatorTransition ControllerFileReader::ReadTransition(AnimationJson& in, const Json& j,
                                                        const std::string& at) {
  AnimatorTransition t;
  if (!in.Object(j, at, {"to", "conditions", "exitTime", "duration", "canTransitionToSelf"})) return t;
  in.String(j, "to", at, t.to, true);
  float exitTime = 0;
  // An absent exit time has to stay unset, since that is what lets the transition be taken at any
  // point of the clip.
  if (in.Number(j, "exitTime", at, exitTime)) t.exitTime = exitTime;
  in.Number(j, "duration", at, t.duration);
  in.Bool(j, "canTransitionToSelf", at, t.canTransitionToSelf);
  if (auto conditions = j.find("conditions");
      conditions != j.end() && in.Array(*conditions, at + "/conditions")) {
    for (size_t k = 0; k < conditions->size(); ++k)
      t.conditions.push_back(ReadCondition(in, (*conditions)[k], at + "/conditions/" + std::to_string(k)));
  }
  return t;
}

AnimatorCondition ControllerFileReader::ReadCondition(AnimationJson& in, const Json& j,
                                                      const std::string& at) {
  AnimatorCondition c;
  if (!in.Object(j, at, {"parameter", "is", "equals", "notEquals", "greater", "less"})) return c;
  in.String(j, "parameter", at, c.parameter, true);
  // Counts the test keys found, since the condition has room for a single mode and threshold. A
  // condition that names just its parameter counts 0, adds no error here and keeps the default
  // mode If.
  int tests = 0;
  bool is = true;
  if (in.Bool(j, "is", at, is)) {
    c.mode = is ? ConditionMode::If : ConditionMode::IfNot;
    ++tests;
  }
  int whole = 0;
  // Equality tests accept whole numbers only, while greater and less below also take fractions.
  if (in.Int(j, "equals", at, whole)) {
    c.mode = ConditionMode::Equals;
    c.threshold = static_cast<float>(whole);
    ++tests;
  }
  if (in.Int(j, "notEquals", at, whole)) {
    c.mode = ConditionMode::NotEquals;
    c.threshold = static_cast<float>(whole);
    ++tests;
  }
  if (in.Number(j, "greater", at, c.threshold)) {
    c.mode = ConditionMode::Greater;
    ++tests;
  }
  if (in.Number(j, "less", at, c.threshold)) {
    c.mode = ConditionMode::Less;
    ++tests;
  }
  // Later keys overwrite earlier ones: {"greater": 1, "less": 5} ends as Less with threshold 5 and
  // a count of 2, so it is reported. A range needs two conditions, which Holds requires together.
  if (tests > 1) in.Error(at, "more than one test in one condition (write one condition for each test)");
  return c;
}

}  // namespace tps
