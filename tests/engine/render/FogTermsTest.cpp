/*
 * Checks the four fog terms by putting them through the same formula as the shader and comparing
 * the visibility with the value expected for each mode and distance. A visibility of 1 is clear
 * and 0 is fully fogged.
 */
#include "engine/render/gl/FogTerms.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

namespace {

using Engine::FogMode;
using Engine::FogSettings;

// What the fog shader makes of the terms.
float Visibility(Engine::Vec4 t, float distance) {
    // x and y are the slope and offset of a straight ramp. From 1 at 30 down to 0 at 75, a
    // distance of 52.5 gives (75 - 52.5) / 45 = 0.5.
    const float linear = std::clamp(t.x * distance + t.y, 0.0f, 1.0f);
    const float e = t.z * distance, f = t.w * distance;
    // The base is 2, so the terms must carry the change from base e: density 0.02 at distance 50
    // needs e to be about 1.443 to give exp(-1).
    return linear * std::exp2(-e - f * f);
}

FogSettings Fog(FogMode mode, float start, float end, float density) {
    FogSettings fog;
    fog.enabled = true;
    fog.mode = mode;
    fog.start = start;
    fog.end = end;
    fog.density = density;
    return fog;
}

TEST(FogTerms, GiveEachModesVisibilityAtEveryDistance) {
    struct Case {
        FogSettings fog;
        float distance, visible;
    };
    FogSettings off;
    off.enabled = false;
    // The negative density must count as no fog; taken as it is, it would give exp(1), more than
    // fully visible.
    const Case cases[] = {
        {off, 500, 1},
        {Fog(FogMode::Linear, 30, 75, 0), 10, 1},
        {Fog(FogMode::Linear, 30, 75, 0), 30, 1},
        {Fog(FogMode::Linear, 30, 75, 0), 52.5f, 0.5f},
        {Fog(FogMode::Linear, 30, 75, 0), 90, 0},
        // Start and end together: a wall of fog at that distance.
        {Fog(FogMode::Linear, 40, 40, 0), 39, 1},
        {Fog(FogMode::Linear, 40, 40, 0), 41, 0},
        {Fog(FogMode::Exponential, 0, 0, 0.02f), 50, std::exp(-1.0f)},
        {Fog(FogMode::Exponential, 0, 0, 0.02f), 0, 1},
        {Fog(FogMode::Exponential, 0, 0, -0.02f), 50, 1},
        {Fog(FogMode::ExponentialSquared, 0, 0, 0.02f), 50, std::exp(-1.0f)},
        {Fog(FogMode::ExponentialSquared, 0, 0, 0.02f), 100, std::exp(-4.0f)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Visibility(Engine::Render::FogTerms(c.fog), c.distance), c.visible, 1e-5f)
            << "mode " << static_cast<int>(c.fog.mode) << " enabled " << c.fog.enabled << " at " << c.distance;
}

}  // namespace
