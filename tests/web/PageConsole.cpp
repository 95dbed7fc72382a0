// The test page's console: the browser test (tests/tools/web_page_check.js) reads and drives the running
// game through scenario console lines, `Module.ccall("tps_page_console", "string", ["string"], [line])`.
// Linked into tps_test_page only; the page players open has no console.
#include <emscripten.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/app/App.h"
#include "platform/app/Facility.h"
#include "platform/app/ScenarioHost.h"
#include "platform/app/ScenarioRunner.h"

namespace tps {
namespace {

struct PageConsole {
  std::ostringstream out;
  std::unique_ptr<ScenarioRunner> runner;
  std::string answer;
};

PageConsole& Console() {
  static PageConsole console;
  return console;
}

const FacilityRegistrar kPageConsole{Facility{"page console", 1000,
                                              [](App& app) {
                                                Console().runner = std::make_unique<ScenarioRunner>(
                                                    ScenarioHost::ForApp(app), Console().out);
                                              },
                                              [](App&) { Console().runner.reset(); }}};

}  // namespace
}  // namespace tps

// One line; its output, then "ok", "error" or "quit". Frames are the browser's: `step` and `wait` are not
// for this console (they would run frames inside one of the page's).
extern "C" EMSCRIPTEN_KEEPALIVE const char* tps_page_console(const char* line) {
  tps::PageConsole& console = tps::Console();
  if (!console.runner) return "error: the game is not running";
  console.out.str("");
  const auto outcome = console.runner->RunLine(line, "page");
  console.answer = console.out.str() + (outcome == tps::ScenarioRunner::Outcome::Done    ? "ok"
                                        : outcome == tps::ScenarioRunner::Outcome::Error ? "error"
                                                                                         : "quit");
  return console.answer.c_str();
}
