/*
 * Blending, angle and range helpers that work on plain values and keep no state. EulerFromQuat
 * takes apart the matrix that QuatFromEuler's rotation order produces, so a change of order in one
 * must be made in the other.
 */
#include "engine/core/Math.h"
#include <algorithm>
#include <cmath>

namespace Engine {

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Quat QuatFromEuler(Vec3 d) {
    Vec3 r = glm::radians(d);
    Quat qx = glm::angleAxis(r.x, kRight);
    Quat qy = glm::angleAxis(r.y, kUp);
    Quat qz = glm::angleAxis(r.z, kForward);
    return qy * qx * qz;
}

static float Wrap360(float deg) {
    float v = std::fmod(deg, 360.0f);
    if (v < 0) v += 360.0f;
    // Noise just below zero, such as -0.00005, wraps to almost 360; snapping it gives a steady 0.
    if (v >= 359.9999f) v = 0.0f;
    return v;
}

Vec3 EulerFromQuat(const Quat& qIn) {
    Quat q = glm::normalize(qIn);
    Mat4 m = glm::mat4_cast(q);
    // m[col][row]; for R = Ry*Rx*Rz: m[2][1] = -sin(x).
    float sx = -m[2][1];
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // At 90 degrees of pitch either way, yaw and roll turn about the same axis and cannot be
        // told apart, so yaw takes the whole turn and roll is 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

float Repeat(float t, float length) {
    if (length <= 0) return 0;
    // Floor, unlike fmod, brings negative input into range: t = -1 with length 3 gives -1 + 3 = 2.
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    if (length <= 0) return 0;
    // For t = 5 and length 3, Repeat leaves 5 and the result is 3 - |5 - 3| = 1.
    t = Repeat(t, length * 2.0f);
    return length - std::abs(t - length);
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace Engine
