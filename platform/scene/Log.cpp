#include "platform/scene/Log.h"

#include <cstdio>

namespace platform {

namespace {

// Only the most recent lines are kept, so a long run cannot grow the log without bound.
constexpr size_t kKeptLines = 1000;

struct LogState {
  std::vector<std::string> lines;
  bool quiet = false;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Line(const std::string& text) {
  LogState& s = State();
  if (!s.quiet) std::fprintf(stderr, "%s\n", text.c_str());
  if (s.lines.size() >= kKeptLines) s.lines.erase(s.lines.begin());
  s.lines.push_back(text);
}

const std::vector<std::string>& Log::Lines() { return State().lines; }
void Log::Clear() { State().lines.clear(); }
void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

}  // namespace platform
