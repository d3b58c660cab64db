/*
 * Implements the rotation, angle and vector helpers on top of glm, taking and returning degrees
 * while glm works in radians. The functions hold no state. Near-zero input is caught by small
 * thresholds: Normalized turns such a vector into zero, and LookRotation tests for that to pick a
 * fallback. The interpolating functions clamp t to 0..1, so they do not extrapolate.
 */
#include "platform/math/Math.h"

#include <algorithm>
#include <cmath>

namespace platform::math {

namespace {

float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  // A tiny negative remainder such as -1e-9 plus 360 rounds to exactly 360 in float, and this
  // brings it back to 0.
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

}  // namespace

Quaternion AngleAxis(float degrees, Vector3 axis) {
  return glm::angleAxis(degrees * kDegToRad, Normalized(axis));
}

// R = Ry · Rx · Rz: roll is applied first, heading last.
Quaternion Euler(Vector3 d) {
  return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }

// Reads the angles back from the matrix of Ry · Rx · Rz (m[row][col]):
// m12 = -sin x, m02 / m22 = tan y, m10 / m11 = tan z.
Vector3 EulerAngles(const Quaternion& q) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  auto at = [&](int row, int col) { return m[col][row]; };
  float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {  // gimbal lock: fold the roll into the heading
    y = std::atan2(-at(2, 0), at(0, 0));
    z = 0;
  }
  return {Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = Normalized(forward);
  if (glm::length(f) < 1e-6f) return Identity();
  Vector3 r = glm::cross(up, f);
  // Here up is parallel to forward, or zero, so another reference is needed: forward (0, 1, 0)
  // with the default up gives right (-1, 0, 0) and local up (0, 0, 1).
  if (glm::length(r) < 1e-6f) {
    r = glm::cross(Vector3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = Vector3(1, 0, 0);
  }
  r = glm::normalize(r);
  Vector3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: local x, y, z in world space
  return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = Normalized(from), b = Normalized(to);
  float d = glm::dot(a, b);
  if (d > 0.999999f) return Identity();
  if (d < -0.999999f) {
    // Opposite vectors have no single rotation axis, so one perpendicular to a is made from x, or
    // from y when a lies along x.
    Vector3 axis = glm::cross(Vector3(1, 0, 0), a);
    if (glm::length(axis) < 1e-6f) axis = glm::cross(Vector3(0, 1, 0), a);
    return glm::angleAxis(kPi, glm::normalize(axis));
  }
  // These are the half-angle quaternion before scaling: for perpendicular vectors w is 1 and the
  // vector part has length 1, and normalizing gives cos 45 and sin 45 degrees.
  return glm::normalize(glm::quat(1 + d, glm::cross(a, b)));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return glm::slerp(a, b, Clamp01(t));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped to get the shorter
  // angle.
  float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  return 2.0f * std::acos(std::min(d, 1.0f)) * kRadToDeg;
}

float Angle(Vector3 a, Vector3 b) {
  float den = glm::length(a) * glm::length(b);
  if (den < 1e-12f) return 0;
  return std::acos(std::clamp(glm::dot(a, b) / den, -1.0f, 1.0f)) * kRadToDeg;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  float unsigned_angle = Angle(from, to);
  float sign = glm::dot(axis, glm::cross(from, to)) < 0 ? -1.0f : 1.0f;
  return unsigned_angle * sign;
}

float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float Repeat(float t, float length) {
  // floor makes negative values wrap upward: Repeat(-30, 360) is -30 + 360 = 330.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float DeltaAngle(float current, float target) {
  // From 350 to 10 the difference of -340 repeats to 20; from 10 to 350 it is 340, which becomes
  // -20.
  float d = Repeat(target - current, 360.0f);
  return d > 180.0f ? d - 360.0f : d;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float max_delta) {
  if (std::fabs(target - current) <= max_delta) return target;
  return current + (target > current ? max_delta : -max_delta);
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Clamp01(t); }

Vector3 Normalized(Vector3 v) {
  float len = glm::length(v);
  return len > 1e-12f ? v / len : Vector3(0);
}

float Magnitude(Vector3 v) { return glm::length(v); }

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
  Vector3 n = Normalized(normal);
  return v - n * glm::dot(v, n);
}

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool IsFinite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

int32_t SaturatingAdd(int32_t a, int32_t b) {
  // Added in 64 bits because overflow of a signed 32-bit sum is undefined behaviour.
  const int64_t sum = int64_t{a} + int64_t{b};
  return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace platform::math
