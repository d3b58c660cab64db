// The desktop command line: options that choose how the game runs, never its rules.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/AdNetwork.h"

struct CommandLineOptions {
  bool headless = false;
  std::string scene;                                      // empty: the first scene
  std::vector<std::pair<std::string, std::string>> sets;  // --set FIELD=VALUE, in order
  std::optional<long long> frames;
  std::optional<double> seconds;
  double dt = 1.0 / 60.0;
  // Given with a window too: every frame then lasts exactly dt of game time however long it
  // takes to draw, so a windowed run (and its screenshot) replays a headless one.
  bool dt_given = false;
  std::string touches;
  bool autopilot = false;
  std::string data_dir;
  std::optional<unsigned long long> seed;
  int screen_width = 1280;
  int screen_height = 720;
  std::string screenshot;
  bool report = false;
  // How the ad network answers: every ad arrives (the game's own way), slowly, fails, or never.
  platform::ads::AdNetworkMode ads = platform::ads::AdNetworkMode::ready;
};

// Reads argv; on a bad option returns false with one line saying what is wrong.
bool ParseCommandLine(int argc, const char* const* argv, CommandLineOptions& options, std::string& error);

std::string CommandLineUsage();
