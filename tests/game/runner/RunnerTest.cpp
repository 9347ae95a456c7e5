/*
 * Checks how the runner reacts to knock-backs, game events, the S key and animation changes. Each
 * test boots its own level, acts through the runner, the event bus or scripted input, steps frames
 * and reads the result from the follower, the steering, the camera or the animator. GiveWeapons
 * adds a shooter controller where a test needs to see whether shooting is allowed. Frame counts
 * matter throughout: they place the checks just before or just after a timer runs out.
 */
#include "engine/anim/Animator.h"
#include "game/core/EventManager.h"
#include "game/shooting/RunnerShooterController.h"
#include "tests/game/runner/RunnerLevel.h"
#include <vector>

namespace RunnerTest {
namespace {

using Corvane::Game::RunnerShooterController;
using Corvane::Managers::EventManager;
using GameState = Corvane::Managers::GameManager::State;

// A bare shooter controller on a child of the runner, wired in, so the permission to shoot shows.
RunnerShooterController& GiveWeapons(RunnerLevel& level) {
    Engine::GameObject* holder = Engine::GameObject::Create("Test Shooter");
    holder->transform()->SetParent(level.runner().transform(), false);
    auto* shooter = holder->AddComponent<RunnerShooterController>();
    level.runner().m_RunnerShooterController = shooter;
    // Starts as allowed, so that a later false can be put down to the runner.
    shooter->m_AllowShoot = true;
    return *shooter;
}

TEST(RunnerJumpBack, WhilePlayingTheRunnerGoesBackForASecondWithAJumpAndNoShooting) {
    RunnerLevel level;
    level.Play();
    RunnerShooterController& shooter = GiveWeapons(level);
    // A second and a half at 7.5 units a second puts about 11 units behind the runner, more than
    // the knock-back takes away.
    level.Step(90);
    const float before = level.follower().distance();
    level.runner().JumpBack();
    EXPECT_EQ(level.follower().direction(), Engine::SplineDirection::Backward);
    EXPECT_FALSE(shooter.m_AllowShoot);
    float highest = 0;
    // 57 frames are 0.95 s, just short of the second after which direction and weapons are
    // restored.
    for (int frame = 0; frame < 57; ++frame) {
        level.Step();
        highest = std::max(highest, level.movement().localPosition().y);
    }
    // The way back is run at the normal speed: 7.5 * 57 / 60 is 7.125 units.
    EXPECT_NEAR(level.follower().distance(), before - 7.5f * 57 / 60, 0.2f);
    EXPECT_NEAR(highest, level.jumpSystem().m_JumpHeight, 1e-4f);
    EXPECT_EQ(level.movement().localPosition().y, 0) << "landed within the second";
    EXPECT_FALSE(shooter.m_AllowShoot);
    EXPECT_EQ(level.follower().direction(), Engine::SplineDirection::Backward);
    // Makes 61 frames since the knock-back, just past the second.
    level.Step(4);
    EXPECT_TRUE(shooter.m_AllowShoot);
    EXPECT_EQ(level.follower().direction(), Engine::SplineDirection::Forward);
    const float turned = level.follower().distance();
    level.Step(30);
    // 30 frames forward are 3.75 units, so 3 leaves room for the frames around the turn.
    EXPECT_GT(level.follower().distance(), turned + 3);
}

TEST(RunnerJumpBack, ASecondKnockBackRisesFromWhereTheFirstJumpIsAndTheFirstTimerStillRestores) {
    RunnerLevel level;
    level.Play();
    RunnerShooterController& shooter = GiveWeapons(level);
    level.runner().JumpBack();
    // Half a second in, the first jump is still in the air and its timer still has half a second
    // to go.
    level.Step(30);
    const float height = level.movement().localPosition().y;
    ASSERT_GT(height, 0.5f);
    level.runner().JumpBack();
    level.Step();
    EXPECT_GE(level.movement().localPosition().y, height - 1e-4f) << "the second rise started from the ground";
    // Now 65 frames have passed since the first knock-back but just 35 since the second, so a
    // timer restarted by the second would not have run out yet.
    level.Step(34);
    EXPECT_TRUE(shooter.m_AllowShoot) << "the first timer gives the weapons back";
    EXPECT_EQ(level.follower().direction(), Engine::SplineDirection::Forward);
}

TEST(RunnerJumpBack, OutsidePlayItDoesNothing) {
    for (GameState state : {GameState::WaitingTapToPlay, GameState::Finishing, GameState::Completed}) {
        SCOPED_TRACE(static_cast<int>(state));
        RunnerLevel level;
        // The constructor already leaves the level waiting for the tap, so that case must not
        // start play.
        if (state != GameState::WaitingTapToPlay) level.Play();
        RunnerShooterController& shooter = GiveWeapons(level);
        level.Step();
        // Written straight into the manager, so that nothing but the state differs from a level in
        // which the knock-back would work.
        level.game().m_State = state;
        level.runner().JumpBack();
        EXPECT_EQ(level.follower().direction(), Engine::SplineDirection::Forward);
        EXPECT_TRUE(shooter.m_AllowShoot);
        level.Step(10);
        EXPECT_EQ(level.movement().localPosition().y, 0);
        EXPECT_NE(level.runner().m_AnimState, AnimationState::Jumping);
    }
}

TEST(RunnerEvents, SimulationAndFinishChangeStateMovementWeaponsAndCamera) {
    RunnerLevel level;
    level.Play();
    Runner& runner = level.runner();
    RunnerShooterController& shooter = GiveWeapons(level);
    Engine::GameObject* weapons = Engine::GameObject::Create("Weapons");
    weapons->transform()->SetParent(shooter.transform(), false);
    shooter.m_Container = weapons->transform();

    // No frame is stepped before the checks, so the listeners must have done their work by the
    // time TriggerEvent returns.
    EventManager::TriggerEvent("SimulationEnter");
    EXPECT_EQ(runner.m_State, Runner::State::Simulation);
    EXPECT_FALSE(level.steering().m_Active);
    EXPECT_EQ(level.follower().speed(), 0);
    EXPECT_FALSE(shooter.m_AllowShoot) << "the weapons were hidden";

    // Hidden by hand so that the exit starts from hidden weapons. The result is read from
    // m_AllowShoot, not from the container.
    weapons->SetActive(false);
    EventManager::TriggerEvent("SimulationExit");
    level.Step();
    EXPECT_EQ(runner.m_State, Runner::State::Shooter);
    EXPECT_TRUE(level.steering().m_Active);
    EXPECT_EQ(level.follower().speed(), level.tuning().m_RunnerSpeed);
    EXPECT_TRUE(shooter.m_AllowShoot) << "the weapons were shown";
    EXPECT_EQ(level.LiveCamera(), runner.m_VCamShooter.Get());

    EventManager::TriggerEvent("OnFinish");
    level.Step();
    EXPECT_EQ(runner.m_State, Runner::State::Finish);
    EXPECT_TRUE(level.steering().m_Active) << "the finish line leaves the movement alone";
    EXPECT_EQ(level.LiveCamera(), runner.m_VCamFinish.Get());
}

TEST(RunnerEvents, EnablingForcesShooterAndShowsTheWeapons) {
    RunnerLevel level;
    Runner& runner = level.runner();
    RunnerShooterController& shooter = GiveWeapons(level);
    Engine::GameObject* weapons = Engine::GameObject::Create("Weapons");
    weapons->transform()->SetParent(shooter.transform(), false);
    weapons->SetActive(false);
    shooter.m_Container = weapons->transform();
    shooter.m_AllowShoot = false;
    // The state and the permission are both set to the opposite of what is expected, so both can
    // be seen to come from enabling the runner again.
    runner.SetState(Runner::State::Simulation);
    runner.SetEnabled(false);
    runner.SetEnabled(true);
    EXPECT_EQ(runner.m_State, Runner::State::Shooter);
    EXPECT_TRUE(shooter.m_AllowShoot);

    // Cleared once more, because entering Finish would otherwise show nothing if it granted the
    // permission.
    shooter.m_AllowShoot = false;
    runner.SetState(Runner::State::Finish);
    EXPECT_FALSE(shooter.m_AllowShoot) << "the finish state leaves the weapons as they are";
}

TEST(RunnerKeys, TheSKeyFreezesAndResumesTheRunnerOnThePath) {
    RunnerLevel level;
    level.Play();
    level.Input(R"({"t": 0.02, "key": "S"})");
    // Three frames are 0.05 s, enough to get past the key at 0.02 s before the distance is noted.
    level.Step(3);
    const float frozen = level.follower().distance();
    level.Step(30);
    EXPECT_EQ(level.follower().distance(), frozen);
    EXPECT_FALSE(level.follower().enabled());
    level.Input(R"({"t": 0.02, "key": "S"})");
    // Three frames for the key and 30 for running, about 3.75 units at 7.5 a second.
    level.Step(33);
    EXPECT_TRUE(level.follower().enabled());
    EXPECT_GT(level.follower().distance(), frozen + 3);
}

TEST(RunnerCharacter, TheCharactersAnimatorPlaysTheRunnersAnimationState) {
    RunnerLevel level;
    Runner& runner = level.runner();
    auto* animator = runner.m_RotationContainer->GetComponentInChildren<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    level.Step();
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // The animator's states must carry the same names as the enumerators, so a new enumerator
    // needs an animator state of its own name. The step lets the animator take up the change
    // before its state is read.
    for (const auto& [name, value] : Engine::EnumNames<AnimationState>::Get().values) {
        SCOPED_TRACE(name);
        runner.ChangeAnimation(static_cast<AnimationState>(value));
        level.Step();
        EXPECT_EQ(animator->currentStateName(), name);
    }
    level.Play();
    level.Step();
    EXPECT_EQ(animator->currentStateName(), "Running");
}

}  // namespace
}  // namespace RunnerTest
