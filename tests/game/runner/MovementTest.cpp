/*
 * Checks that the runner stands still under its start camera until Play, then runs along the path
 * at the tuned speed under the shooter camera.
 */
#include "tests/game/runner/RunnerLevel.h"
#include <cmath>

namespace RunnerTest {
namespace {

TEST(RunnerMovement, PlayStartRunsTheRunnerAlongThePathAtTheTunedSpeedUnderTheShooterCamera) {
    RunnerLevel level;
    level.Step(30);
    Runner& runner = level.runner();
    EXPECT_EQ(level.LiveCamera(), runner.m_VCamStart.Get());
    EXPECT_EQ(level.follower().speed(), 0);
    const float waiting = level.follower().distance();
    level.Step(30);
    EXPECT_EQ(level.follower().distance(), waiting) << "the runner moved before play";

    // The speed is set before Play, which takes it over at once.
    level.tuning().m_RunnerSpeed = 9;
    level.Play();
    EXPECT_EQ(level.follower().speed(), 9);
    EXPECT_EQ(runner.m_AnimState, AnimationState::Running);
    EXPECT_TRUE(level.steering().m_Active);
    const float start = level.follower().distance();
    level.Step(60);
    // One frame covers 0.15, so the tolerance allows about one frame more or less.
    EXPECT_NEAR(level.follower().distance() - start, 9, 0.2f);
    EXPECT_EQ(level.LiveCamera(), runner.m_VCamShooter.Get());
}

}  // namespace
}  // namespace RunnerTest
