/*
 * Writes lines to standard error unless silenced and keeps the latest 1000 in one shared list,
 * while Excerpt prepares outside text for such a line.
 */
#include "platform/scene/Log.h"

#include <algorithm>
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

std::string Log::Excerpt(std::string_view text, size_t limit) {
  constexpr std::string_view kCut = "...";
  const bool cut = text.size() > limit;
  // The dots count towards the limit: 100 characters at limit 80 give 77 plus the dots. std::min
  // keeps the unsigned subtraction from wrapping when the limit is below 3.
  std::string shown(text.substr(0, cut ? limit - std::min(limit, kCut.size()) : text.size()));
  for (char& c : shown) {
    if (c < 0x20 || c > 0x7e) c = '?';
  }
  return cut ? shown + std::string(kCut) : shown;
}

}  // namespace platform
