/*
 * Turns parsed scenario commands into effects on a host: stepped frames, scene loads, operation
 * calls, field writes, scripted input and expectations. Script text is parsed whole and then
 * executed, while console lines are parsed and executed one at a time; both go through one
 * dispatch that hands each command to its handler. Handlers read operands through the resolver,
 * and its status decides the outcome: a malformed reference is an error that ends a script, while
 * a missing one in an action or expectation is counted as failed and the run goes on. The running
 * command's place, the pass and fail counts and the scripted finger are kept between commands, so
 * a finger must be put down before it can be moved.
 */
#include "platform/app/ScenarioRunner.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include <glm/geometric.hpp>

#include "platform/app/ScenarioConsole.h"
#include "platform/app/ScenarioInput.h"
#include "platform/app/ScenarioParser.h"
#include "platform/app/ValueCompare.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"

namespace tps {
namespace {

using Kind = ScenarioCommand::Kind;

// The arguments an operation takes, checked before the call so a wrong one is the script's error.
bool Fits(const FieldType& type, const Value& v) {
  // Matching is strict apart from a few allowances: a float parameter takes any number, while an
  // int parameter refuses a float. None is accepted for strings, objects and components, but not
  // for bools, numbers, vectors or colors.
  switch (type.kind) {
    case ValueKind::None:
      return true;
    case ValueKind::Bool:
      return v.Is<bool>();
    case ValueKind::Int:
      return v.Is<int>();
    case ValueKind::Float:
      return v.IsNumber();
    case ValueKind::String:
      return v.Is<std::string>() || v.IsNone();
    case ValueKind::Vec2:
      return v.Is<glm::vec2>();
    case ValueKind::Vec3:
      return v.Is<glm::vec3>();
    case ValueKind::Color:
      return v.Is<Color>();
    case ValueKind::GameObject:
      return v.IsNone() || v.Is<ObjectRefValue>();
    case ValueKind::Component: {
      if (v.IsNone() || v.IsNoneRef()) return true;
      if (!v.Is<ObjectRefValue>()) return false;
      // A handle that no longer resolves gives a null object, both casts then fail and the
      // argument is refused. A game object fits a component parameter when it carries a component
      // of the wanted type; with no type named, any game object or component fits.
      Object* o = Object::Resolve(v.As<ObjectRefValue>().handle);
      if (auto* g = dynamic_cast<GameObject*>(o)) return !type.component || g->GetComponent(*type.component);
      auto* c = dynamic_cast<Component*>(o);
      return c && (!type.component || c->Type().IsA(*type.component));
    }
    case ValueKind::List: {
      if (!v.Is<Value::List>()) return false;
      // Elements are checked by the same rules, nested lists included. One wrong element refuses
      // the whole list, and an empty list fits any element type.
      for (const Value& item : v.As<Value::List>())
        if (!Fits(type.Element(), item)) return false;
      return true;
    }
  }
  return false;
}

std::string Signature(const OperationInfo& op) {
  // Builds the form shown in error messages, with a comma before each parameter but the first: two
  // parameters give "Name(first, second)" and none give "Name()".
  std::string text = op.name + "(";
  for (size_t i = 0; i < op.parameters.size(); ++i) text += (i ? ", " : "") + op.parameters[i].Describe();
  return text + ")";
}

// The button of a tap, press or release: the component itself when it has that operation (Press,
// PressDown, Release), else the first on its object that has it.
Component* Pressable(Object& target, const std::string& operation) {
  // Only an operation that takes no arguments counts, so a component whose operation of that name
  // needs a parameter is passed over.
  auto canPress = [&](const Component& c) { return c.Type().FindOperation(operation, 0) != nullptr; };
  if (auto* c = dynamic_cast<Component*>(&target); c && canPress(*c)) return c;
  // When the target is a component without the operation, the search widens to its siblings on the
  // same game object. The cast to GameObject relies on the target being one or the other.
  GameObject& g = dynamic_cast<Component*>(&target) ? static_cast<Component&>(target).gameObject()
                                                    : static_cast<GameObject&>(target);
  for (auto& c : g.components())
    if (canPress(*c)) return c.get();
  return nullptr;
}

}  // namespace

// The resolver is built from the member host_, not from the parameter, which has already been
// moved from. This needs host_ to stay declared before resolver_ in the class, since members are
// initialized in declaration order. The stream is held by reference and must outlive the runner.
ScenarioRunner::ScenarioRunner(ScenarioHost host, std::ostream& out)
    : host_(std::move(host)), resolver_(host_), out_(out) {}

int ScenarioRunner::RunFile(const std::filesystem::path& script) {
  // Only a regular file is a script: a directory opens as a stream that reads nothing, a FIFO blocks.
  std::error_code error;
  // The error_code overload reports a missing or unreachable path as false instead of throwing, so
  // such paths end in the message below.
  const bool regular = std::filesystem::is_regular_file(script, error);
  std::ifstream file;
  if (regular) file.open(script, std::ios::binary);
  if (!regular || !file) {
    out_ << script.string() << ": error: cannot read the script (check the path given to --script)\n";
    // RunScript prints the summary on the normal path; this early return has to print its own so
    // that the output still ends with the counts.
    Summary();
    return kMalformed;
  }
  std::stringstream text;
  text << file.rdbuf();
  return RunScript(text.str(), script.string());
}

int ScenarioRunner::RunScript(std::string_view text, std::string_view name) {
  interactive_ = false;
  // Editors on some systems start a UTF-8 file with a byte-order mark; it is not part of the first command.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<ScenarioCommand> commands;
  bool malformed = false;
  int number = 0;
  // The empty first entry makes the index equal the line number, so lines[1] is the first line.
  // The entries are views into `text`, not copies.
  std::vector<std::string_view> lines{std::string_view{}};
  // The bound is <= so that text after the last newline, or an empty script, still makes a line.
  // For "a\nb" (size 3) start goes 0, 2, 4 and gives two lines; "a\n" gives "a" and an empty
  // second line. When no newline is left, min turns npos into the text's end, and start then
  // passes the size and stops the loop.
  for (size_t start = 0; start <= text.size();) {
    size_t end = std::min(text.find('\n', start), text.size());
    ++number;
    lines.push_back(text.substr(start, end - start));
    std::optional<ScenarioCommand> command;
    std::string error;
    // where_ is not set until commands run, so parse errors write their place themselves. The loop
    // goes on after one to collect the rest.
    if (!ScenarioParser::ParseLine(text.substr(start, end - start), number, command, error)) {
      out_ << name << ":" << number << ": error: " << error << "\n";
      malformed = true;
    } else if (command) {
      commands.push_back(std::move(*command));
    }
    start = end + 1;
  }
  // A script with a malformed line runs nothing: the errors are all listed first.
  for (size_t i = 0; i < commands.size() && !malformed; ++i) {
    where_ = std::string(name) + ":" + std::to_string(commands[i].line);
    // Flushed before the command runs, so the echoed line is already out if the command hangs or
    // brings the process down.
    if (verbose_) out_ << "> " << lines[commands[i].line] << "\n" << std::flush;
    Outcome outcome = Execute(commands[i]);
    // An error while running gives the same exit code as a parse error, but the commands before it
    // have already taken effect. A failed expectation returns Done and does not stop the loop;
    // Quit stops it without marking the script malformed.
    if (outcome == Outcome::Error) malformed = true;
    if (outcome != Outcome::Done) break;
  }
  Summary();
  return ExitCode(malformed);
}

int ScenarioRunner::RunRepl(std::istream& in, bool prompt) {
  bool malformed = false;
  std::string line;
  for (int number = 1;; ++number) {
    if (prompt) out_ << "> " << std::flush;
    // The end of input counts as quitting; with a prompt, the newline closes the line that the
    // unanswered "> " left open.
    if (!std::getline(in, line)) {
      if (prompt) out_ << "\n";
      break;
    }
    Outcome outcome = RunLine(line, "stdin:" + std::to_string(number));
    // An error is remembered for the exit code but does not end the loop, so one bad line gives
    // kMalformed even if all later ones succeed.
    if (outcome == Outcome::Error) malformed = true;
    if (outcome == Outcome::Quit) break;
  }
  Summary();
  return ExitCode(malformed);
}

ScenarioRunner::Outcome ScenarioRunner::RunLine(std::string_view line, std::string_view where) {
  // Makes Call print what an operation returns even when not verbose. It stays set until RunScript
  // clears it.
  interactive_ = true;
  where_ = where;
  std::optional<ScenarioCommand> command;
  std::string error;
  // The line number passed is 0 because messages take their place from where_, which the caller
  // supplies.
  if (!ScenarioParser::ParseLine(line, 0, command, error)) return ReportError(error);
  return command ? Execute(*command) : Outcome::Done;
}

ScenarioRunner::Outcome ScenarioRunner::DriveInput(const ScenarioCommand& c) {
  const bool down = !c.negate;
  // The parser took no input command without an input backend.
  ScenarioInput* input = ScenarioInput::Provided();
  // No frame is stepped here, so the new state waits for a later command that steps one. For the
  // pad axes `negate` does not mean release: it picks the side, with false as the first argument
  // of SetPadStick meaning the left stick, as in SteerPadCursor.
  if (c.kind == Kind::Key)
    input->SetKey(c.name, down);
  else if (c.kind == Kind::Mouse)
    input->SetPointer({c.arguments[0].literal.AsNumber(), c.arguments[1].literal.AsNumber()}, down);
  else if (c.kind == Kind::PadAxis && c.name == "stick")
    input->SetPadStick(!c.negate, {c.arguments[0].literal.AsNumber(), c.arguments[1].literal.AsNumber()});
  else if (c.kind == Kind::PadAxis)
    input->SetPadTrigger(!c.negate, static_cast<float>(c.arguments[0].literal.AsNumber()));
  else
    input->SetPadButton(c.number, down);
  return Outcome::Done;
}

ScenarioRunner::Outcome ScenarioRunner::Point(const ScenarioCommand& c) {
  using Pointer = ScenarioCommand::Pointer;
  using Edge = ScenarioCommand::Edge;
  const char* verb = c.pointer == Pointer::Mouse    ? "click"
                     : c.pointer == Pointer::Finger ? "touch"
                                                    : "pad click";
  ScenarioInput* input = ScenarioInput::Provided();
  // Handled before the target is read, since a move works from the finger's last place and not
  // from an object. The arguments are an offset: a finger at (100, 200) moved by (10, -5) ends at
  // (110, 195).
  if (c.edge == Edge::Move) {
    if (!fingerDown_) return ReportFailure("cannot touch move: no finger is down (touch REF down first)");
    fingerAt_ += glm::vec2(c.arguments[0].literal.AsNumber(), c.arguments[1].literal.AsNumber());
    input->SetFinger(fingerAt_, true);
    return Frames(1);
  }
  if (c.edge == Edge::At) {
    // The game view's own tap: whatever is drawn there takes it, as under a player's finger.
    const glm::vec2 at(c.arguments[0].literal.AsNumber(), c.arguments[1].literal.AsNumber());
    // Press and release each get a frame of their own; without the one between, the release would
    // overwrite the press before a frame had run. The first Frames result can be dropped, because
    // a host that cannot step reports the same error from the second. This tap leaves fingerDown_
    // and fingerAt_ alone.
    input->SetFinger(at, true);
    Frames(1);
    input->SetFinger(at, false);
    return Frames(1);
  }
  Object* object = nullptr;
  std::string error;
  ResolveStatus status = ReadObject(c.target, object, error);
  if (status == ResolveStatus::Malformed) return ReportError(error);
  if (status == ResolveStatus::Missing)
    return ReportFailure(std::string("cannot ") + verb + " " + c.target.text + ": " + error);
  const GameObject& target = dynamic_cast<Component*>(object) ? static_cast<Component*>(object)->gameObject()
                                                              : static_cast<GameObject&>(*object);
  // The finger lifts from where it last was, not from the target's middle, so a drag ends where
  // its moves took it. That is why this comes before the middle is looked up and tested.
  if (c.edge == Edge::Up) {
    fingerDown_ = false;
    input->SetFinger(fingerAt_, false);
    return Frames(1);
  }
  glm::vec2 at;
  if (!input->ScreenCentre(target, at, error))
    return ReportFailure(std::string("cannot ") + verb + " " + c.target.text + ": " + error);
  // What a player sees there is what they press: a button under a panel, or one hidden, is not reached.
  const GameObject* touched = input->TouchedAt(at);
  bool reaches = false;
  // Climbs from what was hit to its ancestors, so a hit on a label inside a button counts as
  // reaching the button. It does not work the other way: a hit on the button does not reach a
  // label named as the target. With nothing hit the loop does not run and the check fails.
  for (const GameObject* o = touched; o && !reaches; o = o->parent()) reaches = o == &target;
  if (!reaches)
    return ReportFailure(std::string("cannot ") + verb + " " + c.target.text + ": its middle (" +
                         std::to_string(static_cast<int>(at.x)) + ", " +
                         std::to_string(static_cast<int>(at.y)) + ") lands on " +
                         (touched ? touched->Path() : std::string("nothing that takes touches")));
  switch (c.pointer) {
    case Pointer::Mouse:
      input->SetPointer(at, true);
      Frames(1);
      input->SetPointer(at, false);
      return Frames(1);
    case Pointer::Finger:
      // Kept for later `touch move` and `touch up` commands, which have no other record of the
      // finger's place.
      fingerAt_ = at;
      input->SetFinger(at, true);
      Frames(1);
      // A held touch returns after its first frame with the finger still down; the flag is what
      // lets a following move through.
      if (c.edge == Edge::Down) {
        fingerDown_ = true;
        return Outcome::Done;
      }
      input->SetFinger(at, false);
      return Frames(1);
    case Pointer::Pad:
      // The pad has no position of its own to set, so the cursor is first driven there over as
      // many frames as it takes, and the button is pressed wherever it stopped.
      if (!SteerPadCursor(at))
        return ReportFailure(
            std::string("cannot pad click ") + c.target.text +
            ": the pad's cursor does not get there (the pad moves it only while the mouse is "
            "free and the touch controls are hidden)");
      input->SetPadButton(input->PadButtonOf("a"), true);
      Frames(1);
      input->SetPadButton(input->PadButtonOf("a"), false);
      return Frames(1);
  }
  return Outcome::Done;
}

bool ScenarioRunner::SteerPadCursor(glm::vec2 at) {
  ScenarioInput* input = ScenarioInput::Provided();
  constexpr float kNear = 2.f;
  constexpr int kMostFrames = 240;
  // Full tilt far off, gentler close by, so the cursor stops on the point instead of passing it.
  constexpr float kPointsAtFullTiltAFrame = 12.f;
  glm::vec2 last = input->MouseAt();
  int still = 0;
  for (int frame = 0; frame < kMostFrames; ++frame) {
    const glm::vec2 off = at - input->MouseAt();
    const float distance = glm::length(off);
    if (distance <= kNear) break;
    // Full tilt holds down to about 10.2 points, where 0.15 + 10.2 / 12 reaches 1; at 6 points it
    // is 0.65 and at 3 points 0.4. The 0.15 keeps the stick from fading towards zero near the
    // goal. The distance is above kNear here, so the division below does not meet zero.
    const float tilt = std::min(1.f, 0.15f + distance / kPointsAtFullTiltAFrame);
    const glm::vec2 way = off / distance * tilt;
    input->SetPadStick(false, {way.x, -way.y});  // sticks read y up
    Frames(1);
    // Counts frames in a row in which the cursor barely moved; any real movement starts the count
    // again. Five of them end the attempt early instead of using up all 240 frames on a cursor the
    // pad does not control.
    still = glm::length(input->MouseAt() - last) < 0.01f ? still + 1 : 0;
    last = input->MouseAt();
    if (still >= 5) break;
  }
  // Every way out of the loop passes here, so the stick is not left tilted for later commands. The
  // extra frame can still shift the cursor, so the distance is measured after it and allowed up to
  // 4 points, twice the stopping distance.
  input->SetPadStick(false, {0.f, 0.f});
  Frames(1);
  return glm::length(at - input->MouseAt()) <= kNear * 2;
}

ScenarioRunner::Outcome ScenarioRunner::Execute(const ScenarioCommand& c) {
  switch (c.kind) {
    case Kind::DataFresh:
      if (!host_.freshData) return ReportError("this run has no saved settings to replace");
      host_.freshData();
      return Outcome::Done;
    case Kind::PrefSet:
      return PrefSet(c);
    case Kind::Load:
      return Load(c);
    case Kind::Step:
      return Frames(c.number);
    case Kind::Wait: {
      // Whole frames until the time has passed; the small allowance keeps 0.05 s at 3 frames.
      int frames = static_cast<int>(std::ceil(c.seconds / host_.frameSeconds - 1e-6));
      return Frames(std::max(frames, 0));
    }
    case Kind::Call:
      return Call(c);
    case Kind::Set:
      return Set(c);
    case Kind::Tap:
      return Tap(c);
    case Kind::Key:
    case Kind::Mouse:
    case Kind::Pad:
    case Kind::PadAxis:
      return DriveInput(c);
    case Kind::Point:
      return Point(c);
    case Kind::Expect:
      return Expect(c);
    case Kind::ExpectLog:
      return ExpectLog(c);
    case Kind::LogClear:
      Log::Clear();
      return Outcome::Done;
    case Kind::AppPause:
      // The host's own hook takes the place of notifying the world, so the two are not both
      // called. With neither present the command does nothing and still succeeds.
      if (host_.appPaused)
        host_.appPaused(c.paused);
      else if (host_.world)
        host_.world->NotifyAppPaused(c.paused);
      return Outcome::Done;
    case Kind::Now:
      Device::SetNowInZone(c.now);
      return Outcome::Done;
    case Kind::Print:
      return Print(c);
    case Kind::Fields:
      return Fields(c);
    case Kind::Help:
      out_ << ScenarioConsole::HelpText();
      return Outcome::Done;
    case Kind::ListTypes:
      ScenarioConsole::ListTypes(out_);
      return Outcome::Done;
    case Kind::ListObjects:
      ScenarioConsole::ListObjects(*host_.world, out_);
      return Outcome::Done;
    case Kind::Quit:
      return Outcome::Quit;
  }
  return Outcome::Done;
}

ScenarioRunner::Outcome ScenarioRunner::Expect(const ScenarioCommand& c) {
  const ScenarioOperand& left = c.target;
  const ScenarioOperand& right = c.arguments[0];
  std::string shown = left.text + " " + ScenarioParser::CompareOpText(c.op) + " " + right.text;
  Value a, b;
  std::string error;
  // The right side is read only when the left one was, so the error describes the first operand
  // that failed. Something missing fails the expectation whatever the operator is, `!=` included.
  ResolveStatus sa = Read(left, a, error);
  if (sa == ResolveStatus::Ok) sa = Read(right, b, error);
  if (sa == ResolveStatus::Malformed) return ReportError(error);
  if (sa == ResolveStatus::Missing) {
    ++failed_;
    out_ << where_ << ": expected " << shown << ", got nothing (" << error << ")\n";
    return Outcome::Done;
  }
  // A saved key never written reads as the default of the type it is read with: 0, 0.0 or "".
  auto readAsNeverWritten = [](const ScenarioOperand& operand, Value& v, const Value& other) {
    // The other side supplies the type, so a `pref:` key never written equals 0 when compared with
    // an int. If the other side is none as well, the value stays none.
    if (!v.IsNone() || !operand.ref || !operand.text.starts_with("pref:")) return;
    if (other.Is<int>()) v = 0;
    if (other.Is<float>()) v = 0.f;
    if (other.Is<std::string>()) v = std::string();
  };
  readAsNeverWritten(left, a, b);
  readAsNeverWritten(right, b, a);
  bool holds = false;
  // A false return means the two values could not be compared, which is an error and counts as
  // neither passed nor failed; the answer itself comes back in `holds`.
  if (!ValueCompare::Holds(a, c.op, b, holds, error)) return ReportError(error);
  // Show the value that was read: the left side's, or the right side's when only it is a reference.
  const Value& got = left.ref || !right.ref ? a : b;
  // With references on both sides, "got" shows the left value and the right one goes in
  // parentheses, so the message carries both.
  if (left.ref && right.ref) shown += " (" + b.ToString() + ")";
  if (holds) {
    ++passed_;
    if (verbose_) out_ << where_ << ": ok " << shown << "\n";
  } else {
    ++failed_;
    out_ << where_ << ": expected " << shown << ", got " << got.ToString() << "\n";
  }
  return Outcome::Done;
}

ScenarioRunner::Outcome ScenarioRunner::ExpectLog(const ScenarioCommand& c) {
  std::string shown = std::string("log ") + (c.negate ? "not " : "") + "contains \"" + c.name + "\"";
  // Passes when the text is present and wanted, or absent and `not` was given; the two flags
  // differ in just those cases.
  if (Log::Contains(c.name) != c.negate) {
    ++passed_;
    if (verbose_) out_ << where_ << ": ok " << shown << "\n";
    return Outcome::Done;
  }
  ++failed_;
  std::string got = "no such line";
  if (c.negate)
    for (const std::string& line : Log::Lines())
      if (line.find(c.name) != std::string::npos) got = "the line \"" + line + "\"";
  out_ << where_ << ": expected " << shown << ", got " << got << "\n";
  return Outcome::Done;
}

ScenarioRunner::Outcome ScenarioRunner::Set(const ScenarioCommand& c) {
  RefPlace place;
  Value value;
  std::string error;
  // The place is resolved before the value is read, and one status carries both results: a missing
  // value is therefore also reported as "cannot set" the target.
  ResolveStatus status = resolver_.Resolve(*c.target.ref, place, error);
  if (status == ResolveStatus::Ok) status = Read(c.arguments[0], value, error);
  if (status == ResolveStatus::Malformed) return ReportError(error);
  if (status == ResolveStatus::Missing) return ReportFailure("cannot set " + c.target.text + ": " + error);
  // A place that can be read but not written has no write function, so this has to be tested
  // before the call below.
  if (!place.write) return ReportError(c.target.text + " cannot be set (it is read-only)");
  if (!place.write(value, error)) return ReportError("cannot set " + c.target.text + ": " + error);
  return Outcome::Done;
}

ScenarioRunner::Outcome ScenarioRunner::PrefSet(const ScenarioCommand& c) {
  // The path is put together by hand from the name, which sends the write through the same
  // resolver as any other reference.
  RefPath key;
  key.root = RefPath::Root::Pref;
  key.name = c.name;
  key.text = "pref:" + c.name;
  RefPlace place;
  Value value;
  std::string error;
  ResolveStatus status = resolver_.Resolve(key, place, error);
  if (status == ResolveStatus::Ok) status = Read(c.arguments[0], value, error);
  if (status == ResolveStatus::Malformed) return ReportError(error);
  if (status == ResolveStatus::Missing) return ReportFailure("cannot save " + c.name + ": " + error);
  // Also catches a reference that resolved but holds none, which the status checks above let
  // through.
  if (value.IsNone()) return ReportError("pref set needs an int, a float or a string; got none");
  if (!place.write(value, error)) return ReportError(error);
  return Outcome::Done;
}

ScenarioRunner::Outcome ScenarioRunner::Call(const ScenarioCommand& c) {
  Object* object = nullptr;
  std::string error;
  ResolveStatus status = ReadObject(c.target, object, error);
  std::vector<Value> arguments(c.arguments.size());
  // Stops at the first argument that cannot be read, so `error` still belongs to the status tested
  // below. It does not start at all when the target itself failed.
  for (size_t i = 0; i < arguments.size() && status == ResolveStatus::Ok; ++i)
    status = Read(c.arguments[i], arguments[i], error);
  if (status == ResolveStatus::Malformed) return ReportError(error);
  if (status == ResolveStatus::Missing) return ReportFailure("cannot call " + c.name + ": " + error);

  int count = static_cast<int>(arguments.size());
  Component* target = dynamic_cast<Component*>(object);
  if (!target) {
    // On a game object the first component with an operation of this name and argument count is
    // taken. Argument types play no part in the choice: if they do not fit that component, the
    // call is an error even when a later one would have accepted them.
    for (auto& candidate : static_cast<GameObject*>(object)->components())
      if (candidate->Type().FindOperation(c.name, count)) {
        target = candidate.get();
        break;
      }
    if (!target)
      return ReportError(c.target.text + " has no component with an operation " + c.name + " taking " +
                         std::to_string(count) + " arguments");
  }
  const OperationInfo* op = target->Type().FindOperation(c.name, count);
  if (!op) {
    // Searches again by name alone, so that a wrong argument count can be answered with the
    // signature that does exist.
    const OperationInfo* other = target->Type().FindOperation(c.name);
    return ReportError(
        target->Type().name + " has no operation " + c.name +
        (other ? " taking " + std::to_string(count) + " arguments (it is " + Signature(*other) + ")" : ""));
  }
  for (size_t i = 0; i < arguments.size(); ++i)
    if (!Fits(op->parameters[i], arguments[i]))
      return ReportError(Signature(*op) + ": argument " + std::to_string(i + 1) + " is " +
                         arguments[i].ToString());
  // An error raised inside the operation is the game's: the world logs it and the script goes on.
  Value result;
  // Whether the call succeeded only decides if a result is printed; the outcome is Done either
  // way, and a failed call is not added to the failed count.
  bool ok = host_.world->CallOperation(*target, c.name, arguments, where_, &result);
  if ((interactive_ || verbose_) && ok && !result.IsNone()) out_ << result.ToString() << "\n";
  return Outcome::Done;
}

ScenarioRunner::Outcome ScenarioRunner::Tap(const ScenarioCommand& c) {
  Object* object = nullptr;
  std::string error;
  ResolveStatus status = ReadObject(c.target, object, error);
  if (status == ResolveStatus::Malformed) return ReportError(error);
  const char* verb = c.name == "Press" ? "tap" : c.name == "PressDown" ? "press" : "release";
  if (status == ResolveStatus::Missing)
    return ReportFailure(std::string("cannot ") + verb + " " + c.target.text + ": " + error);
  // The operation is called directly, without going through the screen or stepping a frame. Unlike
  // a click or touch, a tap therefore does not notice that something covers the button.
  Component* button = Pressable(*object, c.name);
  if (!button)
    return ReportError(c.target.text + " has no component that can be pressed (an operation " + c.name +
                       "())");
  // A player cannot press what is hidden, switched off or not interactable.
  const FieldInfo* interactable = button->Type().FindField("interactable");
  // A component without a bool field named `interactable` is judged only by being active and
  // enabled. A blocked press counts as neither passed nor failed, so a script that cares must
  // check the effect with an expectation.
  bool blocked =
      !button->gameObject().activeInHierarchy() || !button->enabled() ||
      (interactable && interactable->type.kind == ValueKind::Bool && !interactable->get(*button).As<bool>());
  if (blocked) {
    if (verbose_)
      out_ << where_ << ": " << verb << " on " << c.target.text
           << " did nothing (inactive or not interactable)\n";
    return Outcome::Done;
  }
  host_.world->CallOperation(*button, c.name, {}, where_);
  return Outcome::Done;
}

ScenarioRunner::Outcome ScenarioRunner::Load(const ScenarioCommand& c) {
  // A negative number means the scene was given by name; 0 is a valid index.
  bool byIndex = c.number >= 0;
  if (byIndex ? !host_.loadSceneIndex : !host_.loadScene) return ReportError("this run cannot load scenes");
  bool loaded = byIndex ? host_.loadSceneIndex(c.number) : host_.loadScene(c.name);
  if (!loaded)
    return ReportError("cannot load the scene " + (byIndex ? "#" + std::to_string(c.number) : c.name) +
                       " (the log says why)");
  return Outcome::Done;
}

ScenarioRunner::Outcome ScenarioRunner::Frames(int count) {
  // Checked even for a count of 0, so a step or wait of no frames is still an error on a host that
  // cannot step.
  if (!host_.stepFrame) return ReportError("this run cannot step frames");
  for (int i = 0; i < count; ++i) host_.stepFrame();
  return Outcome::Done;
}

ScenarioRunner::Outcome ScenarioRunner::Print(const ScenarioCommand& c) {
  Value value;
  std::string error;
  ResolveStatus status = Read(c.target, value, error);
  if (status == ResolveStatus::Malformed) return ReportError(error);
  // Something missing is an answer here, not a failure: it is printed with its reason and the
  // counts stay as they are.
  out_ << (status == ResolveStatus::Missing ? "nothing (" + error + ")" : value.ToString()) << "\n";
  return Outcome::Done;
}

ScenarioRunner::Outcome ScenarioRunner::Fields(const ScenarioCommand& c) {
  Object* object = nullptr;
  std::string error;
  ResolveStatus status = ReadObject(c.target, object, error);
  if (status == ResolveStatus::Malformed) return ReportError(error);
  if (status == ResolveStatus::Missing) {
    out_ << "nothing (" << error << ")\n";
    return Outcome::Done;
  }
  ScenarioConsole::Fields(*object, out_);
  return Outcome::Done;
}

ResolveStatus ScenarioRunner::Read(const ScenarioOperand& operand, Value& value, std::string& error) const {
  if (!operand.ref) {
    value = operand.literal;
    return ResolveStatus::Ok;
  }
  RefPlace place;
  ResolveStatus status = resolver_.Resolve(*operand.ref, place, error);
  // Moved out whatever the status is, so callers must look at the status before using the value.
  value = std::move(place.value);
  return status;
}

ResolveStatus ScenarioRunner::ReadObject(const ScenarioOperand& operand, Object*& object,
                                         std::string& error) const {
  Value value;
  ResolveStatus status = Read(operand, value, error);
  if (status != ResolveStatus::Ok) return status;
  // An empty reference is Missing, so a script goes on after it, while a value of another type,
  // such as a number, is Malformed and ends the script. `object` is not written in either case.
  if (value.IsNone() || value.IsNoneRef()) {
    error = operand.text + " is none";
    return ResolveStatus::Missing;
  }
  if (!value.Is<ObjectRefValue>()) {
    error = operand.text + " is " + value.ToString() + ", not an object or a component";
    return ResolveStatus::Malformed;
  }
  object = Object::Resolve(value.As<ObjectRefValue>().handle);
  return ResolveStatus::Ok;
}

ScenarioRunner::Outcome ScenarioRunner::ReportError(const std::string& message) {
  // failed_ is left alone: an error reaches the exit code through the returned Outcome, not
  // through the counts.
  out_ << where_ << ": error: " << message << "\n";
  return Outcome::Error;
}

ScenarioRunner::Outcome ScenarioRunner::ReportFailure(const std::string& message) {
  ++failed_;
  out_ << where_ << ": " << message << "\n";
  return Outcome::Done;
}

void ScenarioRunner::Summary() {
  // The counts are not reset between runs, so a runner used twice reports totals. std::endl also
  // flushes the stream.
  out_ << passed_ << " passed, " << failed_ << " failed" << std::endl;
}

int ScenarioRunner::ExitCode(bool malformed) const {
  // An error outranks failures: a run with three failed expectations and one error returns
  // kMalformed. A run that checked nothing returns kAllPassed.
  if (malformed) return kMalformed;
  return failed_ > 0 ? kSomeFailed : kAllPassed;
}

}  // namespace tps
