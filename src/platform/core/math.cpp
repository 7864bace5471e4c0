/*
 * Blends numbers and colours, and turns Euler angles in degrees into quaternions and back, with
 * the angles read back brought into the range from 0 up to 360.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <cmath>

namespace fl {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

Color Lerp(const Color& a, const Color& b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Quat AngleAxis(float degrees, const Vec3& axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

Quat EulerToQuat(const Vec3& degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

namespace {

float WrapDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0) d += 360.0f;
  // A tiny negative angle such as -0.00001 lands just under 360 and should read as 0.
  if (d >= 359.9999f) d = 0;
  return d;
}

}  // namespace

// Inverse of EulerToQuat (R = Ry * Rx * Rz), read off the rotation matrix.
Vec3 QuatToEuler(const Quat& q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // Column-major: m[col][row].
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  // Without the clamp, rounding could push the sine past 1 and asin would return NaN.
  float x = std::asin(sinX);
  float y = 0;
  float z = 0;
  if (std::fabs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With X at 90 degrees either way, Y and Z turn about the same axis, so Z stays 0 and Y takes
    // the whole turn.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

}  // namespace fl
