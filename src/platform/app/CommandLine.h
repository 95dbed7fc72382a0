#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Device.h"

namespace tps {

/// What the `tps` command line asks for. Empty strings and unset optionals mean "not given".
struct Options {
  bool headless = false;
  std::string script;
  bool repl = false;
  std::optional<uint32_t> seed;
  std::string dataDir;
  std::optional<DateTime> now;
  std::string assetsDir;  // empty: the built-in assets
  bool demo = false;
  std::string bench;
  std::string mode;  // the play mode (ModeRegistry) an option chose: "arena"
  int frames = 0;    // 0: run until quit
  std::string screenshot;
  int windowWidth = 1280, windowHeight = 720;
  /// --safe-area L,T,R,B: the insets a notched phone would report, in points (all 0 unless told).
  int safeLeft = 0, safeTop = 0, safeRight = 0, safeBottom = 0;
  bool fullscreen = false;
  bool touch = false;  // on-screen touch controls without a touch screen
  std::string scene;
  std::string autoplay;  // --autoplay NAME: the play mode "autoplay NAME"
  /// The values of the options the play modes brought (ModeOption), by option name: "--bots" -> {"40"}.
  std::map<std::string, std::vector<std::string>> modeValues;
  bool help = false;

  bool Given(const std::string& option) const { return modeValues.count(option) != 0; }
  /// The `index`th value of a play mode's option; empty when it was not given.
  std::string_view ModeValue(const std::string& option, size_t index = 0) const;
  bool operator==(const Options&) const = default;
};

struct ParseResult {
  Options options;
  std::string error;  // one line for standard error, empty when the command line is fine
};

/// Reads the `tps` command line (argv[0] is the program). On an error the caller prints `error` and exits
/// with code 2. `--help` or `-h` anywhere wins over every other argument and error.
ParseResult ParseCommandLine(int argc, const char* const* argv);

/// The `tps --help` text: usage and one line for each option, the play modes' too.
std::string HelpText();

/// A whole number made of digits only, within [low, high]; for the play modes' value checks.
std::optional<long long> WholeNumberIn(std::string_view text, long long low, long long high);
/// The one line a bad value gets: "tps: WHAT, got 'VALUE'".
std::string BadValue(std::string_view what, std::string_view value);

}  // namespace tps
