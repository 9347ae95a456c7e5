/*
 * Checks steering in its two stages. A drag moves the target HorizontalPos at 3 units per 100
 * pixels within the tuned limits, and the movement container then covers a fraction of the
 * remaining way each frame while the runner runs. The rotation container tilts against the drag
 * and eases back once the finger is up. Tests that change the tuning write it into the shared
 * parameters of a freshly booted level.
 */
#include "tests/game/runner/RunnerLevel.h"
#include <cmath>
#include <vector>

namespace RunnerTest {
namespace {

TEST(RunnerSteering, ADragOfAHundredPixelsMovesTheTargetThreeUnitsAndTheContainerHalfTheRestEachFrame) {
    RunnerLevel level;
    level.Play();
    level.Drag(100);
    EXPECT_NEAR(level.steering().HorizontalPos, 3, 1e-3f);
    level.Step(30);
    EXPECT_NEAR(level.movement().localPosition().x, 3, 1e-3f);

    // A drag of zero seconds puts the target back at once, so the frames after it show pure
    // smoothing.
    level.Drag(-100, 0);
    EXPECT_NEAR(level.steering().HorizontalPos, 0, 1e-3f);
    // With the target at 0, the position is itself the remaining way, so halving shows as a ratio
    // of 2 between neighbouring frames.
    std::vector<float> seen;
    for (int frame = 0; frame < 4; ++frame) {
        level.Step();
        seen.push_back(level.movement().localPosition().x);
    }
    // The drag's frames have already halved the way twice.
    EXPECT_NEAR(seen[0] / seen[1], 2, 1e-3f);
    EXPECT_NEAR(seen[1] / seen[2], 2, 1e-3f);
    EXPECT_NEAR(seen[2] / seen[3], 2, 1e-3f);
    EXPECT_EQ(level.movement().localPosition().y, 0) << "steering moved the runner up";
}

TEST(RunnerSteering, SmoothingCountsAsAFractionBetweenZeroAndOne) {
    // Values outside the range act like its ends: -1 never moves the container and 3 puts it on
    // the target in one frame.
    struct Case {
        float smoothing;
        float afterOneFrame;  // of the way from 0 to the target
    } cases[] = {{0, 0}, {-1, 0}, {0.25f, 0.25f}, {1, 1}, {3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "smoothing " << c.smoothing);
        RunnerLevel level;
        level.tuning().m_RunnerHorizontalSmoothing = c.smoothing;
        // The finger moves the target while the runner waits; the container follows once it runs.
        level.Drag(100);
        EXPECT_NEAR(level.steering().HorizontalPos, 3, 1e-3f);
        EXPECT_EQ(level.movement().localPosition().x, 0);
        level.Play();
        // Read after Play, whose own frames may already have moved the container. The step is
        // therefore measured against what is left: from 0 with 0.25 it would be 0.75.
        const float before = level.movement().localPosition().x;
        level.Step();
        EXPECT_NEAR(level.movement().localPosition().x - before, (3 - before) * c.afterOneFrame, 1e-4f);
    }
}

TEST(RunnerSteering, TheTargetStaysWithinTheTunedLimits) {
    // The target itself is held at the limit, with no overshoot kept: 400 pixels would be 12 units
    // but stop at 4, and 100 back give 1. With limits of -1 and 2, 200 pixels stop at 2 and 50
    // back give 0.5.
    struct Case {
        const char* name;
        Engine::Vec2 limits;
        std::vector<float> drags;
        float target;
    } cases[] = {
        {"far right", {-4, 4}, {400}, 4},
        {"far left", {-4, 4}, {-400}, -4},
        {"back from the edge", {-4, 4}, {400, -100}, 1},
        {"tuned limits", {-1, 2}, {200, -50}, 0.5f},
        {"tuned limits, left", {-1, 2}, {-300}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunnerLevel level;
        level.tuning().m_RunnerHorizontalLimits = c.limits;
        level.Play();
        for (float dx : c.drags) level.Drag(dx);
        EXPECT_NEAR(level.steering().HorizontalPos, c.target, 1e-3f);
        level.Step(30);
        EXPECT_NEAR(level.movement().localPosition().x, c.target, 1e-3f);
    }
}

// The tilt's z angle as a signed value.
float Tilt(RunnerLevel& level) {
    // The engine's angle may come as 345 for a tilt of -15.
    const float z = level.rotation().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

TEST(RunnerSteering, DraggingTiltsAgainstTheDragAndLiftingTheFingerEasesTheTiltBack) {
    RunnerLevel level;
    level.Play();
    level.Input(R"({"t": 0.02, "drag": {"from": [540, 1300], "to": [1040, 1300], "seconds": 1}})");
    // The drag lasts until 1.02 s, so the finger is still moving here.
    level.StepSeconds(0.8);
    EXPECT_LT(Tilt(level), -15) << "a drag to the right tilts to the negative angle";
    EXPECT_GE(Tilt(level), -20);
    level.StepSeconds(0.4);
    ASSERT_EQ(level.steering().RotationY, 0) << "the finger is up";
    float tilt = Tilt(level);
    for (int frame = 0; frame < 5; ++frame) {
        // Each frame takes off 7 times the frame time as a share of the tilt: from -18 at a
        // sixtieth of a second, 2.1 degrees, leaving -15.9.
        const float expected = tilt - tilt * 7 * ::Test::Harness::kFrame;
        level.Step();
        tilt = Tilt(level);
        EXPECT_NEAR(tilt, expected, 1e-3f) << "frame " << frame;
    }
    level.StepSeconds(2);
    EXPECT_NEAR(Tilt(level), 0, 0.01f);

    level.Input(R"({"t": 0.02, "drag": {"from": [540, 1300], "to": [140, 1300], "seconds": 1}})");
    level.StepSeconds(0.8);
    EXPECT_GT(Tilt(level), 15) << "a drag to the left tilts to the positive angle";
}

TEST(RunnerSteering, WithRotationSwitchedOffTheTiltStaysWhereItWas) {
    RunnerLevel level;
    level.Play();
    level.Input(R"({"t": 0.02, "drag": {"from": [540, 1300], "to": [1040, 1300], "seconds": 0.5}})");
    level.StepSeconds(0.3);
    // Switched off in the middle of the drag, so the tilt must neither grow with the rest of it
    // nor ease back after the finger lifts.
    level.tuning().m_RunnerRotateActive = false;
    const float tilt = Tilt(level);
    ASSERT_LT(tilt, -5);
    level.StepSeconds(1);
    EXPECT_NEAR(Tilt(level), tilt, 1e-3f);
    // 500 pixels would be 15 units; the limit holds the target at 4.
    EXPECT_NEAR(level.steering().HorizontalPos, 4, 1e-3f) << "steering itself goes on";
}

}  // namespace
}  // namespace RunnerTest
