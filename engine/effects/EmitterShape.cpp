/*
 * Draws a random start point around the origin and the direction to leave in, by the rules of the
 * shape's type.
 */
#include "engine/effects/EmitterShape.h"
#include "engine/core/Random.h"
#include <cmath>

namespace Engine {

namespace {

// Uniform over the sphere, since equal slices of z cover equal areas of it. The max keeps rounding
// from handing the root a negative number.
Vec3 RandomDirection() {
    const float z = Random::Range(-1.0f, 1.0f);
    const float a = Random::Range(0.0f, glm::two_pi<float>());
    const float s = std::sqrt(std::max(0.0f, 1 - z * z));
    return {s * std::cos(a), s * std::sin(a), z};
}

// Uniform over the disc's area: the square root keeps the centre from crowding.
Vec2 RandomInDisc(float radius) {
    const float r = radius * std::sqrt(Random::value());
    const float a = Random::Range(0.0f, glm::two_pi<float>());
    return {r * std::cos(a), r * std::sin(a)};
}

}  // namespace

EmitterShape::Spawn EmitterShape::Sample() const {
    switch (type) {
        case EmitterShapeType::Point: return {Vec3(0), RandomDirection()};
        case EmitterShapeType::Sphere: {
            const Vec3 d = RandomDirection();
            // The cube root spreads points evenly over the volume: half the radius holds an eighth
            // of it, and a random value of 1/8 lands there.
            return {d * (radius * std::cbrt(Random::value())), d};
        }
        case EmitterShapeType::Cone: {
            const Vec2 at = RandomInDisc(radius);
            // The spread grows from the axis to the rim, so the cone's edge rays leave at `angle`.
            const float rim = radius > 0 ? glm::length(at) / radius : Random::value();
            // With angle 30 and radius 2, a start 1 from the axis leaves tilted by 15 degrees.
            const float tilt = glm::radians(angle) * rim;
            // A start on the axis has no side of its own, so the lean takes a random one.
            const float around = radius > 0 && glm::length(at) > 0 ? std::atan2(at.y, at.x)
                                                                     : Random::Range(0.0f, glm::two_pi<float>());
            const Vec3 d{std::sin(tilt) * std::cos(around), std::sin(tilt) * std::sin(around), std::cos(tilt)};
            return {Vec3(at.x, at.y, 0), d};
        }
        case EmitterShapeType::Box: {
            const Vec3 h = size * 0.5f;
            return {{Random::Range(-h.x, h.x), Random::Range(-h.y, h.y), Random::Range(-h.z, h.z)}, kForward};
        }
    }
    return {Vec3(0), kForward};
}

}  // namespace Engine
