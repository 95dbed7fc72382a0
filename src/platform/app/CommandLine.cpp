/*
 * Turns the command line into an Options value or an error line, and writes the help text from the
 * same option list. Each row of that list carries its own reader, and AllOptions puts the app's
 * rows first and those of the registered play modes after. A request for help is looked for before
 * anything else. Otherwise Parse matches each argument to a row, gathers its value and lets the
 * row write to the options, stopping at the first error. Rules that span several options wait
 * until all arguments are read. Play modes must be registered before parsing, or their options are
 * unknown.
 */
#include "platform/app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <span>
#include <string_view>
#include <utility>

#include "platform/app/ModeRegistry.h"

namespace tps {
namespace {

// The help text and the error message of --window spell these two limits out, so a change here
// must be made there too.
constexpr int kMinWindowSide = 160;
constexpr int kMaxWindowSide = 16384;

// Reads a whole number made of digits only, within [low, high].
template <typename T>
std::optional<T> WholeNumber(std::string_view text, T low, T high) {
  // from_chars would read a leading minus into a signed type; asking for a digit first refuses
  // "-5" as well as empty text.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text left over after the digits, as in "12x", and a number too large for T both fail here,
  // before the range counts.
  if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

bool EndsWithPng(std::string_view file) {
  // A bare ".png" is refused, since nothing would stand before the ending.
  if (file.size() <= 4) return false;
  std::string ending(file.substr(file.size() - 4));
  // Lowers ASCII letters only, so "SHOT.PNG" passes whatever the locale.
  for (char& c : ending) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ending == ".png";
}

// Applies a value to the options (the values of a two-value option joined by a space); returns an error
// line or empty.
using Apply = std::function<std::string(Options&, std::string_view)>;

// One row of the option list, used for both parsing and help. The texts are views, so what they
// point at must outlive the row. For a switch, `apply` is called with an empty value.
struct OptionInfo {
  std::string_view name;
  std::string_view valueName;  // empty for a switch
  std::string_view description;
  Apply apply;
  int valueCount = 1;  // values an option with a value takes (a play mode's may take two)
};

std::string Got(std::string_view what, std::string_view value) {
  return BadValue(what, value);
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
    {"--frames", "N", "run N frames, then stop",
     [](Options& o, std::string_view v) {
       // Zero is refused because the options use 0 for "no limit": the frame loop then runs until
       // the game quits.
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
       // Splits at the first x only: "1280x720" gives 1280 and 720, while "1280x720x2" leaves
       // "720x2" for the height, which is not a whole number and fails.
       const size_t x = v.find_first_of("xX");
       const auto width = x == std::string_view::npos
                              ? std::nullopt
                              : WholeNumber<int>(v.substr(0, x), kMinWindowSide, kMaxWindowSide);
       const auto height = x == std::string_view::npos
                               ? std::nullopt
                               : WholeNumber<int>(v.substr(x + 1), kMinWindowSide, kMaxWindowSide);
       if (!width || !height)
         return Got("--window needs WIDTHxHEIGHT with each side from 160 to 16384, like 1280x720", v);
       // Written only once both sides are good, so a bad value never leaves a half-changed size.
       o.windowWidth = *width;
       o.windowHeight = *height;
       return std::string();
     }},
    {"--safe-area", "L,T,R,B", "keep the UI out of these insets, in points, as a notched phone would",
     [](Options& o, std::string_view v) {
       int* sides[] = {&o.safeLeft, &o.safeTop, &o.safeRight, &o.safeBottom};
       for (int i = 0; i < 4; ++i) {
         // The first three insets end at a comma and the last takes all that remains. With
         // "90,0,90,20" the rest shrinks to "0,90,20", "90,20" and "20"; a fifth number would
         // leave "4,5" for the last inset, which fails as a number.
         const size_t comma = i < 3 ? v.find(',') : v.size();
         const auto side =
             comma == std::string_view::npos ? std::nullopt : WholeNumber<int>(v.substr(0, comma), 0, 4096);
         if (!side)
           return Got(
               "--safe-area needs four insets from 0 to 4096 points, left,top,right,bottom, like 90,0,90,20",
               v);
         *sides[i] = *side;
         // On the last inset `comma` equals the length, and substr from one past that would throw,
         // hence the test.
         v = comma < v.size() ? v.substr(comma + 1) : std::string_view();
       }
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
    {"--autoplay", "NAME", "let the game play itself in the play mode \"autoplay NAME\" (below)",
     [](Options& o, std::string_view v) {
       // The name is not looked up here; that happens when the app runs and asks the registry for
       // "autoplay NAME".
       o.autoplay = v;
       return std::string();
     }},
};

// Splits at spaces and drops empty pieces, so "A  B" gives two words and empty text none. The
// words are views into `text`.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t at = 0; at < text.size();) {
    // With no further space, find gives npos; capping it at the length makes the last word end
    // there and the loop stop.
    const size_t space = std::min(text.find(' ', at), text.size());
    if (space > at) words.push_back(text.substr(at, space - at));
    at = space + 1;
  }
  return words;
}

// An option a play mode brought, read like the app's own.
OptionInfo FromMode(const PlayMode& mode, const ModeOption& option) {
  // The number of words in the value names decides how many values are read: "A B" means two, "A"
  // one, and no name makes a switch.
  const int valueCount = static_cast<int>(Words(option.valueNames).size());
  // The reader keeps references to the mode and its option, so both must outlive the returned row.
  return {option.name, option.valueNames, option.description,
          [&mode, &option, valueCount](Options& o, std::string_view joined) {
            // The two values of a two-value option come joined by a space; one value is taken whole.
            const std::vector<std::string_view> values = valueCount > 1 ? Words(joined)
                                                         : valueCount == 1
                                                             ? std::vector<std::string_view>{joined}
                                                             : std::vector<std::string_view>{};
            // Checked before anything is stored, so a refused value neither enters modeValues nor
            // selects the mode.
            if (option.check)
              if (std::string error = option.check(values); !error.empty()) return error;
            // Copied into strings because the views may point at a joined text that Parse drops
            // after this argument. Giving the option again replaces its earlier values.
            o.modeValues[option.name] = std::vector<std::string>(values.begin(), values.end());
            // When several selecting options are given, the last one decides the mode.
            if (option.selects) o.mode = mode.name;
            return std::string();
          },
          std::max(valueCount, 1)};
}

// The app's options, then each play mode's in the order of the modes' names.
std::vector<OptionInfo> AllOptions() {
  std::vector<OptionInfo> all(std::begin(kOptions), std::end(kOptions));
  for (const PlayMode* mode : ModeRegistry::All())
    for (const ModeOption& option : mode->options) all.push_back(FromMode(*mode, option));
  return all;
}

// The first match wins, so an app option hides a play mode's option of the same name.
const OptionInfo* Find(const std::vector<OptionInfo>& options, std::string_view name) {
  for (const OptionInfo& option : options)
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

// Looks at the shape only, as in "10:30:00"; it serves to pick a better error message, not to
// validate a time.
bool LooksLikeTime(std::string_view arg) {
  return arg.size() == 8 && arg[2] == ':' && arg[5] == ':';
}

// Applies the arguments from left to right and returns the first error, or empty text. Options
// applied before an error stay set, so the caller must look at the error before using them.
std::string Parse(std::span<const char* const> args, Options& options) {
  const std::vector<OptionInfo> known = AllOptions();
  std::string_view nowValue;  // the value of --now when it was the option just read
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Taking the value and clearing it at once means only the argument right after --now can get
    // the hint below, as in --now 2026-12-23 10:30:00 without quotes.
    const std::string_view previousNow = std::exchange(nowValue, {});
    if (!arg.starts_with("-") || arg == "-") {
      if (!previousNow.empty() && LooksLikeTime(arg))
        return "tps: unexpected argument '" + std::string(arg) +
               "' (give a date and time as one argument: --now \"" + std::string(previousNow) + " " +
               std::string(arg) + "\")";
      return "tps: unexpected argument '" + std::string(arg) + "' (options start with --, see tps --help)";
    }
    // Only the first equals sign splits, so a value may contain more of them. Without one, npos
    // makes the name the whole argument.
    const size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const OptionInfo* option = Find(known, name);
    if (option == nullptr) return "tps: unknown option '" + std::string(name) + "' (see tps --help)";
    std::string_view value;
    std::string values;  // the two values of a two-value option, joined by a space
    if (option->valueCount == 2) {
      if (equals != std::string_view::npos)
        return "tps: " + std::string(name) + " takes its values after spaces (" + std::string(name) + " " +
               std::string(option->valueName) + ")";
      // Both values must exist: with three arguments and the option at index 0, 0 + 2 is still
      // below 3, but from index 1 on it is refused.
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
      // A value after an equals sign is taken as it stands, so --script=--headless does name a
      // file "--headless".
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size() && !LooksLikeOption(args[i + 1])) {
      value = args[++i];
    }
    // Catches both a value that was never given and an empty one, as in --seed=.
    if (!option->valueName.empty() && value.empty())
      return "tps: " + std::string(name) + " needs a value (" + std::string(name) + " " +
             std::string(option->valueName) + ")";
    if (std::string error = option->apply(options, value); !error.empty()) return error;
    if (name == "--now") nowValue = value;
  }
  // These rules come after the loop so that the order of the options on the command line does not
  // matter.
  if (options.repl && !options.script.empty())
    return "tps: --repl and --script cannot be used together (pick one)";
  if (!options.autoplay.empty() && !options.headless)
    return "tps: --autoplay runs on the stepped clock (add --headless)";
  // Every registered mode's check runs, whether or not that mode was selected.
  for (const PlayMode* mode : ModeRegistry::All())
    if (mode->check)
      if (std::string error = mode->check(options); !error.empty()) return error;
  return {};
}

}  // namespace

ParseResult ParseCommandLine(int argc, const char* const* argv) {
  ParseResult result;
  // Skips the program name; an argc of 0 gives an empty span rather than a negative length.
  const std::span<const char* const> args(argv + (argc > 0 ? 1 : 0), argc > 1 ? argc - 1 : 0);
  // Help wins wherever it stands, even beside a wrong option, since nothing has been parsed yet.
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
  for (const OptionInfo& option : AllOptions()) {
    std::string left = "  ";
    left.append(option.name);
    if (!option.valueName.empty()) left.append(" ").append(option.valueName);
    // Descriptions start at column 26, or two spaces after a longer entry: 10 characters are
    // padded to 26, 30 to 32.
    left.resize(std::max<size_t>(left.size() + 2, 26), ' ');
    text += left + std::string(option.description) + "\n";
  }
  // Help has no row in the option list, so its line is written by hand: 12 characters and 14
  // spaces reach the same column 26.
  text += std::string("  -h, --help") + std::string(14, ' ') + "show this help and quit\n";
  text += "\nPlay modes:\n";
  for (const PlayMode* mode : ModeRegistry::All()) {
    std::string left = "  " + mode->name;
    left.resize(std::max<size_t>(left.size() + 2, 26), ' ');
    text += left + mode->description + "\n";
  }
  return text;
}

// Follows the same digits-only rule, so negative text is refused even when `low` is below zero.
std::optional<long long> WholeNumberIn(std::string_view text, long long low, long long high) {
  return WholeNumber<long long>(text, low, high);
}

std::string BadValue(std::string_view what, std::string_view value) {
  return "tps: " + std::string(what) + ", got '" + std::string(value) + "'";
}

// An option that was not given and an index past its values both yield empty text. The view points
// into modeValues and lasts only until that entry changes.
std::string_view Options::ModeValue(const std::string& option, size_t index) const {
  const auto found = modeValues.find(option);
  return found == modeValues.end() || index >= found->second.size() ? std::string_view()
                                                                    : found->second[index];
}

}  // namespace tps
