#pragma once
#include "engine/core/GameObject.h"
#include "engine/spline/SplinePath.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

// Paths made by code for the spline tests.
namespace Test {

inline Engine::SplinePath* MakePath(const std::vector<Engine::Vec3>& points, bool closed = false,
                                    const std::string& name = "Path") {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    auto* path = go->AddComponent<Engine::SplinePath>();
    std::vector<Engine::SplineControlPoint> cps;
    for (Engine::Vec3 p : points) cps.push_back({p, {0, 1, 0}});
    path->SetControlPoints(cps);
    path->SetClosed(closed);
    return path;
}

// A gentle S through five points along +Z.
inline std::vector<Engine::Vec3> SCurve() { return {{0, 0, 0}, {3, 0, 10}, {0, 0, 20}, {-3, 0, 30}, {0, 0, 40}}; }

// The nearest of `samples` evenly spaced points of the path, as a reference.
inline float BruteForceNearestDistance(const Engine::SplinePath& path, Engine::Vec3 target, int samples = 20000) {
    float best = 1e30f;
    for (int i = 0; i <= samples; ++i) {
        const Engine::Vec3 p = path.SampleAtDistance(path.length() * static_cast<float>(i) / samples).position;
        best = std::min(best, glm::length(p - target));
    }
    return best;
}

inline void ExpectNear(Engine::Vec3 actual, Engine::Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace Test
