/*
 * Checks the position feedback by playing it on real objects and reading where they are at chosen
 * times. The rig sets up a plain move that the tests then vary by mode, time scale, direction,
 * curve, number of targets and finish options. Three groups are table-driven: whole journeys,
 * swings along a curve and plays that interrupt a move. Time advances just through the harness,
 * and each test steps a frame before it builds its rig.
 */
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/feedbacks/CorvaneFeedbackPosition.h"
#include "tests/game/feedbacks/FeedbackRig.h"
#include <gtest/gtest.h>
#include <vector>

using Corvane::Feedbacks::CorvaneFeedbackPosition;
using Engine::Vec3;
using Modes = CorvaneFeedbackPosition::Modes;

namespace FeedbacksTest {
namespace {

struct PositionRig : Rig<CorvaneFeedbackPosition> {
    Engine::GameObject* target = MakeAt("Target", {0, 0, 0});
    PositionRig() {
        feedback->AnimatePositionTargets = {target};
        feedback->AnimatePositionCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        feedback->DestinationPosition = {3, 0, 0};
        feedback->AnimatePositionDuration = 0.5f;
    }
    float x() const { return target->transform()->position().x; }
};

struct JourneyCase {
    const char* name;
    bool backwards;
    float durationMultiplier;
    CorvaneFeedbackPosition::TimeScales ownTimeScale;
    Engine::FeedbackTimescale baseTimeScale;
    float timeScale;
    // Half the duration times the multiplier, divided by the time scale when the move is scaled:
    // 0.25 x 2 = 0.5 for the doubled duration, 0.25 / 0.5 = 0.5 at half speed.
    double secondsToHalfway;  // of unscaled time
};

class PositionJourney : public testing::TestWithParam<JourneyCase> {};

// The first position is read with no frame stepped, so a play must place the target on its start
// at once: 3 for a backwards move, 0 otherwise.
TEST_P(PositionJourney, RunsItsDurationAndEndsExactlyOnItsEnd) {
    const JourneyCase& c = GetParam();
    ::Test::Harness h(Fixture());
    h.Step();
    PositionRig rig;
    rig.feedback->timing.durationMultiplier = c.durationMultiplier;
    rig.feedback->TimeScale = c.ownTimeScale;
    rig.feedback->timing.timescaleMode = c.baseTimeScale;
    if (c.backwards) rig.Backwards();
    Engine::Time::SetTimeScale(c.timeScale);
    rig.Play();
    const float start = c.backwards ? 3.0f : 0.0f;
    const float end = 3.0f - start;
    EXPECT_FLOAT_EQ(rig.x(), start);
    h.StepSeconds(c.secondsToHalfway);
    // The move covers 3 / 0.5 = 6 units a second, about 0.1 a frame, so the tolerance allows for
    // one frame.
    EXPECT_NEAR(rig.x(), 1.5f, 0.11f);
    EXPECT_TRUE(rig.feedback->isMoving(0));
    // Three spare frames take the move past its end; it must then rest exactly there and no longer
    // count as moving.
    h.StepSeconds(c.secondsToHalfway + 3 * ::Test::Harness::kFrame);
    EXPECT_FLOAT_EQ(rig.x(), end);
    EXPECT_FALSE(rig.feedback->isMoving(0));
    // The scale is set through a static call and not on the rig, so it is put back here.
    Engine::Time::SetTimeScale(1);
}

using TS = CorvaneFeedbackPosition::TimeScales;
using BaseTS = Engine::FeedbackTimescale;
// The last two rows stop scaled time altogether. Either setting being unscaled, the feedback's own
// or the base one, is enough to keep the move going at its normal pace.
INSTANTIATE_TEST_SUITE_P(
    Cases, PositionJourney,
    testing::Values(JourneyCase{"Forwards", false, 1, TS::Scaled, BaseTS::Scaled, 1, 0.25},
                    JourneyCase{"BackwardsFromBToA", true, 1, TS::Scaled, BaseTS::Scaled, 1, 0.25},
                    JourneyCase{"DurationMultiplierTwo", false, 2, TS::Scaled, BaseTS::Scaled, 1, 0.5},
                    JourneyCase{"HalfTimeScale", false, 1, TS::Scaled, BaseTS::Scaled, 0.5f, 0.5},
                    JourneyCase{"OwnUnscaledWhileTimeStops", false, 1, TS::Unscaled, BaseTS::Scaled, 0, 0.25},
                    JourneyCase{"BaseUnscaledWhileTimeStops", false, 1, TS::Scaled, BaseTS::Unscaled, 0, 0.25}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PositionFeedback, ScaledMoveWaitsWhileTimeStops) {
    ::Test::Harness h(Fixture());
    h.Step();
    PositionRig rig;
    Engine::Time::SetTimeScale(0);
    h.Step();
    rig.Play();
    // A whole second with time stopped is twice the move's length and must count for nothing; the
    // move then runs in full once time flows again.
    h.StepSeconds(1);
    EXPECT_FLOAT_EQ(rig.x(), 0.0f);
    Engine::Time::SetTimeScale(1);
    h.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(rig.x(), 3.0f);
}

// The curve stands at 1, -1 and 0 at the three checks. The height is remapZero + curve x (remapOne
// - remapZero), added to the starting height of 2 when relative. Intensity scales the swing unless
// constantIntensity is set, so 0.5 gives 2.5 and 1.5 instead of 3 and 1.
struct CurveCase {
    const char* name;
    float intensity;
    bool constantIntensity;
    float remapZero, remapOne;
    bool relative;
    float peak, trough, end;  // y at 30 % and 60 % of the time, and at the end
};

class PositionAlongCurve : public testing::TestWithParam<CurveCase> {};

TEST_P(PositionAlongCurve, SwingsByTheRemappedCurve) {
    const CurveCase& c = GetParam();
    ::Test::Harness h(Fixture());
    h.Step();
    PositionRig rig;
    rig.target->transform()->SetPosition({5, 2, 0});
    rig.feedback->Mode = Modes::AlongCurve;
    rig.feedback->AnimateY = true;
    rig.feedback->AnimatePositionDuration = 1;
    rig.feedback->RemapCurveZero = c.remapZero;
    rig.feedback->RemapCurveOne = c.remapOne;
    rig.feedback->RelativePosition = c.relative;
    rig.feedback->timing.constantIntensity = c.constantIntensity;
    rig.Play(c.intensity);
    auto y = [&] { return rig.target->transform()->position().y; };
    h.StepSeconds(0.3);
    EXPECT_NEAR(y(), c.peak, 0.02f);
    // Just the Y axis is switched on, so x must stay at its starting 5.
    EXPECT_FLOAT_EQ(rig.target->transform()->position().x, 5.0f) << "axes left alone keep their start";
    h.StepSeconds(0.3);
    EXPECT_NEAR(y(), c.trough, 0.02f);
    h.StepSeconds(0.5);
    EXPECT_NEAR(y(), c.end, 1e-5f);
}

// In RemappedRange the range 1 to 3 gives 3, -1 and 1 for the curve's 1, -1 and 0; with the start
// of 2 added that makes 5, 1 and 3.
INSTANTIATE_TEST_SUITE_P(Cases, PositionAlongCurve,
                         testing::Values(CurveCase{"Defaults", 1, false, 0, 1, true, 3, 1, 2},
                                         CurveCase{"HalfIntensity", 0.5f, false, 0, 1, true, 2.5f, 1.5f, 2},
                                         CurveCase{"ConstantIntensity", 0.5f, true, 0, 1, true, 3, 1, 2},
                                         CurveCase{"RemappedRange", 1, false, 1, 3, true, 5, 1, 3},
                                         CurveCase{"Absolute", 1, false, 0, 1, false, 1, -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// With a gap of 0.2 s the targets set off at about 0, 0.2 and 0.4 s; without a gap they all set
// off in the first frame. The same checks serve both rounds by comparing against whether there is
// a gap.
TEST(PositionFeedback, TargetsStartOneGapApartAndEachRaisesTheEvent) {
    for (float gap : {0.2f, 0.0f}) {
        ::Test::Harness h(Fixture());
        h.Step();
        PositionRig rig;
        Engine::GameObject* second = MakeAt("Second", {0, 0, 0});
        Engine::GameObject* third = MakeAt("Third", {0, 0, 0});
        rig.feedback->AnimatePositionTargets = {rig.target, second, third};
        rig.feedback->AnimateDurationBetweenTargets = gap;
        int reached = 0;
        rig.feedback->OnObjReached.AddListener([&] { ++reached; });
        rig.Play();
        h.Step();
        const bool apart = gap > 0;
        EXPECT_GT(rig.x(), 0.0f) << gap;
        EXPECT_EQ(second->transform()->position().x > 0, !apart) << gap;
        // With a gap the first target is already moving, yet its event has not been raised,
        // because the event waits for the gap.
        EXPECT_EQ(reached, apart ? 0 : 3) << "raised as each move starts, after its gap";
        h.StepSeconds(0.25);
        EXPECT_GT(second->transform()->position().x, 0.0f) << gap;
        // About 0.27 s have passed: later than the second start at 0.2 s, earlier than the third
        // at 0.4 s.
        EXPECT_EQ(third->transform()->position().x > 0, !apart) << gap;
        h.StepSeconds(0.4);
        EXPECT_EQ(reached, 3) << gap;
    }
}

struct ReplayCase {
    const char* name;
    Modes mode;
    bool allowAdditive;
    // A guarded move ignores the replay and stays at 1.5. An additive one jumps back to 0, and a
    // move to a destination sets out again from 1.5 and ends at 1.5 + 3 = 4.5.
    float xAfterReplay;  // the replay comes when the first move is half way, at 1.5
    float xAtEnd;
};

class PositionReplay : public testing::TestWithParam<ReplayCase> {};

TEST_P(PositionReplay, ASecondPlayDuringAMoveIsIgnoredOnlyByGuardedModes) {
    const ReplayCase& c = GetParam();
    ::Test::Harness h(Fixture());
    h.Step();
    PositionRig rig;
    rig.feedback->Mode = c.mode;
    rig.feedback->AllowAdditivePlays = c.allowAdditive;
    // Equal corners shrink the random box to a single point, so the random mode has a predictable
    // end.
    rig.feedback->MinPosition = rig.feedback->MaxPosition = {3, 0, 0};
    rig.Play();
    h.StepSeconds(0.25);
    ASSERT_NEAR(rig.x(), 1.5f, 0.11f);
    rig.Play();
    EXPECT_NEAR(rig.x(), c.xAfterReplay, 0.11f);
    h.StepSeconds(1);
    EXPECT_NEAR(rig.x(), c.xAtEnd, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, PositionReplay,
                         testing::Values(ReplayCase{"AtoBGuarded", Modes::AtoB, false, 1.5f, 3},
                                         ReplayCase{"AtoBAdditive", Modes::AtoB, true, 0, 3},
                                         ReplayCase{"ToDestinationNeverIgnored", Modes::ToDestination, false, 1.5f, 4.5f},
                                         ReplayCase{"RandomDestinationNeverIgnored", Modes::RandomDestination, false,
                                                    1.5f, 4.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PositionFeedback, RandomPointsStayInTheirBoxAndDiffer) {
    ::Test::Harness h(Fixture(), 7);
    h.Step();
    PositionRig rig;
    rig.feedback->Mode = Modes::RandomDestination;
    // The box is meant in world coordinates here; a relative one would drift with each of the four
    // moves.
    rig.feedback->RelativePosition = false;
    rig.feedback->MinPosition = {-2, 1, 4};
    rig.feedback->MaxPosition = {2, 1, 4};
    std::vector<float> ends;
    for (int i = 0; i < 4; ++i) {
        rig.Play();
        // Longer than the 0.5 s move, so each end point is read at rest before the next play.
        h.StepSeconds(0.6);
        const Vec3 p = rig.target->transform()->position();
        EXPECT_GE(p.x, -2.0f);
        EXPECT_LE(p.x, 2.0f);
        EXPECT_FLOAT_EQ(p.y, 1.0f);
        EXPECT_FLOAT_EQ(p.z, 4.0f);
        ends.push_back(p.x);
    }
    EXPECT_NE(ends[0], ends[1]);

    // Between two random points: the move starts on the first, wherever the target was.
    rig.feedback->Mode = Modes::RandomAtoB;
    // The target is put back at z = 0, so finding it at 4 before any frame has run shows that the
    // play itself placed it on the first random point.
    rig.target->transform()->SetPosition({0, 0, 0});
    rig.Play();
    EXPECT_FLOAT_EQ(rig.target->transform()->position().z, 4.0f);
}

TEST(PositionFeedback, InterfaceSpaceMovesTheAnchoredPosition) {
    ::Test::Harness h(Fixture());
    h.Step();
    PositionRig rig;
    auto* rect = rig.target->AddComponent<Engine::RectTransform>();
    rect->SetAnchoredPosition({10, 20});
    rig.feedback->Space = CorvaneFeedbackPosition::Spaces::RectTransform;
    rig.feedback->Mode = Modes::ToDestination;
    // Relative to the anchored start: 10 + 100 = 110 and 20 - 20 = 0. The 7 has no place in a
    // two-dimensional position.
    rig.feedback->DestinationPosition = {100, -20, 7};
    rig.Play();
    h.StepSeconds(0.6);
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vec2(110, 0));
}

TEST(PositionFeedback, FinishAndResetOptions) {
    ::Test::Harness h(Fixture());
    h.Step();
    PositionRig rig;
    // Done before the first play, because the reset returns to the position found at
    // initialisation.
    rig.target->transform()->SetPosition({1, 0, 0});
    rig.feedback->SetInactiveOnFinish = true;
    rig.feedback->ResetPositionOnFinish = true;
    rig.Play();
    EXPECT_TRUE(rig.target->activeSelf());
    h.StepSeconds(0.6);
    EXPECT_FALSE(rig.target->activeSelf());
    // Finishing does not move the target back despite the option; that waits for the sequence's
    // reset. The end is 3 and not 4, so the start at 1 does not shift it.
    EXPECT_FLOAT_EQ(rig.x(), 3.0f);
    rig.sequence->ResetFeedbacks();
    EXPECT_FLOAT_EQ(rig.x(), 1.0f) << "back to where it was at initialisation";
    rig.Play();
    EXPECT_TRUE(rig.target->activeSelf()) << "each play activates its targets";
}

TEST(PositionFeedback, WithoutTargetsItWarnsOnceAndPlaysNothing) {
    ::Test::Harness h(Fixture());
    h.Step();
    Rig<CorvaneFeedbackPosition> rig;
    // The warning text contains the object's name, so it is set before the first play.
    rig.go->SetName("Mover");
    rig.Play();
    rig.Play();
    h.Step(20);
    int warnings = 0;
    // Counts exact matches over the whole log: two plays and twenty frames may leave just one
    // warning.
    for (const auto& line : h.log())
        if (line.condition == "The animate position target for Mover is null, you have to define it in the inspector")
            ++warnings;
    EXPECT_EQ(warnings, 1);
}

TEST(PositionFeedback, OnlyALiveFeedbackOrAnAutoPlayingSequenceStartsAMove) {
    ::Test::Harness h(Fixture());
    h.Step();
    PositionRig rig;
    rig.feedback->SetEnabled(false);
    rig.Play();
    h.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(rig.x(), 0.0f);
    // The feedback stays disabled; the sequence's auto-play setting alone is enough to let this
    // second play move the target.
    rig.sequence->autoPlayOnEnable = true;
    rig.Play();
    h.StepSeconds(0.1);
    EXPECT_GT(rig.x(), 0.0f);
}

}  // namespace
}  // namespace FeedbacksTest
