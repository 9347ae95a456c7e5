/*
 * Checks the values that curves and gradients return, with expectations worked out by hand. A
 * curve joins its keys with Hermite segments and applies a wrap mode outside them. A gradient
 * looks up colour and alpha in two separate key lists, either blending between keys or holding
 * one. Both also have a defined result with no keys.
 */
#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"
#include <gtest/gtest.h>

using Engine::AnimationCurve;
using Engine::Color;
using Engine::Gradient;
using Engine::GradientMode;
using Engine::WrapMode;

namespace {

TEST(Curve, HermiteScalesTangentsByTheSegmentLength) {
    AnimationCurve curve;
    // A key is time, value, incoming tangent and outgoing tangent, so the curve leaves the first
    // key with slope 1 and arrives flat at the second.
    curve.keys = {{0, 0, 0, 1}, {2, 1, 0, 0}};
    // s = 0.5: h00 = h01 = 0.5, h10 = 0.125 times the tangent 1 * segment length 2.
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 0.75f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 1);
    // s = 0.25: 0.15625 * 1 + 0.140625 * 2 = 0.4375.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.4375f);
}

TEST(Curve, FactoriesGiveStraightConstantAndEasedShapes) {
    // From (1, 2) to (3, 6) the slope is 4 / 2 = 2, so time 1.5 gives 2 + 0.5 * 2 = 3.
    const AnimationCurve linear = AnimationCurve::Linear(1, 2, 3, 6);
    EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 3);
    EXPECT_FLOAT_EQ(linear.Evaluate(2.5f), 5);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 4).Evaluate(0.3f), 4);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // With flat tangents the curve is 3s^2 - 2s^3, and s = 0.25 gives 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
}

struct WrapCase {
    WrapMode pre, post;
    float time, expected;
};

TEST(Curve, WrapModesApplyBeforeTheFirstAndAfterTheLastKey) {
    // The curve below runs straight from 0 to 1, so the expected value is the wrapped time itself.
    // Looping takes -0.25 to 0.75, while ping-pong mirrors it to 0.25 and 1.25 to 0.75. The last
    // two cases show that each side uses its own mode.
    const WrapCase cases[] = {
        {WrapMode::Clamp, WrapMode::Clamp, -1, 0},        {WrapMode::Clamp, WrapMode::Clamp, 5, 1},
        {WrapMode::Loop, WrapMode::Loop, 1.25f, 0.25f},   {WrapMode::Loop, WrapMode::Loop, -0.25f, 0.75f},
        {WrapMode::Loop, WrapMode::Loop, 3.5f, 0.5f},     {WrapMode::PingPong, WrapMode::PingPong, 1.25f, 0.75f},
        {WrapMode::PingPong, WrapMode::PingPong, 2.5f, 0.5f}, {WrapMode::PingPong, WrapMode::PingPong, -0.25f, 0.25f},
        {WrapMode::Loop, WrapMode::Clamp, 2, 1},          {WrapMode::Clamp, WrapMode::Loop, -3, 0},
    };
    for (const auto& c : cases) {
        AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
        curve.preWrapMode = c.pre;
        curve.postWrapMode = c.post;
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-6) << "t=" << c.time;
    }
}

TEST(Curve, WrapsRelativeToTheFirstKey) {
    AnimationCurve curve = AnimationCurve::Linear(2, 0, 4, 1);
    curve.postWrapMode = WrapMode::Loop;
    // The keys span 2 to 4. Time 5 is 3 past the first key, which wraps to 1 and lands on time 3,
    // halfway along; wrapping from zero would miss it.
    EXPECT_NEAR(curve.Evaluate(5), 0.5f, 1e-6);
}

TEST(Curve, FewKeysGiveZeroOrAConstant) {
    AnimationCurve curve;
    EXPECT_EQ(curve.Evaluate(3), 0);
    curve.AddKey(1, 7);
    EXPECT_EQ(curve.Evaluate(-5), 7);
    EXPECT_EQ(curve.Evaluate(5), 7);
    // AddKey keeps the keys in time order, and a key at a time already present replaces the old
    // one. Three calls therefore leave two keys, with the 8 in place of the 7.
    curve.AddKey(0, 1);
    curve.AddKey(1, 8);
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys[0].time, 0);
    EXPECT_EQ(curve.keys[1].value, 8);
}

// Keys hold the colour or alpha first and the time second.
Gradient RedToBlue() {
    Gradient g;
    g.colorKeys = {{Color(1, 0, 0, 1), 0}, {Color(0, 0, 1, 1), 1}};
    g.alphaKeys = {{1, 0}, {0, 1}};
    return g;
}

TEST(GradientEval, BlendInterpolatesColourAndAlphaSeparately) {
    Gradient g = RedToBlue();
    // Alpha now starts at 0.5, so at 0.25 it is still held at 1 while the colour is already a
    // quarter of the way to blue. At 0.75 alpha is halfway between its keys, giving 0.5.
    g.alphaKeys = {{1, 0.5f}, {0, 1}};
    const Color c = g.Evaluate(0.25f);
    EXPECT_FLOAT_EQ(c.r, 0.75f);
    EXPECT_FLOAT_EQ(c.b, 0.25f);
    EXPECT_FLOAT_EQ(c.a, 1);
    EXPECT_FLOAT_EQ(g.Evaluate(0.75f).a, 0.5f);
    EXPECT_EQ(g.Evaluate(-1), Color(1, 0, 0, 1));
    EXPECT_EQ(g.Evaluate(2), Color(0, 0, 1, 0));
}

TEST(GradientEval, FixedHoldsTheFirstKeyAtOrAfterTheTime) {
    Gradient g;
    g.mode = GradientMode::Fixed;
    g.colorKeys = {{Color(1, 0, 0, 1), 0.5f}, {Color(0, 1, 0, 1), 1}};
    g.alphaKeys = {{0.2f, 0.3f}, {0.8f, 1}};
    EXPECT_EQ(g.Evaluate(0.1f), Color(1, 0, 0, 0.2f));
    // A key exactly at the time still counts, so the colour stays red at 0.5. The alpha key at 0.3
    // is already behind, so alpha comes from the next one, 0.8.
    EXPECT_EQ(g.Evaluate(0.5f), Color(1, 0, 0, 0.8f));
    EXPECT_EQ(g.Evaluate(0.6f), Color(0, 1, 0, 0.8f));
    // Past the last key there is none to look ahead to, and the last one holds.
    EXPECT_EQ(g.Evaluate(1.5f), Color(0, 1, 0, 0.8f));
}

TEST(GradientEval, WithoutKeysIsOpaqueWhite) {
    EXPECT_EQ(Gradient{}.Evaluate(0.5f), Color::White());
}

}  // namespace
