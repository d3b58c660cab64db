#include "platform/process/StopSignals.h"

#include <SDL2/SDL_hints.h>

#include <atomic>
#include <csignal>

namespace platform {

namespace {

// Written by the handler, on whichever thread the signal lands: only a lock-free atomic is
// safe there.
std::atomic<int> g_received{0};
static_assert(std::atomic<int>::is_always_lock_free);

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void Record(int signal_number) {
  int none = 0;
  g_received.compare_exchange_strong(none, signal_number);
}

}  // namespace

void StopSignals::Install() {
  // SDL would otherwise turn SIGINT and SIGTERM into a window close, which ends the run as
  // if the player had closed it, with status 0.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = Record;
  // Library calls interrupted mid-frame carry on rather than fail with EINTR.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (int signal_number : kStopSignals) sigaction(signal_number, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

int StopSignals::Received() { return g_received.load(); }

}  // namespace platform
