/*
 * Calls the runner's jump and fly systems directly in a playing level and follows height,
 * animation state and callback count from take-off to landing. A jump comes down by itself,
 * whereas a flight does so only with recovery and otherwise waits for Land. The callback moves
 * with that: it comes at the top for a flight that stays up and after the landing for one that
 * recovers.
 */
#include "tests/game/runner/RunnerLevel.h"
#include <vector>

namespace RunnerTest {
namespace {

// The animation states the runner went through, each once per stretch.
struct StateTrail {
    std::vector<AnimationState> states;
    void Note(AnimationState s) {
        // Only the last entry is compared, so a state that returns later is listed again: Running,
        // Jumping, Running gives three entries.
        if (states.empty() || states.back() != s) states.push_back(s);
    }
};

float Height(RunnerLevel& level) { return level.movement().localPosition().y; }

TEST(RunnerJump, AJumpWhileRunningRisesHoldsLandsAndEndsBackInRunning) {
    RunnerLevel level;
    level.Play();
    level.Step(10);
    int calls = 0;
    level.jumpSystem().m_JumpSpeed = 3;
    level.jumpSystem().Jump(2.5f, 0.5f, [&] { ++calls; });
    StateTrail trail;
    float highest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // The state is noted before the first step, so Jumping must already be set when Jump
        // returns; otherwise Running would head the trail.
        trail.Note(level.runner().m_AnimState);
        highest = std::max(highest, Height(level));
        level.Step();
    }
    EXPECT_EQ(trail.states, (std::vector<AnimationState>{AnimationState::Jumping, AnimationState::Flying,
                                                         AnimationState::Landing, AnimationState::Running}));
    EXPECT_FLOAT_EQ(highest, 2.5f);
    EXPECT_EQ(Height(level), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(level.movement().localPosition().x, 0, 1e-4f) << "the jump moved the runner sideways";
}

TEST(RunnerJump, ABlendWithStepsAboveATenthStopsShortOfItsHeight) {
    RunnerLevel level;
    level.Play();
    // At 60 frames a second t goes 0.3, 0.6, 0.9, and 0.9 of height 2 is the 1.8 expected below.
    level.jumpSystem().m_JumpSpeed = 18;  // 0.3 a frame: the last height written is at t = 0.9
    level.jumpSystem().Jump(2, 1, {});
    float highest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        level.Step();
        highest = std::max(highest, Height(level));
    }
    EXPECT_NEAR(highest, 1.8f, 1e-4f);
}

TEST(RunnerFly, AFlightWithoutRecoveryStaysUpUntilLandRestoresTheStateItFound) {
    RunnerLevel level;
    level.Play();
    int calls = 0;
    level.flySystem().Fly(3, 0.5f, false, [&] { ++calls; });
    // Four seconds are far beyond the 0.5 s duration, which shows that the duration alone does not
    // bring this flight down.
    level.StepSeconds(4);
    EXPECT_FLOAT_EQ(Height(level), 3);
    EXPECT_EQ(level.runner().m_AnimState, AnimationState::Flying);
    EXPECT_EQ(calls, 1) << "called once up";

    level.flySystem().Land();
    level.Step();
    EXPECT_EQ(level.runner().m_AnimState, AnimationState::Landing);
    level.StepSeconds(2);
    EXPECT_EQ(Height(level), 0);
    // Land was called in mid-flight, so the state it puts back is Flying, even with the runner on
    // the ground.
    EXPECT_EQ(level.runner().m_AnimState, AnimationState::Flying) << "the state the landing found";
}

TEST(RunnerFly, AFlightWithRecoveryComesDownAfterItsDurationAndPutsTheRunningStateBack) {
    RunnerLevel level;
    level.Play();
    int calls = 0;
    level.flySystem().Fly(3, 1, true, [&] { ++calls; });
    // The hold ends at about 1.55 s, so this check has only some three frames to spare.
    level.StepSeconds(1.5);  // up in 0.55 s at speed 2, then holding
    EXPECT_FLOAT_EQ(Height(level), 3);
    EXPECT_EQ(level.runner().m_AnimState, AnimationState::Flying);
    EXPECT_EQ(calls, 0);
    level.StepSeconds(1.5);
    EXPECT_EQ(Height(level), 0);
    EXPECT_EQ(level.runner().m_AnimState, AnimationState::Running);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace RunnerTest
