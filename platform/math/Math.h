// Vectors, rotations and colours as the game uses them.
// Frame: x right, y up, z forward. Angles are degrees. A rotation about +y by 90
// degrees turns +z into +x, which is the ordinary right-hand rotation matrix applied
// to these axes, so glm's quaternion maths serves unchanged.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  // stored w, x, y, z by glm; meaning is (x, y, z, w)

struct Color {
  float r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color&) const = default;
};

namespace math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline Quaternion Identity() { return Quaternion(1, 0, 0, 0); }

// Euler angles in degrees, applied z first, then x, then y (roll, pitch, heading),
// each about the fixed axes; returned angles lie in 0..360.
Quaternion Euler(Vector3 degrees);
Quaternion Euler(float x, float y, float z);
Vector3 EulerAngles(const Quaternion& q);

Quaternion AngleAxis(float degrees, Vector3 axis);
// The rotation whose forward (+z) is `forward` and whose up leans toward `up`.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3(0, 1, 0));
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
float Angle(const Quaternion& a, const Quaternion& b);

// Unsigned angle in degrees between two vectors, 0..180.
float Angle(Vector3 a, Vector3 b);
// Signed angle about `axis` from `from` to `to`, -180..180.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);
float LerpAngle(float a, float b, float t);
float DeltaAngle(float current, float target);
float MoveTowards(float current, float target, float max_delta);
float Repeat(float t, float length);
Vector3 Lerp(Vector3 a, Vector3 b, float t);
Vector3 Normalized(Vector3 v);  // zero stays zero
float Magnitude(Vector3 v);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
bool IsFinite(Vector3 v);
bool IsFinite(const Quaternion& q);

// a + b held within the 32-bit range: counters and balances stop at the end instead of
// wrapping round to the other sign.
int32_t SaturatingAdd(int32_t a, int32_t b);

}  // namespace math
}  // namespace platform
