// Dynamic resolution: picks the render scale of the 3D world from the measured frame
// times, so a slow machine keeps its frame rate with a slightly softer picture (the
// overlay stays at full resolution whatever the scale).
//
// It judges the median of the last kWindow frames at the current scale (one slow frame
// moves nothing). Over budget by kSlowMargin: one step down. A step up only when the
// frames would still be within the budget less kFastMargin at the next scale even if
// their whole cost grew with the pixels drawn (the square of the scale); a step up can
// therefore never land on a scale that is over budget, which is what keeps it from
// flipping between two scales. After a step the window starts again, so each scale is
// judged by its own frames. A step down that bought less than kMinGain of what it would
// if the pixels set the whole frame is taken back, and the scale holds there until the
// frames change by kChange: a frame the pixels hardly set stays sharp rather than going
// soft for nothing. kMinScale..1 in steps of kStep; a fixed scale overrides it.
#pragma once

#include <array>
#include <optional>

namespace platform {

class ResolutionScaler {
 public:
  static constexpr double kBudgetMs = 1000.0 / 60.0;
  static constexpr int kWindow = 30;
  static constexpr double kSlowMargin = 0.1;
  static constexpr double kFastMargin = 0.1;
  static constexpr int kMinPercent = 70;
  static constexpr int kStepPercent = 5;
  static constexpr double kMinGain = 0.25;
  static constexpr double kChange = 0.25;

  // The time the frame took to compute and draw (not the time spent waiting for the next).
  void AddFrame(double milliseconds);
  // None for the automatic scale; a change starts the window again.
  void Fix(std::optional<float> scale);
  float Scale() const;

  // The player's choice for the whole run (the game's settings set it, the windowed loop
  // applies it): none for automatic.
  static void Choose(std::optional<float> scale);
  static std::optional<float> Chosen();

 private:
  double Median() const;
  void Judge(double median);
  void StepDown(double median);

  int percent_ = 100;
  // The step down being judged: the scale before it and that scale's median.
  std::optional<int> tried_from_;
  double tried_ms_ = 0;
  // A scale the frames showed not to gain below, and its median then.
  std::optional<int> floor_;
  double floor_ms_ = 0;
  std::optional<float> fixed_;
  std::array<double, kWindow> window_{};
  int frames_ = 0;  // in the window
};

}  // namespace platform
