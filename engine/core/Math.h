#pragma once
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>
#include <cstdint>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Y up, Z forward, X right: the runner runs along +Z.
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};

// Quadratic easing of a share 0..1: fast then settling, or slow then quickening.
inline constexpr float EaseOutQuad(float t) { return 1 - (1 - t) * (1 - t); }
inline constexpr float EaseInQuad(float t) { return t * t; }

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    static Color Lerp(const Color& a, const Color& b, float t);
    bool operator==(const Color&) const = default;
};

struct LayerMask {
    uint32_t value = 0;
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
    bool operator==(const LayerMask&) const = default;
};

// Euler angles in degrees, applied Z then X then Y (roll, pitch, yaw).
Quat QuatFromEuler(Vec3 degrees);
// Read back with each angle in 0..360.
Vec3 EulerFromQuat(const Quat& q);

float Repeat(float t, float length);
float PingPong(float t, float length);
float Clamp01(float v);
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);

}  // namespace Engine
