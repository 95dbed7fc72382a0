#pragma once
#include <filesystem>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/app/RefResolver.h"
#include "platform/app/ScenarioCommand.h"
#include "platform/app/ScenarioHost.h"

namespace tps {

class Object;

/// Runs scenario scripts and the console against a host. Failed expectations are printed as
/// `FILE:LINE: expected ..., got ...` and counted; a malformed line prints `FILE:LINE: error: ...` and
/// ends a script. Every run ends with the line `N passed, N failed`.
class ScenarioRunner {
 public:
  /// Exit codes of a run.
  static constexpr int kAllPassed = 0, kSomeFailed = 1, kMalformed = 2;

  /// Messages, values and the summary go to `out`.
  ScenarioRunner(ScenarioHost host, std::ostream& out);
  ScenarioRunner(const ScenarioRunner&) = delete;
  ScenarioRunner& operator=(const ScenarioRunner&) = delete;

  /// Also prints the expectations that pass.
  void SetVerbose(bool verbose) { verbose_ = verbose; }
  /// Runs a script file; returns kAllPassed, kSomeFailed, or kMalformed (also for a file that cannot be
  /// read).
  int RunFile(const std::filesystem::path& script);
  /// Runs script text; `name` stands for the file in messages. Every line is parsed before the first runs.
  int RunScript(std::string_view text, std::string_view name);
  /// The console: runs lines from `in` until its end or `quit`; errors are printed and it goes on. A line
  /// that is only a reference prints its value. Returns kMalformed when a line was in error, else as a
  /// script.
  int RunRepl(std::istream& in, bool prompt = false);

  enum class Outcome { Done, Error, Quit };
  /// One console line (the in-game console feeds them one by one); `where` names it in messages.
  Outcome RunLine(std::string_view line, std::string_view where);

  int passed() const { return passed_; }
  int failed() const { return failed_; }

 private:
  Outcome Execute(const ScenarioCommand& command);
  Outcome Expect(const ScenarioCommand& command);
  Outcome ExpectLog(const ScenarioCommand& command);
  Outcome Set(const ScenarioCommand& command);
  Outcome PrefSet(const ScenarioCommand& command);
  Outcome Call(const ScenarioCommand& command);
  Outcome Tap(const ScenarioCommand& command);
  /// key, mouse and pad: the device's state changes as the window would change it.
  Outcome DriveInput(const ScenarioCommand& command);
  /// click, touch and pad click: the device points at the object's middle and presses there.
  Outcome Point(const ScenarioCommand& command);
  /// Steps frames with the pad's left stick steering the cursor to `at`; false when it gets nowhere.
  bool SteerPadCursor(glm::vec2 at);
  Outcome Load(const ScenarioCommand& command);
  Outcome Frames(int count);
  Outcome Print(const ScenarioCommand& command);
  Outcome Fields(const ScenarioCommand& command);

  /// Reads a literal or a reference.
  ResolveStatus Read(const ScenarioOperand& operand, Value& value, std::string& error) const;
  /// The object or component a REF names; Missing and Malformed as for Read.
  ResolveStatus ReadObject(const ScenarioOperand& operand, Object*& object, std::string& error) const;
  Outcome ReportError(const std::string& message);
  /// A failure that is not the script's fault: counted like a failed expectation.
  Outcome ReportFailure(const std::string& message);
  void Summary();
  int ExitCode(bool malformed) const;

  ScenarioHost host_;
  RefResolver resolver_;
  std::ostream& out_;
  glm::vec2 fingerAt_{0.f};  // where `touch REF down` (and `touch move`) put the scripted finger
  bool fingerDown_ = false;
  bool verbose_ = false;
  bool interactive_ = false;
  std::string where_;  // "FILE:LINE" of the running command
  int passed_ = 0;
  int failed_ = 0;
};

}  // namespace tps
