#include "platform/app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <span>
#include <string_view>
#include <utility>

namespace tps {
namespace {

constexpr int kMinWindowSide = 160;
constexpr int kMaxWindowSide = 16384;
constexpr int kEnvironments = 7;
constexpr int kLevels = 42;

// Reads a whole number made of digits only, within [low, high].
template <typename T>
std::optional<T> WholeNumber(std::string_view text, T low, T high) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

bool EndsWithPng(std::string_view file) {
  if (file.size() <= 4) return false;
  std::string ending(file.substr(file.size() - 4));
  for (char& c : ending) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ending == ".png";
}

// Applies a value to the options; returns an error line or empty.
using Apply = std::string (*)(Options&, std::string_view);

struct OptionInfo {
  std::string_view name;
  std::string_view valueName;  // empty for a switch
  std::string_view description;
  Apply apply;
  int valueCount = 1;  // values an option with a value takes: 2 for --mission
};

std::string Got(std::string_view what, std::string_view value) {
  return "tps: " + std::string(what) + ", got '" + std::string(value) + "'";
}

std::string EnvironmentNumber(std::string_view option, std::string_view v, int& env) {
  env = WholeNumber<int>(v, 1, kEnvironments).value_or(0);
  return env ? std::string() : Got(std::string(option) + " needs an environment from 1 to 7", v);
}

std::string LevelNumber(std::string_view option, std::string_view v, int& level) {
  level = WholeNumber<int>(v, 1, kLevels).value_or(0);
  return level ? std::string() : Got(std::string(option) + " needs a level from 1 to 42", v);
}

const OptionInfo kOptions[] = {
    {"--headless", "", "run without a window, on stepped time",
     [](Options& o, std::string_view) {
       o.headless = true;
       return std::string();
     }},
    {"--script", "FILE", "run the commands in FILE",
     [](Options& o, std::string_view v) {
       o.script = v;
       return std::string();
     }},
    {"--repl", "", "read commands from standard input",
     [](Options& o, std::string_view) {
       o.repl = true;
       return std::string();
     }},
    {"--seed", "N", "seed the random source with N (0 to 4294967295)",
     [](Options& o, std::string_view v) {
       o.seed = WholeNumber<uint32_t>(v, 0, std::numeric_limits<uint32_t>::max());
       return o.seed ? std::string() : Got("--seed needs a whole number from 0 to 4294967295", v);
     }},
    {"--data-dir", "DIR", "keep settings and saves in DIR",
     [](Options& o, std::string_view v) {
       o.dataDir = v;
       return std::string();
     }},
    {"--now", "DATE-TIME", "fix the clock, e.g. 2026-12-23T10:30:00 or 2026-12-23",
     [](Options& o, std::string_view v) {
       o.now = Device::ParseDateTime(v);
       return o.now ? std::string()
                    : Got("--now needs a date and time like 2026-12-23T10:30:00, \"2026-12-23 10:30:00\" or "
                          "2026-12-23",
                          v);
     }},
    {"--assets", "DIR", "load assets from DIR instead of the built-in ones",
     [](Options& o, std::string_view v) {
       o.assetsDir = v;
       return std::string();
     }},
    {"--demo", "", "play the headless demo",
     [](Options& o, std::string_view) {
       o.demo = true;
       return std::string();
     }},
    {"--bench", "NAME", "run the benchmark NAME",
     [](Options& o, std::string_view v) {
       o.bench = v;
       return std::string();
     }},
    {"--arena", "", "play the test arena against bots (headless: it plays itself)",
     [](Options& o, std::string_view) {
       o.mode = "arena";
       return std::string();
     }},
    {"--bots", "N", "bots against the player in the arena, 1 to 40 (default 4)",
     [](Options& o, std::string_view v) {
       const auto bots = WholeNumber<int>(v, 1, 40);
       o.bots = bots.value_or(o.bots);
       return bots ? std::string() : Got("--bots needs a whole number from 1 to 40", v);
     }},
    {"--difficulty", "NAME", "the arena bots' skill: easy, normal (default) or hard",
     [](Options& o, std::string_view v) {
       const std::string_view names[] = {"easy", "normal", "hard"};
       for (int i = 0; i < 3; ++i)
         if (v == names[i]) {
           o.difficulty = i;
           return std::string();
         }
       return Got("--difficulty needs easy, normal or hard", v);
     }},
    {"--frames", "N", "run N frames, then stop",
     [](Options& o, std::string_view v) {
       const auto frames = WholeNumber<int>(v, 1, std::numeric_limits<int>::max());
       o.frames = frames.value_or(0);
       return frames ? std::string() : Got("--frames needs a whole number from 1 to 2147483647", v);
     }},
    {"--screenshot", "FILE.png", "save a screenshot to FILE.png",
     [](Options& o, std::string_view v) {
       o.screenshot = v;
       return EndsWithPng(v) ? std::string() : Got("--screenshot needs a file name ending in .png", v);
     }},
    {"--window", "WxH", "window size in pixels, each side 160 to 16384 (default 1280x720)",
     [](Options& o, std::string_view v) {
       const size_t x = v.find_first_of("xX");
       const auto width = x == std::string_view::npos
                              ? std::nullopt
                              : WholeNumber<int>(v.substr(0, x), kMinWindowSide, kMaxWindowSide);
       const auto height = x == std::string_view::npos
                               ? std::nullopt
                               : WholeNumber<int>(v.substr(x + 1), kMinWindowSide, kMaxWindowSide);
       if (!width || !height)
         return Got("--window needs WIDTHxHEIGHT with each side from 160 to 16384, like 1280x720", v);
       o.windowWidth = *width;
       o.windowHeight = *height;
       return std::string();
     }},
    {"--fullscreen", "", "start in full screen",
     [](Options& o, std::string_view) {
       o.fullscreen = true;
       return std::string();
     }},
    {"--touch", "", "show the on-screen touch controls on a desktop",
     [](Options& o, std::string_view) {
       o.touch = true;
       return std::string();
     }},
    {"--scene", "NAME", "start in the scene NAME",
     [](Options& o, std::string_view v) {
       o.scene = v;
       return std::string();
     }},
    {"--mission", "ENV LEVEL", "open solo level LEVEL (1 to 42) of environment ENV (1 to 7)",
     [](Options& o, std::string_view v) {
       o.mission = true;
       const size_t space = v.find(' ');
       if (std::string error = EnvironmentNumber("--mission", v.substr(0, space), o.env); !error.empty())
         return error;
       return LevelNumber("--mission", v.substr(space + 1), o.level);
     },
     2},
    {"--autoplay", "NAME", "let the AI player play: solo (the mission of --env and --level) or arena",
     [](Options& o, std::string_view v) {
       o.autoplay = v;
       return std::string();
     }},
    {"--env", "ENV", "the environment (1 to 7) --autoplay plays",
     [](Options& o, std::string_view v) { return EnvironmentNumber("--env", v, o.env); }},
    {"--level", "LEVEL", "the level (1 to 42) --autoplay plays",
     [](Options& o, std::string_view v) { return LevelNumber("--level", v, o.level); }},
};

const OptionInfo* Find(std::string_view name) {
  for (const OptionInfo& option : kOptions)
    if (option.name == name) return &option;
  return nullptr;
}

bool IsHelp(std::string_view arg) {
  return arg == "--help" || arg == "-h";
}

// A following argument that is itself an option is not taken as a value: `--script --headless` is a
// forgotten file name far more often than a file called "--headless".
bool LooksLikeOption(std::string_view arg) {
  return arg.starts_with("--") || IsHelp(arg);
}

bool LooksLikeTime(std::string_view arg) {
  return arg.size() == 8 && arg[2] == ':' && arg[5] == ':';
}

std::string Parse(std::span<const char* const> args, Options& options) {
  std::string_view nowValue;  // the value of --now when it was the option just read
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const std::string_view previousNow = std::exchange(nowValue, {});
    if (!arg.starts_with("-") || arg == "-") {
      if (!previousNow.empty() && LooksLikeTime(arg))
        return "tps: unexpected argument '" + std::string(arg) +
               "' (give a date and time as one argument: --now \"" + std::string(previousNow) + " " +
               std::string(arg) + "\")";
      return "tps: unexpected argument '" + std::string(arg) + "' (options start with --, see tps --help)";
    }
    const size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const OptionInfo* option = Find(name);
    if (option == nullptr) return "tps: unknown option '" + std::string(name) + "' (see tps --help)";
    std::string_view value;
    std::string values;  // the two values of --mission, joined by a space
    if (option->valueCount == 2) {
      if (equals != std::string_view::npos)
        return "tps: " + std::string(name) + " takes its values after spaces (" + std::string(name) + " " +
               std::string(option->valueName) + ")";
      if (i + 2 >= args.size() || LooksLikeOption(args[i + 1]) || LooksLikeOption(args[i + 2]))
        return "tps: " + std::string(name) + " needs two values (" + std::string(name) + " " +
               std::string(option->valueName) + ")";
      values = std::string(args[i + 1]) + " " + args[i + 2];
      value = values;
      i += 2;
    } else if (option->valueName.empty()) {
      if (equals != std::string_view::npos)
        return "tps: " + std::string(name) + " takes no value, got '" + std::string(arg) + "'";
    } else if (equals != std::string_view::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size() && !LooksLikeOption(args[i + 1])) {
      value = args[++i];
    }
    if (!option->valueName.empty() && value.empty())
      return "tps: " + std::string(name) + " needs a value (" + std::string(name) + " " +
             std::string(option->valueName) + ")";
    if (std::string error = option->apply(options, value); !error.empty()) return error;
    if (name == "--now") nowValue = value;
  }
  if (options.repl && !options.script.empty())
    return "tps: --repl and --script cannot be used together (pick one)";
  if (options.mission && !options.autoplay.empty())
    return "tps: --mission and --autoplay cannot be used together (pick one)";
  if (!options.mission && (options.autoplay.empty() || options.autoplay == "arena") &&
      (options.env || options.level))
    return "tps: --env and --level go with --autoplay (--autoplay solo --env ENV --level LEVEL)";
  if (!options.autoplay.empty() && !options.headless)
    return "tps: --autoplay runs on the stepped clock (add --headless)";
  if (options.autoplay == "solo" && (!options.env || !options.level))
    return "tps: --autoplay needs --env ENV and --level LEVEL (--autoplay solo --env 1 --level 1)";
  return {};
}

}  // namespace

ParseResult ParseCommandLine(int argc, const char* const* argv) {
  ParseResult result;
  const std::span<const char* const> args(argv + (argc > 0 ? 1 : 0), argc > 1 ? argc - 1 : 0);
  for (const char* arg : args)
    if (IsHelp(arg)) {
      result.options.help = true;
      return result;
    }
  result.error = Parse(args, result.options);
  return result;
}

std::string HelpText() {
  std::string text =
      "Usage: tps [options]\n"
      "Values go after a space or an equals sign: --seed 7 or --seed=7.\n\n"
      "Options:\n";
  for (const OptionInfo& option : kOptions) {
    std::string left = "  ";
    left.append(option.name);
    if (!option.valueName.empty()) left.append(" ").append(option.valueName);
    left.resize(std::max<size_t>(left.size() + 2, 26), ' ');
    text += left + std::string(option.description) + "\n";
  }
  text += std::string("  -h, --help") + std::string(14, ' ') + "show this help and quit\n";
  return text;
}

}  // namespace tps
