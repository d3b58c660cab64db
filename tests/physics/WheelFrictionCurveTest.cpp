#include "platform/physics/WheelFrictionCurve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

constexpr float kPi = 3.14159265f;

// extremum (0.2, 1.0), asymptote (0.8, 0.5)
const WheelFrictionCurve kCurve{0.2f, 1.0f, 0.8f, 0.5f, 1.0f};

TEST(WheelFrictionCurve, PassesThroughItsDefiningPoints) {
  struct Case {
    float slip, value;
  } cases[] = {
      {0.0f, 0.0f},   {0.2f, 1.0f},   {0.8f, 0.5f},  {5.0f, 0.5f},  // origin, extremum, asymptote, flat
      {-0.2f, 1.0f},  {-5.0f, 0.5f},                                 // symmetric in the sign
      {0.1f, 0.75f},                                                 // half way up: 1 − (1 − ½)²
      {0.5f, 0.75f},                                                 // half way down
  };
  for (const Case& c : cases) EXPECT_NEAR(kCurve.Evaluate(c.slip), c.value, 1e-5f) << "slip " << c.slip;
}

TEST(WheelFrictionCurve, RisesThenFallsWithoutJumps) {
  float previous = 0;
  for (int i = 1; i <= 400; ++i) {
    float s = i * 0.0025f;  // 0 .. 1
    float f = kCurve.Evaluate(s);
    if (s <= 0.2f) {
      EXPECT_GT(f, previous) << s;
    } else if (s <= 0.8f) {
      EXPECT_LT(f, previous) << s;
    } else {
      EXPECT_FLOAT_EQ(f, 0.5f) << s;
    }
    EXPECT_LT(std::fabs(f - previous), 0.03f) << "jump at " << s;
    previous = f;
  }
}

TEST(WheelFrictionCurve, DegenerateCurvesStayFinite) {
  const WheelFrictionCurve curves[] = {{0, 1, 0.8f, 0.5f, 1}, {0.5f, 1, 0.2f, 0.5f, 1}, {0, 1, 0, 0.5f, 1}};
  for (const WheelFrictionCurve& c : curves) {
    for (float s : {0.0f, 0.1f, 0.3f, 1.0f, NAN}) {
      float f = c.Evaluate(s);
      EXPECT_TRUE(std::isfinite(f)) << s;
      EXPECT_GE(f, 0.0f);
    }
  }
}

TEST(TyreSlip, ForwardSlipIsTheSlipRatio) {
  struct Case {
    float surface_speed, v_long, slip;
  } cases[] = {
      {10, 10, 0},     // rolling
      {11, 10, 0.1f},  // driving: tyre 10 % faster than the road
      {0, 10, -1},     // locked while moving forward
      {0, -10, 1},     // locked while reversing
      {-10, -10, 0},   // rolling backward
      {0.5f, 0, 0.5f}, // spinning up from rest: v_min = 1 m/s keeps it finite
      {0, 0.2f, -0.2f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(tyre::ForwardSlip(c.surface_speed, c.v_long), c.slip, 1e-6f)
        << c.surface_speed << " " << c.v_long;
  }
}

TEST(TyreSlip, SidewaysSlipIsTheSlipAngle) {
  struct Case {
    float v_lat, v_long, slip;
  } cases[] = {
      {0, 10, 0},          {10, 10, kPi / 4}, {-10, 10, -kPi / 4},
      {10, -10, kPi / 4},  // reversing: the angle keeps the side of the slide
      {1, 0, kPi / 4},     // sliding sideways at rest: v_min in the denominator
      {5, 0, std::atan(5.0f)},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(tyre::SidewaysSlip(c.v_lat, c.v_long), c.slip, 1e-6f) << c.v_lat << " " << c.v_long;
  }
}

}  // namespace
}  // namespace platform
