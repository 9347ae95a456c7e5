/*
 * Checks how ChangeSpeed blends the follower's speed to a requested value, keeps it or returns
 * from it. The runner starts at 7.5 units a second, and each test steps through the blend and
 * reads the speed at chosen moments. The last two arguments choose recovery and give the callback
 * that runs after it.
 */
#include "tests/game/runner/RunnerLevel.h"

namespace RunnerTest {
namespace {

TEST(RunnerSpeed, WithoutRecoveryTheRunnerKeepsTheBoundedSpeedAndTheCallbackNeverRuns) {
    // Requests are held between 2 and 20: 100 ends at 20 and 0 at 2.
    struct Case {
        float requested;
        float kept;
    } cases[] = {{12, 12}, {100, 20}, {0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        RunnerLevel level;
        level.Play();
        bool called = false;
        level.speedSystem().ChangeSpeed(c.requested, 0.5f, false, [&] { called = true; });
        level.StepSeconds(0.25);
        const float midway = level.follower().speed();
        EXPECT_GT(std::abs(midway - 7.5f), 0.5f);
        EXPECT_GT(std::abs(midway - c.kept), 0.5f) << "the change blends in over frames";
        level.StepSeconds(3);
        EXPECT_FLOAT_EQ(level.follower().speed(), c.kept);
        EXPECT_FALSE(called);
    }
}

TEST(RunnerSpeed, WithRecoveryTheRunnerReturnsToTheRunningSpeedTunedAtThatMoment) {
    RunnerLevel level;
    level.Play();
    int calls = 0;
    level.speedSystem().ChangeSpeed(15, 1, true, [&] { ++calls; });
    level.StepSeconds(0.7);  // the blend takes 0.55 s at 2 a second
    EXPECT_FLOAT_EQ(level.follower().speed(), 15);
    // Changed during the hold, so a return speed remembered from the call would show as 7.5.
    level.tuning().m_RunnerSpeed = 10;
    // At 1.2 s, before the blend and the held second end at about 1.55 s.
    level.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(level.follower().speed(), 15) << "held for the duration";
    EXPECT_EQ(calls, 0);
    level.StepSeconds(1);
    EXPECT_FLOAT_EQ(level.follower().speed(), 10);
    EXPECT_EQ(calls, 1);
}

TEST(RunnerSpeed, ASpeedChangeWhileStandingMovesTheRunnerWithoutSteering) {
    RunnerLevel level;
    level.speedSystem().ChangeSpeed(6, 0, false, {});
    level.StepSeconds(1);
    EXPECT_FLOAT_EQ(level.follower().speed(), 6);
    EXPECT_FALSE(level.steering().m_Active);
    level.Drag(100);
    EXPECT_EQ(level.movement().localPosition().x, 0);
}

TEST(RunnerSpeed, ABlendWithStepsAboveATenthStopsShortOfItsTarget) {
    RunnerLevel level;
    level.Play();
    level.speedSystem().m_AccelerationSpeed = 18;  // 0.3 a frame
    level.speedSystem().ChangeSpeed(17.5f, 0, false, {});
    level.StepSeconds(0.5);
    // 18 / 60 is 0.3 a frame: the blend reaches 0.9, the next step would pass 1, and the speed
    // stays at 16.5.
    EXPECT_NEAR(level.follower().speed(), 7.5f + 10 * 0.9f, 1e-3f);
}

}  // namespace
}  // namespace RunnerTest
