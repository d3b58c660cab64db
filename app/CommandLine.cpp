/*
 * Turns argv into a CommandLineOptions through two tables: flags that set a bool, and options that
 * take the next word as their value. ParseCommandLine looks a word up among the flags first, then
 * among the value options, whose setter checks the text and stores it. The first word that fails
 * ends the parse with a one-line error. That error quotes the same limits the setters test, so a
 * changed limit shows up in both.
 */
#include "app/CommandLine.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string_view>

#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"

namespace {

// Held as unsigned so that the parsed count is compared with it before the cast to long long,
// which therefore cannot overflow.
constexpr unsigned long long kMaxFrames = std::numeric_limits<long long>::max();  // what `frames` holds
// A run of game time this long is far past any use; with the shortest frame it still counts at
// most 1e12 frames, and its double clock still moves on by every frame, so a limit always ends it.
constexpr double kMaxSeconds = 1e6;
constexpr double kMinDt = 1e-6;
// A longer frame would be cut to the engine's longest step, so it could not mean what it says.
const double kMaxDt = platform::TimeState{}.max_delta_time;
constexpr int kMinScreenSide = 16;
constexpr int kMaxScreenSide = 16384;

// The whole text as a number, nothing skipped and nothing saturated: from_chars takes no blanks
// and no '+', unsigned types take no '-', and a value out of the type's range fails.
template <typename T>
bool ToNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that does not fit, so "12x" leaves 12 in out yet fails
  // because stop is not end. Callers with something to protect therefore read into a local first.
  auto [stop, failure] = std::from_chars(text.data(), end, out);
  return !text.empty() && failure == std::errc() && stop == end;
}

// Plain decimal seconds: a leading digit or point rules out signs, "inf" and "nan".
bool ToSeconds(std::string_view text, double low, double high, double& out) {
  // The cast matters because isdigit is undefined for a negative char, which a byte above 127 can
  // be. An exponent after the first digit is still read: "1e3" is 1000.
  const bool plain = !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.');
  return plain && ToNumber(text, out) && out >= low && out <= high;
}

bool ToScreenSide(std::string_view text, int& out) {
  return ToNumber(text, out) && out >= kMinScreenSide && out <= kMaxScreenSide;
}

bool ToScreen(std::string_view text, int& width, int& height) {
  // Splits at the first x; a second one lands in the height and fails there, so "800x600x2" is
  // refused.
  const size_t x = text.find('x');
  int w = 0, h = 0;
  if (x == std::string_view::npos || !ToScreenSide(text.substr(0, x), w) || !ToScreenSide(text.substr(x + 1), h)) {
    return false;
  }
  // Written once both sides have passed, so a bad height does not leave a new width behind.
  width = w;
  height = h;
  return true;
}

// Six decimals, trailing zeros dropped: 1000000, 0.000001, 0.333333.
std::string Number(double value) {
  std::string text = std::to_string(value);
  // The decimal point stops the trimming: "1000000.000000" becomes "1000000." and keeps its whole
  // zeros, then the bare point goes too.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

using Setter = std::function<bool(const std::string&, CommandLineOptions&)>;

// One row of the table: set returns false to refuse a value, and the parser then builds the error
// from metavar and expected.
struct ValueOption {
  const char* metavar;
  std::string expected;  // what the value may be, for the error line
  Setter set;
};

bool NotEmpty(const std::string& v, std::string& field) {
  // Stored even when empty; the false result then makes the whole parse fail.
  field = v;
  return !v.empty();
}

const std::map<std::string, ValueOption>& ValueOptions() {
  using O = CommandLineOptions;
  // Built on the first call and kept for the rest of the run, so the iterators the parser holds
  // stay valid.
  static const std::map<std::string, ValueOption> options = {
      {"--scene", {"NAME", "a scene name", [](const std::string& v, O& o) { return NotEmpty(v, o.scene); }}},
      {"--set", {"FIELD=VALUE", "FIELD not empty", [](const std::string& v, O& o) {
                   size_t eq = v.find('=');
                   // Splits at the first equals sign, so A=B=C sets A to "B=C" and A= gives an
                   // empty value, while =B has no field and is refused. Whether the field exists
                   // is not checked here.
                   if (eq == std::string::npos || eq == 0) return false;
                   o.sets.emplace_back(v.substr(0, eq), v.substr(eq + 1));
                   return true;
                 }}},
      {"--frames", {"N", "a whole number of frames from 0 to " + std::to_string(kMaxFrames),
                    [](const std::string& v, O& o) {
                      unsigned long long n = 0;
                      if (!ToNumber(v, n) || n > kMaxFrames) return false;
                      o.frames = static_cast<long long>(n);
                      return true;
                    }}},
      {"--seconds", {"S", "seconds of game time from 0 to " + Number(kMaxSeconds),
                     [](const std::string& v, O& o) {
                       double s = 0;
                       if (!ToSeconds(v, 0, kMaxSeconds, s)) return false;
                       o.seconds = s;
                       return true;
                     }}},
      {"--dt", {"S", "seconds from " + Number(kMinDt) + " to " + Number(kMaxDt) + ", the engine's longest frame",
                [](const std::string& v, O& o) {
                  double s = 0;
                  if (!ToSeconds(v, kMinDt, kMaxDt, s)) return false;
                  o.dt = s;
                  // Recorded apart from the value, since asking for the default 1/60 must still
                  // fix the frame length in a window.
                  o.dt_given = true;
                  return true;
                }}},
      {"--touches", {"FILE", "a file name", [](const std::string& v, O& o) { return NotEmpty(v, o.touches); }}},
      {"--data-dir", {"DIR", "a directory", [](const std::string& v, O& o) { return NotEmpty(v, o.data_dir); }}},
      {"--seed", {"N", "a whole number from 0 to " + std::to_string(std::numeric_limits<unsigned long long>::max()),
                  [](const std::string& v, O& o) {
                    unsigned long long n = 0;
                    if (!ToNumber(v, n)) return false;
                    o.seed = n;
                    return true;
                  }}},
      {"--screen", {"WxH", "each side from " + std::to_string(kMinScreenSide) + " to " + std::to_string(kMaxScreenSide),
                    [](const std::string& v, O& o) { return ToScreen(v, o.screen_width, o.screen_height); }}},
      {"--screenshot", {"FILE", "a file name", [](const std::string& v, O& o) { return NotEmpty(v, o.screenshot); }}},
      {"--ads", {"MODE", "ready, slow, fail or none", [](const std::string& v, O& o) {
                   const auto mode = platform::ads::AdNetwork::ModeNamed(v);
                   // An unknown name yields no mode, so the setting is left alone and the value is
                   // refused.
                   if (mode) o.ads = *mode;
                   return mode.has_value();
                 }}},
  };
  return options;
}

// Maps each flag to the member it switches on, so a new flag needs a bool in CommandLineOptions
// and a row here.
const std::map<std::string, bool CommandLineOptions::*>& Flags() {
  static const std::map<std::string, bool CommandLineOptions::*> flags = {
      {"--headless", &CommandLineOptions::headless},
      {"--autopilot", &CommandLineOptions::autopilot},
      {"--report", &CommandLineOptions::report},
  };
  return flags;
}

}  // namespace

// Starts after the program name. A repeated option overwrites its earlier value, except --set,
// which adds a pair each time. On failure the options read so far stay written, so the caller must
// not run with them.
bool ParseCommandLine(int argc, const char* const* argv, CommandLineOptions& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (auto flag = Flags().find(arg); flag != Flags().end()) {
      options.*(flag->second) = true;
      continue;
    }
    auto option = ValueOptions().find(arg);
    if (option == ValueOptions().end()) {
      error = "unknown option \"" + platform::Log::Excerpt(arg) + "\" (try --help)";
      return false;
    }
    if (i + 1 >= argc) {
      error = arg + " needs a value: " + arg + " " + option->second.metavar;
      return false;
    }
    // The next word is taken as the value whatever it looks like: "--scene --report" asks for a
    // scene called --report. Advancing i keeps it from being read again as an option.
    std::string value = argv[++i];
    if (!option->second.set(value, options)) {
      error = "bad value \"" + platform::Log::Excerpt(value) + "\" for " + arg + " (expected " +
              option->second.metavar + ", " + option->second.expected + ")";
      return false;
    }
  }
  // Checked after the loop, so the order in which the two were given does not matter.
  if (options.frames && options.seconds) {
    error = "--frames and --seconds cannot be given together";
    return false;
  }
  return true;
}

// Written by hand rather than from the tables, so an option added there must be added here as
// well.
std::string CommandLineUsage() {
  return "usage: zorvek [--headless] [--scene NAME] [--set FIELD=VALUE]... [--frames N | --seconds S]\n"
         "              [--dt S] [--touches FILE] [--autopilot] [--data-dir DIR] [--seed N]\n"
         "              [--screen WxH] [--screenshot FILE] [--report] [--ads ready|slow|fail|none]\n";
}
