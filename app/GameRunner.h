// Runs the game as the command line asks: sets up the engine and the store, loads the
// first scene and drives frames until a limit or a quit, then reports.
#pragma once

#include <optional>
#include <string>

#include "autopiloto/JugadorAutomatico.h"
#include "app/CommandLine.h"
#include "platform/input/TouchScript.h"
#include "platform/report/FrameTimes.h"
#include "platform/report/Json.h"

namespace platform {
class Engine;
}

class GameRunner {
 public:
  explicit GameRunner(CommandLineOptions options) : options_(std::move(options)) {}
  // The process exit status: 0; 2 when the options cannot be honoured; 1 when the report
  // cannot be written (or, windowed, no window opens or the picture cannot be written);
  // else 128 + the stop signal that ended the run.
  int Run();

 private:
  bool Prepare(std::string& error);
  int RunHeadless();
  int RunWindowed();
  void FeedTouches(double now);
  void StartGame(platform::Engine& engine);
  bool FinishGame() const;
  bool LimitReached() const;
  platform::Json Report() const;

  CommandLineOptions options_;
  platform::TouchScript script_;
  std::optional<JugadorAutomatico> autopiloto_;  // with --autopilot
  platform::Json scenes_ = platform::Json::Array();  // every scene loaded, in order, with its game time
  platform::FrameTimes frame_times_;                 // wall clock, windowed or not
};
