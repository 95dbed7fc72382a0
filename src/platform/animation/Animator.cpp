/*
 * Drives a state machine from a named controller and writes its pose to the bones. Setters,
 * getters, Play and CrossFade turn names into indices and pass them to the machine; a name that
 * does not resolve gives a single warning and a neutral result. Each frame, Advance steps the
 * machine by the scaled time, evaluates the pose and applies it. The controller is looked up by
 * name when set, and again later for as long as that lookup has failed.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {
namespace {
// Lets the getters that return a reference answer "no state" with a string that outlives the call.
const std::string kEmpty;
}  // namespace

TPS_REFLECT(Animator, AnimationPlayer) {
  // Assigning this property runs SetController, so it also loads the controller and resets the
  // machine.
  type.Property("controller", &Animator::controller, &Animator::SetController);
  type.Field("speed", &Animator::speed);
  type.Field("updateMode", &Animator::updateMode);
  type.Field("keepStateOnDisable", &Animator::keepStateOnDisable);
  type.Property("currentState", &Animator::currentState);
  type.Property("currentClip", &Animator::currentClip);
  type.Property("currentClipLength", &Animator::currentClipLength);
  type.Property("normalizedTime", &Animator::normalizedTime);
  type.Property("isInTransition", &Animator::isInTransition);
  type.Property("parameters", &Animator::parameterText);
  type.Operation("SetBool", &Animator::SetBool);
  type.Operation("SetInteger", &Animator::SetInteger);
  type.Operation("SetFloat", &Animator::SetFloat);
  type.Operation("SetTrigger", &Animator::SetTrigger);
  type.Operation("ResetTrigger", &Animator::ResetTrigger);
  type.Operation("GetBool", &Animator::GetBool);
  type.Operation("GetInteger", &Animator::GetInteger);
  type.Operation("GetFloat", &Animator::GetFloat);
  type.Operation("Play", &Animator::Play);
  type.Operation("CrossFade", &Animator::CrossFade);
}

// Setting the same name again repeats the lookup and the reset, which is how an animator takes up
// a controller replaced in the library. An empty name leaves the machine without one.
void Animator::SetController(const std::string& name) {
  controllerName_ = name;
  loaded_ = name.empty() ? nullptr : AnimationLibrary::FindController(name);
  machine_.Reset(loaded_);
}

void Animator::EnsureController() {
  // A controller added in code after the name was set is picked up here.
  if (loaded_ || controllerName_.empty()) return;
  // While the name keeps failing this repeats on each call, but the library answers from its
  // stored null.
  loaded_ = AnimationLibrary::FindController(controllerName_);
  if (loaded_) machine_.Reset(loaded_);
}

std::string Animator::NoController() const {
  if (controllerName_.empty()) return "it has no controller (set its controller field)";
  return "its controller \"" + controllerName_ + "\" could not be loaded (see the message logged for it)";
}

// Gives the parameter's index, or -1 when there is no controller, no such name, or the type
// differs. Types must match exactly: SetBool on a Trigger parameter is refused, although both are
// stored as 0 or 1.
int Animator::Parameter(std::string_view name, ParameterType type, const char* operation) {
  EnsureController();
  const AnimatorController* c = machine_.controller();
  int index = c ? c->FindParameter(name) : -1;
  if (index >= 0 && c->parameters[static_cast<size_t>(index)].type == type) return index;
  // The key joins operation and name, so SetBool and GetBool on the same missing parameter warn
  // once each. It leaves out the controller, so a name already reported stays quiet after a switch
  // to another one.
  if (FirstTime(std::string(operation) + ":" + std::string(name))) {
    std::string problem =
        !c ? NoController()
        : index < 0
            ? "controller \"" + controllerName_ + "\" has no parameter \"" + std::string(name) + "\""
            : "\"" + std::string(name) + "\" is " +
                  std::string(WithArticle(c->parameters[static_cast<size_t>(index)].type)) + " parameter";
    Log::Warning("animation: " + std::string(operation) + "(\"" + std::string(name) + "\") on " +
                 gameObject().Path() + " does nothing: " + problem);
  }
  return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Parameter(name, ParameterType::Bool, "SetBool"); i >= 0)
    machine_.SetParameterValue(i, value ? 1.f : 0.f);
}

void Animator::SetInteger(std::string_view name, int value) {
  // The machine stores each parameter as a float, which is exact for whole numbers up to 16777216;
  // 16777217 would be read back as 16777216.
  if (int i = Parameter(name, ParameterType::Int, "SetInteger"); i >= 0)
    machine_.SetParameterValue(i, static_cast<float>(value));
}

void Animator::SetFloat(std::string_view name, float value) {
  // NaN and infinity are turned into 0 before they can reach the machine.
  if (!std::isfinite(value)) value = 0;
  if (int i = Parameter(name, ParameterType::Float, "SetFloat"); i >= 0) machine_.SetParameterValue(i, value);
}

void Animator::SetTrigger(std::string_view name) {
  if (int i = Parameter(name, ParameterType::Trigger, "SetTrigger"); i >= 0) machine_.SetParameterValue(i, 1);
}

void Animator::ResetTrigger(std::string_view name) {
  if (int i = Parameter(name, ParameterType::Trigger, "ResetTrigger"); i >= 0)
    machine_.SetParameterValue(i, 0);
}

bool Animator::GetBool(std::string_view name) {
  int i = Parameter(name, ParameterType::Bool, "GetBool");
  return i >= 0 && machine_.ParameterValue(i) != 0;
}

int Animator::GetInteger(std::string_view name) {
  int i = Parameter(name, ParameterType::Int, "GetInteger");
  // Rounds to the nearest whole number instead of cutting off the fraction, so a stored 2.6 reads
  // as 3.
  return i >= 0 ? static_cast<int>(std::lround(machine_.ParameterValue(i))) : 0;
}

float Animator::GetFloat(std::string_view name) {
  int i = Parameter(name, ParameterType::Float, "GetFloat");
  return i >= 0 ? machine_.ParameterValue(i) : 0.f;
}

// Looks only at the controller already in the machine: it does not retry a failed load, does not
// warn and ignores the parameter's type.
bool Animator::HasParameter(std::string_view name) const {
  return machine_.controller() && machine_.controller()->FindParameter(name) >= 0;
}

// The counterpart of Parameter for state names: it retries the controller, warns once per
// operation and name, and gives -1 on failure.
int Animator::State(std::string_view name, const char* operation) {
  EnsureController();
  const AnimatorController* c = machine_.controller();
  int index = c ? c->FindState(name) : -1;
  if (index < 0 && FirstTime(std::string(operation) + ":" + std::string(name)))
    Log::Warning("animation: " + std::string(operation) + "(\"" + std::string(name) + "\") on " +
                 gameObject().Path() + " does nothing: " +
                 (c ? "controller \"" + controllerName_ + "\" has no such state" : NoController()));
  return index;
}

void Animator::Play(std::string_view stateName) {
  if (int i = State(stateName, "Play"); i >= 0) machine_.Play(i, 0);
}

void Animator::CrossFade(std::string_view stateName, float seconds) {
  // A non-finite duration becomes 0, the same value Play passes; a negative one goes to the
  // machine as given.
  if (int i = State(stateName, "CrossFade"); i >= 0) machine_.Play(i, std::isfinite(seconds) ? seconds : 0.f);
}

bool Animator::HasState(std::string_view stateName) const {
  return machine_.controller() && machine_.controller()->FindState(stateName) >= 0;
}

const std::string& Animator::currentState() const {
  const AnimatorState* s = machine_.currentState();
  return s ? s->name : kEmpty;
}

const std::string& Animator::currentClip() const {
  const AnimatorState* s = machine_.currentState();
  // The clip is used without a null check because the library hands out only controllers that
  // passed Prepare.
  return s ? s->resolvedClip->name : kEmpty;
}

float Animator::currentClipLength() const {
  const AnimatorState* s = machine_.currentState();
  return s ? s->resolvedClip->length : 0.f;
}

float Animator::normalizedTime() const {
  return machine_.playback().normalizedTime();
}

// Lists the parameters in controller order, separated by spaces. An Int of 3 and a Bool that is
// set give "lives=3 armed=true"; triggers are shown as true or false too.
std::string Animator::parameterText() const {
  const AnimatorController* c = machine_.controller();
  if (!c) return "";
  std::string text;
  for (size_t i = 0; i < c->parameters.size(); ++i) {
    const AnimatorParameter& p = c->parameters[i];
    float v = machine_.ParameterValue(static_cast<int>(i));
    std::string shown = p.type == ParameterType::Float ? Value(v).ToString()
                        : p.type == ParameterType::Int ? std::to_string(std::lround(v))
                                                       : (v != 0 ? "true" : "false");
    text += (text.empty() ? "" : " ") + p.name + "=" + shown;
  }
  return text;
}

void Animator::Advance(std::vector<FiredEvent>& fired) {
  EnsureController();
  if (!machine_.controller()) return;
  float delta =
      updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  // A negative or non-finite speed counts as 0, so the machine never runs backwards. A delta of
  // 0.02 at speed 1.5 steps it by 0.03 seconds.
  double seconds = static_cast<double>(delta) * (std::isfinite(speed) ? std::max(speed, 0.f) : 0.f);
  if (seconds <= 0) return;  // paused: nothing moves, nothing fires
  // Stepping comes before evaluating, so the pose shows the time just reached. The events are only
  // collected here and are sent after the pose is on the bones.
  machine_.Step(seconds, fired);
  Pose pose;
  // Shape binds the bones if needed, so the rig's measurements are known before the pose is worked
  // out.
  machine_.Evaluate(Shape(), pose);
  ApplyPose(pose);
}

void Animator::OnEnable() {
  // The first enable skips the reset, so parameters set or a state played before then are kept.
  // Later enables start over from the rest pose unless keepStateOnDisable is set.
  if (ranBefore_ && !keepStateOnDisable) {
    RestorePose();
    machine_.Reset(loaded_);
  }
  ranBefore_ = true;
  // The base call puts the player on the system's list; without it Advance would not be called.
  AnimationPlayer::OnEnable();
}

}  // namespace tps
