#include "platform/render/ResolutionScaler.h"

#include <algorithm>

namespace platform {

namespace {
std::optional<float> chosen;  // the player's, for the whole run
}

void ResolutionScaler::AddFrame(double milliseconds) {
  if (fixed_) return;
  window_[frames_++] = milliseconds;
  if (frames_ < kWindow) return;
  const double median = Median();
  frames_ = 0;
  const int up = std::min(100, percent_ + kStepPercent);
  const double growth = static_cast<double>(up * up) / (percent_ * percent_);
  if (median > kBudgetMs * (1 + kSlowMargin)) {
    percent_ = std::max(kMinPercent, percent_ - kStepPercent);
  } else if (median * growth < kBudgetMs * (1 - kFastMargin)) {
    percent_ = up;
  }
}

void ResolutionScaler::Fix(std::optional<float> scale) {
  if (scale == fixed_) return;
  fixed_ = scale;
  frames_ = 0;
}

float ResolutionScaler::Scale() const { return fixed_ ? *fixed_ : static_cast<float>(percent_) / 100; }

void ResolutionScaler::Choose(std::optional<float> scale) { chosen = scale; }

std::optional<float> ResolutionScaler::Chosen() { return chosen; }

double ResolutionScaler::Median() const {
  std::array<double, kWindow> sorted = window_;
  std::nth_element(sorted.begin(), sorted.begin() + kWindow / 2, sorted.end());
  return sorted[kWindow / 2];
}

}  // namespace platform
