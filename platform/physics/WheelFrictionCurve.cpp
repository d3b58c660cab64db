#include "platform/physics/WheelFrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Rising part: a parabola through (0, 0) whose slope is zero at the extremum, so the peak is
// smooth. Falling part: a smoothstep from the extremum to the asymptote, flat at both ends.
float WheelFrictionCurve::Evaluate(float slip) const {
  float s = std::fabs(slip);
  if (!(s > 0)) return 0;
  if (s < extremum_slip) {
    float u = s / extremum_slip;
    return extremum_value * u * (2.0f - u);
  }
  if (s >= asymptote_slip) return asymptote_value;
  float t = (s - extremum_slip) / (asymptote_slip - extremum_slip);
  float eased = t * t * (3.0f - 2.0f * t);
  return extremum_value + (asymptote_value - extremum_value) * eased;
}

namespace tyre {

float ForwardSlip(float wheel_surface_speed, float v_long) {
  return (wheel_surface_speed - v_long) / std::max(std::fabs(v_long), kMinSlipSpeed);
}

float SidewaysSlip(float v_lat, float v_long) {
  return std::atan2(v_lat, std::max(std::fabs(v_long), kMinSlipSpeed));
}

}  // namespace tyre
}  // namespace platform
