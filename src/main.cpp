/*
 * Parses the command line, then boots and runs the app; a parse error exits with 2, a failed boot
 * with 1.
 */
#include <cstdio>

#include "platform/app/App.h"
#include "platform/app/CommandLine.h"

int main(int argc, char** argv) {
  tps::ParseResult parsed = tps::ParseCommandLine(argc, argv);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "%s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(tps::HelpText().c_str(), stdout);
    return 0;
  }
  tps::App app(std::move(parsed.options));
  if (!app.Boot()) return 1;
  return app.Run();
}
