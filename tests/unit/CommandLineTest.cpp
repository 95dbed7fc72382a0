/*
 * Checks the command line parser against two tables: lines that must be accepted, each with the
 * changes it makes to the default options, and lines that must be refused, each with its exact
 * message. Parse puts the program's name in front and hands the words over as main would. The
 * accepted lines serve twice, as the help test takes the option names from them and looks each up
 * in the help text. An option added to that table must therefore be described in the help as well.
 */
#include "platform/app/CommandLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tps {
namespace {

// Takes its own copy of the words, so the inserted name does not alter the shared table. There is
// no null pointer after the last word, as a real argv has, so the parser must stop by the count.
ParseResult Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "tps");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

struct GoodLine {
  std::vector<const char*> args;
  // Applied to fresh default options to build the expected result. What it does not touch is still
  // compared, so an option that changes some other field is caught.
  std::function<void(Options&)> expect;  // changes from the defaults
};

// Built on the first call and kept, so both tests that use it see the same lines.
const std::vector<GoodLine>& GoodLines() {
  static const std::vector<GoodLine> lines = {
      {{}, [](Options&) {}},
      {{"--headless", "--script", "a b.scn"},
       [](Options& o) {
         // The shell has already split the line, so a space inside one word belongs to the value
         // and must survive.
         o.headless = true;
         o.script = "a b.scn";
       }},
      {{"--repl"}, [](Options& o) { o.repl = true; }},
      {{"--seed", "0"}, [](Options& o) { o.seed = 0u; }},
      {{"--seed=4294967295"}, [](Options& o) { o.seed = 4294967295u; }},
      {{"--data-dir", "/tmp/d", "--assets=/x/assets"},
       [](Options& o) {
         // The two ways to give a value, after a space and after an equals sign, may be mixed on
         // one line.
         o.dataDir = "/tmp/d";
         o.assetsDir = "/x/assets";
       }},
      {{"--now", "2026-12-23 10:30:00"}, [](Options& o) { o.now = DateTime{2026, 12, 23, 10, 30, 0, 3}; }},
      {{"--now=2026-12-23"}, [](Options& o) { o.now = DateTime{2026, 12, 23, 0, 0, 0, 3}; }},
      {{"--demo", "--frames", "600", "--screenshot", "out/Shot.PNG"},
       [](Options& o) {
         o.demo = true;
         o.frames = 600;
         // The ending is matched without regard to case, and the name is kept as typed.
         o.screenshot = "out/Shot.PNG";
       }},
      {{"--bench=spawn", "--frames=1"},
       [](Options& o) {
         o.bench = "spawn";
         o.frames = 1;
       }},
      {{"--window", "160x16384", "--fullscreen", "--scene", "Harbour"},
       [](Options& o) {
         // The smallest and largest sides allowed. 159 and 16385 are refused in the other table.
         o.windowWidth = 160;
         o.windowHeight = 16384;
         o.fullscreen = true;
         o.scene = "Harbour";
       }},
      {{"--headless", "--autoplay", "arena", "--bots", "40", "--difficulty=hard"},
       [](Options& o) {
         o.headless = true;
         o.autoplay = "arena";
         // Mode options are stored as text under their own name, even those checked as numbers. 40
         // is the most bots allowed, and 41 is refused below.
         o.modeValues["--bots"] = {"40"};
         o.modeValues["--difficulty"] = {"hard"};
       }},
      {{"--touch", "--headless"},
       [](Options& o) {
         o.touch = true;
         o.headless = true;
       }},
      {{"--seed", "1", "--seed", "2"}, [](Options& o) { o.seed = 2u; }},  // the last one counts
      {{"--scene=a=b"}, [](Options& o) { o.scene = "a=b"; }},
      {{"--mission", "7", "42"},
       [](Options& o) {
         o.mode = "mission";
         // The one option here with two values, kept in the order typed. 7 and 42 are the highest
         // environment and level accepted.
         o.modeValues["--mission"] = {"7", "42"};
       }},
      {{"--headless", "--autoplay", "solo", "--env", "1", "--level=1", "--seed", "3"},
       [](Options& o) {
         o.headless = true;
         o.autoplay = "solo";
         o.modeValues["--env"] = {"1"};
         o.modeValues["--level"] = {"1"};
         // A general option after the mode's own ones still goes to its own field and not into
         // modeValues.
         o.seed = 3u;
       }},
      {{"--help"}, [](Options& o) { o.help = true; }},
      {{"--bogus", "-h", "stray"}, [](Options& o) { o.help = true; }},  // help wins over errors
  };
  return lines;
}

TEST(CommandLineTest, ReadsGoodLines) {
  for (const GoodLine& line : GoodLines()) {
    Options expected;
    line.expect(expected);
    const ParseResult result = Parse(line.args);
    // Only for the failure message, to show which line of the table went wrong.
    std::string joined;
    for (const char* arg : line.args) joined += std::string(arg) + " ";
    EXPECT_EQ(result.error, "") << joined;
    // Compares the whole set of options, so a stray side effect fails as well as a wrong value.
    EXPECT_TRUE(result.options == expected) << joined;
  }
}

struct BadLine {
  std::vector<const char*> args;
  // The full text, compared letter by letter, so a change of wording in the parser has to be made
  // here too.
  const char* error;
};

TEST(CommandLineTest, RejectsBadLinesWithOneClearLine) {
  // Many entries sit one step outside a limit: 4294967296 is one more than 32 bits hold, 41 bots
  // is one over, and 0 frames is one under. Where a line has several mistakes, the message is
  // about the first, as with --bogus before the bad seed.
  const BadLine lines[] = {
      {{"--foo"}, "tps: unknown option '--foo' (see tps --help)"},
      {{"--foo=1"}, "tps: unknown option '--foo' (see tps --help)"},
      {{"-x"}, "tps: unknown option '-x' (see tps --help)"},
      {{"level1"}, "tps: unexpected argument 'level1' (options start with --, see tps --help)"},
      {{"--script"}, "tps: --script needs a value (--script FILE)"},
      {{"--script="}, "tps: --script needs a value (--script FILE)"},
      {{"--script", "--headless"}, "tps: --script needs a value (--script FILE)"},
      {{"--headless=yes"}, "tps: --headless takes no value, got '--headless=yes'"},
      {{"--seed", "abc"}, "tps: --seed needs a whole number from 0 to 4294967295, got 'abc'"},
      {{"--seed", "-1"}, "tps: --seed needs a whole number from 0 to 4294967295, got '-1'"},
      {{"--seed=4294967296"}, "tps: --seed needs a whole number from 0 to 4294967295, got '4294967296'"},
      {{"--seed", "+5"}, "tps: --seed needs a whole number from 0 to 4294967295, got '+5'"},
      {{"--seed", "5x"}, "tps: --seed needs a whole number from 0 to 4294967295, got '5x'"},
      {{"--frames", "0"}, "tps: --frames needs a whole number from 1 to 2147483647, got '0'"},
      {{"--bots", "41"}, "tps: --bots needs a whole number from 1 to 40, got '41'"},
      {{"--difficulty", "Hard"}, "tps: --difficulty needs easy, normal or hard, got 'Hard'"},
      {{"--frames=99999999999"},
       "tps: --frames needs a whole number from 1 to 2147483647, got '99999999999'"},
      {{"--now", "2026-02-30"},
       "tps: --now needs a date and time like 2026-12-23T10:30:00, \"2026-12-23 10:30:00\" or 2026-12-23, "
       "got "
       "'2026-02-30'"},
      {{"--now", "2026-12-23", "10:30:00"},
       "tps: unexpected argument '10:30:00' (give a date and time as one argument: --now \"2026-12-23 "
       "10:30:00\")"},
      {{"--window", "159x720"},
       "tps: --window needs WIDTHxHEIGHT with each side from 160 to 16384, like 1280x720, got '159x720'"},
      {{"--window=1280x16385"},
       "tps: --window needs WIDTHxHEIGHT with each side from 160 to 16384, like 1280x720, got '1280x16385'"},
      {{"--window", "1280"},
       "tps: --window needs WIDTHxHEIGHT with each side from 160 to 16384, like 1280x720, got '1280'"},
      {{"--window", "1280x720x2"},
       "tps: --window needs WIDTHxHEIGHT with each side from 160 to 16384, like 1280x720, got '1280x720x2'"},
      {{"--screenshot", "shot.jpg"}, "tps: --screenshot needs a file name ending in .png, got 'shot.jpg'"},
      {{"--screenshot", ".png"}, "tps: --screenshot needs a file name ending in .png, got '.png'"},
      {{"--repl", "--script", "a.scn"}, "tps: --repl and --script cannot be used together (pick one)"},
      {{"--mission", "0", "1"}, "tps: --mission needs an environment from 1 to 7, got '0'"},
      {{"--mission", "8", "1"}, "tps: --mission needs an environment from 1 to 7, got '8'"},
      {{"--mission", "1", "43"}, "tps: --mission needs a level from 1 to 42, got '43'"},
      {{"--mission", "1", "x"}, "tps: --mission needs a level from 1 to 42, got 'x'"},
      {{"--mission", "1"}, "tps: --mission needs two values (--mission ENV LEVEL)"},
      {{"--mission", "1", "--headless"}, "tps: --mission needs two values (--mission ENV LEVEL)"},
      {{"--mission=1", "1"}, "tps: --mission takes its values after spaces (--mission ENV LEVEL)"},
      {{"--headless", "--autoplay", "solo", "--env", "8", "--level", "1"},
       "tps: --env needs an environment from 1 to 7, got '8'"},
      {{"--headless", "--autoplay", "solo", "--env", "1", "--level", "0"},
       "tps: --level needs a level from 1 to 42, got '0'"},
      {{"--headless", "--autoplay", "solo", "--env", "1"},
       "tps: --autoplay needs --env ENV and --level LEVEL (--autoplay solo --env 1 --level 1)"},
      {{"--autoplay", "solo", "--env", "1", "--level", "1"},
       "tps: --autoplay runs on the stepped clock (add --headless)"},
      {{"--env", "1", "--level", "1"},
       "tps: --env and --level go with --autoplay (--autoplay solo --env ENV --level LEVEL)"},
      {{"--headless", "--mission", "1", "1", "--autoplay", "solo"},
       "tps: --mission and --autoplay cannot be used together (pick one)"},
      {{"--headless", "--bogus", "--seed", "x"},
       "tps: unknown option '--bogus' (see tps --help)"},  // first one
  };
  for (const BadLine& line : lines) {
    // Only the message is looked at, so nothing is promised here about the options that come with
    // an error.
    const std::string error = Parse(line.args).error;
    EXPECT_EQ(error, line.error);
    // Also guards the table itself: a message with a line break would fail even if the parser and
    // the entry agreed.
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

TEST(CommandLineTest, HelpDescribesEveryAcceptedOption) {
  const std::string help = HelpText();
  for (const GoodLine& line : GoodLines()) {
    // Lines that ask for help are skipped, since one of them holds a made-up option that the help
    // text rightly lacks.
    if (Parse(line.args).options.help) continue;
    for (std::string_view arg : line.args)
      if (arg.starts_with("--")) {
        // Cuts off a value given with an equals sign, so "--seed=4294967295" is looked up as
        // "--seed". Without one, find returns npos and substr keeps the whole word.
        const std::string name(arg.substr(0, arg.find('=')));
        // The two spaces in front and the one behind match an indented entry of the list. A
        // mention in the middle of a sentence does not count, nor does a longer option that begins
        // with the same letters.
        EXPECT_NE(help.find("  " + name + " "), std::string::npos) << name;
      }
  }
  // Checked on its own because the loop skips the lines that use it.
  EXPECT_NE(help.find("-h, --help"), std::string::npos);
}

}  // namespace
}  // namespace tps
