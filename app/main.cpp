#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "platform/process/StopSignals.h"

namespace {

// A standard stream the caller closed would be taken by the next file opened (the display's
// connection, say), and the report or the log written into it. Read-only /dev/null in its
// place makes those writes fail as they would on the closed stream.
void HoldClosedStandardStreams() {
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    // The lowest free descriptor is `fd` itself, the ones below it being open or held.
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) open("/dev/null", O_RDONLY);
  }
}

}  // namespace

int main(int argc, char** argv) {
  HoldClosedStandardStreams();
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
