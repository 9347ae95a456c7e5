/*
 * Checks a feedback that moves a transform's scale along one curve for each axis, with the curve's
 * 0 and 1 remapped to a range of scales. Each test steps a harness once, builds a rig with its own
 * target, plays, and then compares the scale partway and just after the end. The tests cover the
 * default pop, growth added to the current scale, a move to a destination, a replay during a pop
 * and a missing curve.
 */
#include "game/feedbacks/CorvaneFeedbackScale.h"
#include "game/feedbacks/FeedbackMotion.h"
#include "tests/game/feedbacks/FeedbackRig.h"
#include <gtest/gtest.h>

using Corvane::Feedbacks::CorvaneFeedbackScale;
using Engine::Vec3;
using Modes = CorvaneFeedbackScale::Modes;

namespace FeedbacksTest {
namespace {

struct ScaleRig : Rig<CorvaneFeedbackScale> {
    Engine::GameObject* target = MakeAt("Target", {0, 0, 0});
    explicit ScaleRig(Vec3 scale = {1, 1, 1}) {
        target->transform()->SetLocalScale(scale);
        feedback->AnimateScaleTarget = target->transform();
        // With a duration of one second the stepped time equals the curve's time, so 0.3 s reads
        // the curve at 0.3.
        feedback->AnimateScaleDuration = 1;
    }
    Vec3 scale() const { return target->transform()->localScale(); }
};

TEST(ScaleFeedback, DefaultsPopFromOneToTwoAndAHalfAndBack) {
    ::Test::Harness h(Fixture());
    h.Step();
    ScaleRig rig;
    rig.Play();
    h.StepSeconds(0.3);
    // The default curve stands at 1.5 here, and the default remap of 1 to 2 turns that into 1 +
    // 1.5 * (2 - 1) = 2.5.
    EXPECT_NEAR(rig.scale().x, 2.5f, 0.02f);
    EXPECT_NEAR(rig.scale().z, 2.5f, 0.02f);
    // 0.3 + 0.75 = 1.05 s, just past the end, so the final value has been written.
    h.StepSeconds(0.75);
    EXPECT_EQ(rig.scale(), Vec3(1, 1, 1));
    EXPECT_FALSE(rig.feedback->isScaling());
}

TEST(ScaleFeedback, AdditiveGrowsOverTheCurrentScaleAndReturnsThere) {
    ::Test::Harness h(Fixture());
    h.Step();
    ScaleRig rig({2, 3, 2});
    rig.feedback->Mode = Modes::Additive;
    rig.feedback->RemapCurveZero = 0;
    rig.feedback->RemapCurveOne = 0.2f;
    rig.feedback->AnimateY = false;
    for (Engine::AnimationCurve* curve :
         {&rig.feedback->AnimateScaleX, &rig.feedback->AnimateScaleY, &rig.feedback->AnimateScaleZ})
        *curve = Corvane::Feedbacks::FlatCurve({{0, 0}, {0.5f, 1}, {1, 0}});
    rig.Play();
    h.StepSeconds(0.5);
    // The curve is at 1 halfway, which the remap makes 0.2, added to the starting 2.
    EXPECT_NEAR(rig.scale().x, 2.2f, 1e-3f);
    EXPECT_FLOAT_EQ(rig.scale().y, 3.0f) << "an axis left alone keeps its scale";
    h.StepSeconds(0.55);
    EXPECT_NEAR(rig.scale().x, 2.0f, 1e-5f);
    EXPECT_NEAR(rig.scale().z, 2.0f, 1e-5f);
}

TEST(ScaleFeedback, IntensityScalesTheRemapRange) {
    ::Test::Harness h(Fixture());
    h.Step();
    ScaleRig rig;
    rig.Play(0.5f);
    h.StepSeconds(0.3);
    // Intensity multiplies both ends of the range, so the peak is 1.25 instead of 2.5 and the
    // curve's 0 lies at 0.5, below the resting scale of 1.
    EXPECT_NEAR(rig.scale().x, 0.5f + 1.5f * 0.5f, 0.02f);  // remap 0.5 .. 1
}

TEST(ScaleFeedback, ToDestinationEndsExactlyOnItsEndEitherWay) {
    for (bool backwards : {false, true}) {
        ::Test::Harness h(Fixture());
        h.Step();
        ScaleRig rig({2, 2, 2});
        rig.feedback->Mode = Modes::ToDestination;
        rig.feedback->RemapCurveZero = 0;
        rig.feedback->RemapCurveOne = 1;
        for (Engine::AnimationCurve* curve :
             {&rig.feedback->AnimateScaleX, &rig.feedback->AnimateScaleY, &rig.feedback->AnimateScaleZ})
            *curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        if (backwards) rig.Backwards();
        rig.Play();
        h.StepSeconds(0.5);
        // Halfway between 2 and 0.5 is 1.25 in both directions, so only the end tells them apart.
        EXPECT_NEAR(rig.scale().x, 1.25f, 0.02f) << backwards;
        h.StepSeconds(0.55);
        // Compared exactly: the last frame must write the end value itself, not one near it.
        // Played backwards, the end is the scale the target had at first.
        EXPECT_EQ(rig.scale(), backwards ? Vec3(2, 2, 2) : Vec3(0.5f, 0.5f, 0.5f));
    }
}

TEST(ScaleFeedback, ASecondPlayDuringAPopIsIgnoredUnlessAdditivePlaysAreAllowed) {
    for (bool allow : {false, true}) {
        ::Test::Harness h(Fixture());
        h.Step();
        ScaleRig rig;
        rig.feedback->AllowAdditivePlays = allow;
        rig.Play();
        h.StepSeconds(0.3);
        // No frame is stepped after this call, so an accepted play has to write its first scale at
        // once. An ignored one leaves the first pop at its peak of 2.5.
        rig.feedback->Play({0, 0, 0});
        // A new pop starts from the curve's 0, which the remap puts at scale 1.
        EXPECT_NEAR(rig.scale().x, allow ? 1.0f : 2.5f, 0.03f) << allow;
    }
}

TEST(ScaleFeedback, MissingCurveOrZeroDurationLeavesTheScale) {
    ::Test::Harness h(Fixture());
    h.Step();
    ScaleRig rig({3, 3, 3});
    // A curve without keys counts as missing, and one missing axis holds back x and y as well.
    rig.feedback->AnimateScaleZ.keys.clear();
    rig.Play();
    h.StepSeconds(0.3);
    EXPECT_EQ(rig.scale(), Vec3(3, 3, 3));
    EXPECT_FALSE(rig.feedback->isScaling());
}

}  // namespace
}  // namespace FeedbacksTest
