#include "app/CommandLine.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace {

bool ToDouble(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0' && std::isfinite(out);
}

bool ToInteger(const std::string& text, long long& out) {
  char* end = nullptr;
  out = std::strtoll(text.c_str(), &end, 10);
  return !text.empty() && end && *end == '\0';
}

bool ToScreen(const std::string& text, int& width, int& height) {
  size_t x = text.find('x');
  long long w = 0, h = 0;
  if (x == std::string::npos || !ToInteger(text.substr(0, x), w) || !ToInteger(text.substr(x + 1), h)) return false;
  if (w < 16 || h < 16 || w > 16384 || h > 16384) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

using Setter = std::function<bool(const std::string&, CommandLineOptions&, std::string&)>;

struct ValueOption {
  const char* metavar;
  Setter set;
};

const std::map<std::string, ValueOption>& ValueOptions() {
  static const std::map<std::string, ValueOption> options = {
      {"--scene", {"NAME", [](const std::string& v, CommandLineOptions& o, std::string&) {
                     o.scene = v;
                     return !v.empty();
                   }}},
      {"--set", {"FIELD=VALUE", [](const std::string& v, CommandLineOptions& o, std::string&) {
                   size_t eq = v.find('=');
                   if (eq == std::string::npos || eq == 0) return false;
                   o.sets.emplace_back(v.substr(0, eq), v.substr(eq + 1));
                   return true;
                 }}},
      {"--frames", {"N", [](const std::string& v, CommandLineOptions& o, std::string&) {
                      long long n = 0;
                      if (!ToInteger(v, n) || n < 0) return false;
                      o.frames = n;
                      return true;
                    }}},
      {"--seconds", {"S", [](const std::string& v, CommandLineOptions& o, std::string&) {
                       double s = 0;
                       if (!ToDouble(v, s) || s < 0) return false;
                       o.seconds = s;
                       return true;
                     }}},
      {"--dt", {"S", [](const std::string& v, CommandLineOptions& o, std::string&) {
                  double s = 0;
                  if (!ToDouble(v, s) || s <= 0 || s > 1) return false;
                  o.dt = s;
                  o.dt_given = true;
                  return true;
                }}},
      {"--touches", {"FILE", [](const std::string& v, CommandLineOptions& o, std::string&) {
                       o.touches = v;
                       return !v.empty();
                     }}},
      {"--data-dir", {"DIR", [](const std::string& v, CommandLineOptions& o, std::string&) {
                        o.data_dir = v;
                        return !v.empty();
                      }}},
      {"--seed", {"N", [](const std::string& v, CommandLineOptions& o, std::string&) {
                    long long n = 0;
                    if (!ToInteger(v, n) || n < 0) return false;
                    o.seed = static_cast<unsigned long long>(n);
                    return true;
                  }}},
      {"--screen", {"WxH", [](const std::string& v, CommandLineOptions& o, std::string&) {
                      return ToScreen(v, o.screen_width, o.screen_height);
                    }}},
      {"--screenshot", {"FILE", [](const std::string& v, CommandLineOptions& o, std::string&) {
                          o.screenshot = v;
                          return !v.empty();
                        }}},
  };
  return options;
}

const std::map<std::string, bool CommandLineOptions::*>& Flags() {
  static const std::map<std::string, bool CommandLineOptions::*> flags = {
      {"--headless", &CommandLineOptions::headless},
      {"--autopilot", &CommandLineOptions::autopilot},
      {"--report", &CommandLineOptions::report},
  };
  return flags;
}

}  // namespace

bool ParseCommandLine(int argc, const char* const* argv, CommandLineOptions& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (auto flag = Flags().find(arg); flag != Flags().end()) {
      options.*(flag->second) = true;
      continue;
    }
    auto option = ValueOptions().find(arg);
    if (option == ValueOptions().end()) {
      error = "unknown option \"" + arg + "\" (try --help)";
      return false;
    }
    if (i + 1 >= argc) {
      error = arg + " needs a value: " + arg + " " + option->second.metavar;
      return false;
    }
    std::string value = argv[++i];
    if (!option->second.set(value, options, error)) {
      if (error.empty()) error = "bad value \"" + value + "\" for " + arg + " (expected " + option->second.metavar + ")";
      return false;
    }
  }
  if (options.frames && options.seconds) {
    error = "--frames and --seconds cannot be given together";
    return false;
  }
  return true;
}

std::string CommandLineUsage() {
  return "usage: zorvek [--headless] [--scene NAME] [--set FIELD=VALUE]... [--frames N | --seconds S]\n"
         "              [--dt S] [--touches FILE] [--autopilot] [--data-dir DIR] [--seed N]\n"
         "              [--screen WxH] [--screenshot FILE] [--report]\n";
}
