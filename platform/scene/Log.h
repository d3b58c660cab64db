// The engine's log: plain lines to standard error, the recent ones kept for tests.
#pragma once

#include <string>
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
};

}  // namespace platform
