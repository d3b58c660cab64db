// The windowed loop: opens the window and the renderer, then runs frames in real time
// (each frame's time is the wall-clock time it took, clamped by the engine), honouring
// the target frame rate, until a limit, a quit or the window's close button. The game's
// start, its limits and its end come from the caller, so a windowed run plays exactly
// like a headless one. The 3D world is drawn at the scale the player chose, else at the one
// the measured frame times call for.
#pragma once

#include <functional>

#include "app/CommandLine.h"

namespace platform {
class Engine;
}

struct GameHooks {
  std::function<void(platform::Engine&)> start;  // before the first frame: store, first scene
  std::function<void(double now)> feed_touches;  // touches due by `now` (unscaled seconds): script, autopilot
  std::function<bool()> limit_reached;
  std::function<void(double milliseconds)> frame_timed;  // each frame's wall-clock time
  std::function<bool()> finish;                  // after the last frame: the report; false if it failed
};

// The process exit status: 0, or 1 when no window can be opened or the picture or the report
// asked for cannot be written. A stop signal ends the run after the frame being drawn.
int RunWindowed(const CommandLineOptions& options, const GameHooks& hooks);
