#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/app/RefPath.h"
#include "platform/device/Device.h"
#include "platform/reflect/Value.h"

namespace tps {

/// Where a VALUE stands: a literal, or a reference read when the command runs.
struct ScenarioOperand {
  std::string text;  // as written, for messages
  Value literal;
  std::optional<RefPath> ref;
};

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

/// One parsed line of a scenario.
struct ScenarioCommand {
  enum class Kind {
    DataFresh,
    PrefSet,
    Load,
    Step,
    Wait,
    Call,
    Set,
    Tap,
    Key,
    Mouse,
    Pad,
    PadAxis,
    Point,
    Expect,
    ExpectLog,
    LogClear,
    AppPause,
    Now,
    Print,
    Help,
    ListTypes,
    ListObjects,
    Fields,
    Quit
  };
  Kind kind = Kind::Help;
  int line = 0;
  std::string name;     // scene, operation, pref key or log text
  int number = 0;       // frames; the build index of `load #N` (-1: by name)
  double seconds = 0;   // wait
  bool negate = false;  // expect log not contains; key, mouse and pad: up (released)
  CompareOp op = CompareOp::Equal;
  ScenarioOperand target;                  // the REF of call/set/tap/print/fields, the left side of expect
  std::vector<ScenarioOperand> arguments;  // call arguments; the value of set, pref set and expect
  DateTime now;
  bool paused = false;  // app: pause (true) or resume
  /// click / touch / pad click: the device that points at the target; touch: its edge (both, down, up)
  /// or a move of the finger held down (`touch move DX DY`, the offset in `arguments`), or a tap at a
  /// screen point (`touch at X Y`, the point in `arguments`).
  enum class Pointer { Mouse, Finger, Pad } pointer = Pointer::Mouse;
  enum class Edge { Both, Down, Up, Move, At } edge = Edge::Both;
};

}  // namespace tps
