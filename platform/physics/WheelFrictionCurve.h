// The tyre model of the physics wheel: the friction curve and the two slip measures it is fed.
//
//   forward slip  s_f = (ω·r − v_long) / max(|v_long|, v_min)      (slip ratio, dimensionless)
//   sideways slip s_s = atan2(v_lat, max(|v_long|, v_min))          (slip angle, radians)
//
// with v_long, v_lat the contact point's velocity along the wheel's heading and its right, and
// v_min = kMinSlipSpeed keeping both finite at rest. A positive forward slip means the tyre
// turns faster than the road runs under it (it drives the car forward); a positive sideways
// slip means the contact patch slides toward the wheel's right.
#pragma once

namespace platform {

struct WheelFrictionCurve {
  float extremum_slip = 0.2f;
  float extremum_value = 1.0f;
  float asymptote_slip = 0.8f;
  float asymptote_value = 0.75f;
  float stiffness = 1.0f;

  // f(|s|): 0 at 0, rising smoothly to (extremum_slip, extremum_value), easing from there to
  // (asymptote_slip, asymptote_value), flat beyond. Symmetric in the sign of s, never
  // negative. Stiffness is not applied here: the tyre force is f × stiffness × load.
  float Evaluate(float slip) const;
};

namespace tyre {

inline constexpr float kMinSlipSpeed = 1.0f;  // m/s

float ForwardSlip(float wheel_surface_speed, float v_long);
float SidewaysSlip(float v_lat, float v_long);

}  // namespace tyre
}  // namespace platform
