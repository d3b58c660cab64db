// The engine's log: plain lines to standard error, the recent ones kept for tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log {
 public:
  static void Line(const std::string& text);
  // The lines written since the last Clear, oldest first.
  static const std::vector<std::string>& Lines();
  static void Clear();
  // Silences standard error (the lines are still kept); used by tests and benchmarks.
  static void SetQuiet(bool quiet);
  // Outside text made fit to quote inside one line: at most `limit` characters, every byte
  // that is not printable ASCII shown as '?', and "..." where it was cut short.
  static std::string Excerpt(std::string_view text, size_t limit = 80);
};

}  // namespace platform
