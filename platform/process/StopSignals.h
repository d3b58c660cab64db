// The signals that ask the process to stop (SIGTERM, SIGINT, SIGHUP), caught so that a run
// ends after its current frame and still finishes as usual: report, screenshot, store.
#pragma once

namespace platform {

class StopSignals {
 public:
  // Catches the stop signals and ignores SIGPIPE, so that writing to a pipe nobody reads
  // fails with EPIPE instead of killing the process unheard. Call before the window opens.
  static void Install();
  // The first stop signal caught, or 0. Later ones are ignored: the run ends within a
  // frame of the first, and a second must not cut short the report of the first.
  static int Received();
};

}  // namespace platform
