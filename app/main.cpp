#include <cstdio>
#include <cstring>

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "platform/process/StopSignals.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(CommandLineUsage().c_str(), stdout);
      return 0;
    }
  }
  CommandLineOptions options;
  std::string error;
  if (!ParseCommandLine(argc, argv, options, error)) {
    std::fprintf(stderr, "zorvek: %s\n", error.c_str());
    return 2;
  }
  // Caught before the window opens, so SDL leaves them to us.
  platform::StopSignals::Install();
  return GameRunner(std::move(options)).Run();
}
