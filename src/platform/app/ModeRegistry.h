#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/CommandLine.h"

namespace tps {

class App;

/// An option of the command line that a play mode brings (`--bots N`, `--pick A B`). The command
/// line checks its values with `check` and keeps them in Options::modeValues under its name; the mode
/// reads them from there. An option that `selects` its mode runs it when given.
struct ModeOption {
  std::string name;         // with its dashes: "--bots"
  std::string valueNames;   // one word a value ("N", "A B", at most two); empty for a switch
  std::string description;  // one line of --help
  /// The error line for bad values ("tps: --bots needs ..."), or empty; none checks nothing.
  std::function<std::string(const std::vector<std::string_view>& values)> check;
  bool selects = false;
};

/// A way of running the game that the command line picks and the kit or the game supplies (`--arena`,
/// `--autoplay NAME`): it gets the booted app (facilities started, no scene loaded), runs and returns the
/// exit code. The game registers its modes with a static ModeRegistrar, so the app names none of the game's
/// types, and its options with them, so the command line holds none of the game's numbers.
struct PlayMode {
  std::string name;  // "arena", "autoplay arena"
  std::string description;
  std::function<int(App&)> run;
  std::vector<ModeOption> options;
  /// Checks the whole command line once every option is read (options that go together or exclude each
  /// other): the error line, or empty.
  std::function<std::string(const Options&)> check;
};

class ModeRegistry {
 public:
  /// Null when no mode has that name.
  static const PlayMode* Find(const std::string& name);
  /// Every mode, in name order.
  static std::vector<const PlayMode*> All();
};

struct ModeRegistrar {
  explicit ModeRegistrar(PlayMode mode);
};

}  // namespace tps
