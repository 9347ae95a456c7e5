/*
 * Draws 500 samples from each emitter shape and tests every one against a rule written for that
 * shape. The generator is seeded once before the loop, so a failing sample comes up again on the
 * next run.
 */
#include "engine/core/Random.h"
#include "engine/effects/EmitterShape.h"
#include <gtest/gtest.h>
#include <functional>

using Engine::EmitterShape;
using Engine::EmitterShapeType;
using Engine::Vec3;

namespace {

TEST(EmitterShape, EverySpawnLiesInsideItsShapeAndFliesItsWay) {
    struct Case {
        const char* name;
        EmitterShape shape;
        std::function<bool(const EmitterShape::Spawn&)> holds;
    };
    // A unit direction lies within 30 degrees of +z when its z is at least cos 30, about 0.866.
    // The small slack absorbs rounding.
    const float coneCos = std::cos(glm::radians(30.0f)) - 1e-5f;
    const std::vector<Case> cases = {
        {"point", {EmitterShapeType::Point, 0.5f, 25, {1, 1, 1}},
         [](const auto& s) { return s.position == Vec3(0); }},
        {"sphere", {EmitterShapeType::Sphere, 2, 25, {1, 1, 1}},
         [](const auto& s) {
             // A sample at the very centre has no outward direction and would divide by zero, so
             // the direction is compared only beyond a tiny radius.
             const float r = glm::length(s.position);
             return r <= 2 + 1e-5f && (r < 1e-6f || glm::dot(s.position / r, s.direction) > 1 - 1e-5f);
         }},
        {"cone", {EmitterShapeType::Cone, 0.5f, 30, {1, 1, 1}},
         [coneCos](const auto& s) {
             return s.position.z == 0 && glm::length(Engine::Vec2(s.position)) <= 0.5f + 1e-5f &&
                    s.direction.z >= coneCos;
         }},
        {"narrow cone from a point", {EmitterShapeType::Cone, 0, 30, {1, 1, 1}},
         [coneCos](const auto& s) { return s.position == Vec3(0) && s.direction.z >= coneCos; }},
        {"box", {EmitterShapeType::Box, 0.5f, 25, {2, 4, 6}},
         [](const auto& s) {
             // The size holds full edge lengths, so 2, 4, 6 allows offsets of up to 1, 2, 3 from
             // the centre.
             return std::abs(s.position.x) <= 1 && std::abs(s.position.y) <= 2 && std::abs(s.position.z) <= 3 &&
                    s.direction == Engine::kForward;
         }},
    };
    Engine::Random::InitState(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool spread = false;
        EmitterShape::Spawn first = c.shape.Sample();
        for (int i = 0; i < 500; ++i) {
            const EmitterShape::Spawn s = c.shape.Sample();
            EXPECT_NEAR(glm::length(s.direction), 1, 1e-4f);
            ASSERT_TRUE(c.holds(s)) << s.position.x << " " << s.position.y << " " << s.position.z;
            // Guards against a sampler that keeps returning one valid value. For the point shape
            // only the direction can vary.
            spread = spread || s.direction != first.direction || s.position != first.position;
        }
        EXPECT_TRUE(spread);
    }
}

}  // namespace
