#pragma once
#include <cstdint>
#include <optional>
#include <string>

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
  std::string mode;  // a play mode (ModeRegistry): "arena"
  int bots = 4;
  int difficulty = 1;  // 0 easy, 1 normal, 2 hard
  int frames = 0;      // 0: run until quit
  std::string screenshot;
  int windowWidth = 1280, windowHeight = 720;
  bool fullscreen = false;
  bool touch = false;  // on-screen touch controls without a touch screen
  std::string scene;
  bool mission = false;    // --mission ENV LEVEL
  std::string autoplay;    // --autoplay NAME
  int env = 0, level = 0;  // 1-based; 0 when not given
  bool help = false;
  bool operator==(const Options&) const = default;
};

struct ParseResult {
  Options options;
  std::string error;  // one line for standard error, empty when the command line is fine
};

/// Reads the `tps` command line (argv[0] is the program). On an error the caller prints `error` and exits
/// with code 2. `--help` or `-h` anywhere wins over every other argument and error.
ParseResult ParseCommandLine(int argc, const char* const* argv);

/// The `tps --help` text: usage and one line for each option.
std::string HelpText();

}  // namespace tps
