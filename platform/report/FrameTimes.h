// The wall-clock time of every frame of a run, for the exit report: its median and 95th
// percentile say how smooth the run was where a mean would hide the slow frames.
#pragma once

#include <vector>

#include "platform/report/Json.h"

namespace platform {

class FrameTimes {
 public:
  void Add(double milliseconds) { times_.push_back(milliseconds); }
  // The value below which that fraction (0..1) of the frames fall, by the nearest rank;
  // 0 with no frame.
  double Percentile(double fraction) const;
  // {"median": ms, "p95": ms}
  Json AsJson() const;

 private:
  std::vector<double> times_;
};

}  // namespace platform
