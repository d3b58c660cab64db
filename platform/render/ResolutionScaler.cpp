/*
 * Frame times fill a window whose median, once it is full, moves the percentage by at most one
 * step. A step down stays provisional until the next full window confirms or reverts it. A fixed
 * scale bypasses all of this.
 */
#include "platform/render/ResolutionScaler.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
std::optional<float> chosen;  // the player's, for the whole run
}

void ResolutionScaler::AddFrame(double milliseconds) {
  if (fixed_) return;
  window_[frames_++] = milliseconds;
  if (frames_ < kWindow) return;
  frames_ = 0;
  Judge(Median());
}

void ResolutionScaler::Judge(double median) {
  if (tried_from_) {
    // From 100 to 95 the ideal saving is 1 - 9025/10000 = 0.0975, so a 20 ms median must fall
    // below about 19.51 ms.
    const double ideal = 1 - static_cast<double>(percent_ * percent_) / (*tried_from_ * *tried_from_);
    const bool gained = median < tried_ms_ * (1 - kMinGain * ideal);
    if (!gained) {
      floor_ = *tried_from_;
      floor_ms_ = tried_ms_;
      percent_ = *tried_from_;
    }
    tried_from_.reset();
    // This median was measured at the scale just abandoned, so it must not drive another step.
    if (!gained) return;
  }
  if (floor_ && percent_ == *floor_ && std::abs(median - floor_ms_) > floor_ms_ * kChange) floor_.reset();
  const int up = std::min(100, percent_ + kStepPercent);
  const double growth = static_cast<double>(up * up) / (percent_ * percent_);
  if (median > kBudgetMs * (1 + kSlowMargin)) {
    StepDown(median);
  } else if (median * growth < kBudgetMs * (1 - kFastMargin)) {
    percent_ = up;
  }
}

void ResolutionScaler::StepDown(double median) {
  const int down = std::max(kMinPercent, percent_ - kStepPercent);
  if (down == percent_ || (floor_ && down < *floor_)) return;
  tried_from_ = percent_;
  tried_ms_ = median;
  percent_ = down;
}

void ResolutionScaler::Fix(std::optional<float> scale) {
  if (scale == fixed_) return;
  fixed_ = scale;
  frames_ = 0;
  // percent_ survives, so automatic scaling resumes from its last scale.
  tried_from_.reset();
  floor_.reset();
}

float ResolutionScaler::Scale() const { return fixed_ ? *fixed_ : static_cast<float>(percent_) / 100; }

void ResolutionScaler::Choose(std::optional<float> scale) { chosen = scale; }

std::optional<float> ResolutionScaler::Chosen() { return chosen; }

double ResolutionScaler::Median() const {
  std::array<double, kWindow> sorted = window_;
  // With 30 entries this picks index 15, the upper of the two middle values.
  std::nth_element(sorted.begin(), sorted.begin() + kWindow / 2, sorted.end());
  return sorted[kWindow / 2];
}

}  // namespace platform
