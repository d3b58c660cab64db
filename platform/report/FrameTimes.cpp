/*
 * Picks percentiles from a copy of the recorded times by nearest rank, so the recorded order stays
 * as it was.
 */
#include "platform/report/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace platform {

double FrameTimes::Percentile(double fraction) const {
  if (times_.empty()) return 0;
  std::vector<double> sorted = times_;
  const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  // Ten frames at 0.95 give rank 10, index 9; fraction 0 is raised to rank 1.
  const size_t i = std::clamp<size_t>(rank, 1, sorted.size()) - 1;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(i), sorted.end());
  return sorted[i];
}

Json FrameTimes::AsJson() const { return Json::Object().Set("median", Percentile(0.5)).Set("p95", Percentile(0.95)); }

}  // namespace platform
