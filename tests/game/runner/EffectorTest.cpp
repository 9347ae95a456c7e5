/*
 * Drives speed, jump and fly effectors and the matching modifiers, and checks the runner's speed,
 * height and animation state. EffectorLevel starts a playing level and puts effectors out of the
 * runner's reach; tests then send the trigger calls themselves and step the level through blend,
 * hold and recovery. One test loads the fifth level instead and lets the runner meet the pads on
 * its own. The waits are chosen to land inside particular phases, so a changed blend speed or
 * duration means working them out again.
 */
#include "engine/physics/BoxCollider.h"
#include "game/core/FindObjectOfType.h"
#include "game/game_flow/PerformanceManager.h"
#include "game/runner/FlyEffector.h"
#include "game/runner/FlyModifier.h"
#include "game/runner/JumpModifier.h"
#include "game/runner/SpeedModifier.h"
#include "game/runner/JumpEffector.h"
#include "game/runner/SpeedEffector.h"
#include "tests/game/runner/RunnerLevel.h"
#include "tests/game/track/TrackRig.h"
#include <algorithm>

namespace RunnerTest {
namespace {

using Corvane::Game::FlyEffector;
using Corvane::Game::Interactable;
using Corvane::Game::JumpEffector;
using Corvane::Game::SpeedEffector;
using Operator = SpeedEffector::Operator;

// With the value 2 and a runner at 7.5, the runner's speed is the left operand: 7.5 - 2 = 5.5 and
// 7.5 / 2 = 3.75. Equality takes the value itself, Original keeps the runner's speed, and a number
// outside the enum gives 0.
TEST(SpeedEffector, EachOperatorFormsTheRequestedSpeedFromTheValueAndTheRunnersSpeed) {
    struct Case {
        Operator op;
        float expected;
    } cases[] = {{Operator::Add, 9.5f},     {Operator::Subtract, 5.5f}, {Operator::Multiply, 15},
                 {Operator::Divide, 3.75f}, {Operator::Equality, 2},    {Operator::Original, 7.5f},
                 {static_cast<Operator>(9), 0}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(SpeedEffector::Apply(c.op, 2, 7.5f), c.expected) << static_cast<int>(c.op);
}

// Effectors standing out of the running runner's way, touched by hand; the runner's own collider
// passes its layer and tag test.
struct EffectorLevel : RunnerLevel {
    // Tests begin with the level already playing, so the speed they change is the running speed of
    // 7.5, not that of a waiting runner.
    EffectorLevel() { Play(); }

    template <class T>
    T* MakeEffector() {
        Engine::GameObject* go = TrackTest::TrackRig::Make("Effector", {0, -100, 0});
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        T* effector = go->AddComponent<T>();
        // The mask has one bit per layer, so a runner on layer 3 would need the value 8.
        effector->m_InteractionLayers.value = 1u << runnerCollider().gameObject()->layer();
        effector->m_InteractionTags = {runnerCollider().gameObject()->tag()};
        // Repeated touches have to count, since a test enters the same effector twice.
        effector->m_SingleInteraction = false;
        effector->m_Colliders = {Engine::Ref<Engine::Collider>(box)};
        // The object is woken only after its fields are filled in. Keep that order, so that
        // anything the effector does on waking finds its layers, tags and colliders.
        TrackTest::TrackRig::Wake(go);
        return effector;
    }
    // A modifier on a new object under the runner, set up.
    template <class T>
    T* AddModifier() {
        // The modifier hangs under the runner's object, and one frame passes before it is
        // returned, so callers can use it at once.
        Engine::GameObject* go = TrackTest::TrackRig::Make("Modifier", Engine::Vec3(0), runner().gameObject());
        T* modifier = go->AddComponent<T>();
        TrackTest::TrackRig::Wake(go);
        Step();
        return modifier;
    }
    Engine::Collider& runnerCollider() { return *runner().m_MovementContainer->GetComponent<Engine::Collider>(); }
};

TEST(SpeedEffector, MultiplyTwoAtRunningSpeedAsksForFifteenWithinTheBoundsAndRecoversUnlessContinuous) {
    // Twice 7.5 is 15, which fits under a maximum of 20 but is cut to 12 under a maximum of 12.
    // Only the continuous change is still in force after the duration.
    struct Case {
        float maxSpeed;
        bool continuous;
        float requested;
        float afterDuration;
    } cases[] = {{20, false, 15, 7.5f}, {12, false, 12, 7.5f}, {20, true, 15, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "max " << c.maxSpeed << " continuous " << c.continuous);
        // Each case gets a new level, so a continuous speed from one cannot leak into the next.
        EffectorLevel level;
        level.speedSystem().m_MaxSpeed = c.maxSpeed;
        auto* effector = level.MakeEffector<SpeedEffector>();
        effector->m_OperatorEnter = Operator::Multiply;
        effector->m_SpeedEnter = 2;
        effector->m_ContinuousEnter = c.continuous;
        effector->m_EffectDuration = 1;
        effector->OnTriggerEnter(level.runnerCollider());
        level.StepSeconds(0.7);  // the blend takes 0.55 s at 2 a second
        EXPECT_FLOAT_EQ(level.follower().speed(), c.requested);
        // Now 1.2 s have passed. The one-second hold began after the 0.55 s blend and lasts until
        // about 1.55 s, so this check still falls inside it.
        level.StepSeconds(0.5);
        EXPECT_FLOAT_EQ(level.follower().speed(), c.requested) << "held for the effect's duration";
        // At 2.2 s the hold is over and a blend back of the same 0.55 s, ending near 2.1 s, is
        // done too.
        level.StepSeconds(1);
        EXPECT_FLOAT_EQ(level.follower().speed(), c.afterDuration);
    }
}

TEST(SpeedEffector, LeavingMakesItReadyAgainAndChangesTheSpeedWhateverItsState) {
    EffectorLevel level;
    auto* effector = level.MakeEffector<SpeedEffector>();
    auto* entered = TrackTest::TrackRig::Feedback("Entered");
    auto* left = TrackTest::TrackRig::Feedback("Left");
    effector->m_InteractionFeedback = TrackTest::TrackRig::SequenceOf(entered);
    effector->m_InteractionExitFeedback = TrackTest::TrackRig::SequenceOf(left);
    effector->m_OperatorEnter = Operator::Add;
    // Adding 0 asks for the speed the runner already has, so the speed changes checked below come
    // from the exits alone.
    effector->m_SpeedEnter = 0;
    effector->m_ContinuousEnter = true;
    effector->m_OperatorExit = Operator::Equality;
    effector->m_SpeedExit = 5;
    effector->m_ContinuousExit = true;

    effector->OnTriggerEnter(level.runnerCollider());
    level.StepSeconds(0.7);
    EXPECT_EQ(effector->m_State, Interactable::State::Interacted);
    // This collider's layer and tag do not pass the effector's test, so its leaving must not reset
    // the state.
    effector->OnTriggerExit(*TrackTest::TrackRig::Toucher(0, "Untagged"));
    EXPECT_EQ(effector->m_State, Interactable::State::Interacted) << "a stranger leaving is no exit";
    effector->OnTriggerExit(level.runnerCollider());
    EXPECT_EQ(effector->m_State, Interactable::State::None);
    EXPECT_EQ(left->plays, 1);
    level.StepSeconds(0.7);
    EXPECT_FLOAT_EQ(level.follower().speed(), 5);

    effector->m_SpeedExit = 6;
    // The effector is already back in None here. The exit feedback therefore stays silent, while
    // the new exit speed of 6 is still applied.
    effector->OnTriggerExit(level.runnerCollider());
    level.StepSeconds(0.7);
    EXPECT_EQ(left->plays, 1) << "only an interacted effector plays its exit";
    EXPECT_FLOAT_EQ(level.follower().speed(), 6) << "the exit change comes on every exit";
    // The first exit made the effector ready again, so this second entry plays the entry feedback
    // once more.
    effector->OnTriggerEnter(level.runnerCollider());
    EXPECT_EQ(entered->plays, 2);
}

TEST(Effectors, JumpAndFlyEffectorsLiftTheRunnerWithTheirHeightAndDuration) {
    EffectorLevel level;
    auto* jump = level.MakeEffector<JumpEffector>();
    jump->m_JumpHeight = 3;
    jump->m_EffectDuration = 0.5f;
    jump->OnTriggerEnter(level.runnerCollider());
    level.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(level.movement().localPosition().y, 3);
    EXPECT_EQ(level.runner().m_AnimState, AnimationState::Flying);
    level.StepSeconds(0.8);
    EXPECT_FLOAT_EQ(level.movement().localPosition().y, 0);
    EXPECT_EQ(level.runner().m_AnimState, AnimationState::Running);

    // Both flights use the same runner, so the order matters: the recovering one comes first and
    // leaves it on the ground, while the other leaves it at height 4.
    for (bool recover : {true, false}) {
        SCOPED_TRACE(recover);
        auto* fly = level.MakeEffector<FlyEffector>();
        fly->m_JumpHeight = 4;
        fly->m_EffectDuration = 1;
        fly->m_Recover = recover;
        fly->OnTriggerEnter(level.runnerCollider());
        // The flight is up after about 0.55 s and holds for 1 s, so 1.2 s falls within the hold.
        // The next check, at 2.7 s, comes after the descent.
        level.StepSeconds(1.2);
        EXPECT_FLOAT_EQ(level.movement().localPosition().y, 4);
        level.StepSeconds(1.5);
        EXPECT_FLOAT_EQ(level.movement().localPosition().y, recover ? 0 : 4);
    }
}

// The fifth level's pads, run over by the real runner down the middle of the road among the
// level's pick-ups and obstacles (whose knock-backs lift the runner too).
TEST(Effectors, TheFifthLevelsPadsSpeedUpAndLiftTheRunnerAsItRunsOverThem) {
    RunnerLevel level;
    Corvane::Managers::PerformanceManager::Instance()->LoadLevel(5);
    // Events heard before this point are dropped, so the wait below cannot be satisfied by an
    // earlier level's start event.
    level.ClearEvents();
    ASSERT_TRUE(level.StepUntilHeard("WaitTapToPlayStart"));
    level.Play();
    using Corvane::Core::Utilities::FindObjectOfType;
    auto* speed = FindObjectOfType<SpeedEffector>();
    auto* jump = FindObjectOfType<JumpEffector>();
    auto* fly = FindObjectOfType<FlyEffector>();
    ASSERT_TRUE(speed && jump && fly);
    bool jumped = false, flown = false;
    jump->OnInteractionAction.Add(&jumped, [&] { jumped = true; });
    fly->OnInteractionAction.Add(&flown, [&] { flown = true; });
    auto height = [&] { return level.movement().localPosition().y; };
    // The highest the runner gets within `seconds`.
    auto top = [&](double seconds) {
        float highest = 0;
        // Measuring also plays the game on: one second is 60 steps, and the height is read before
        // each of them.
        for (int i = 0; i < seconds * 60; ++i, level.Step()) highest = std::max(highest, height());
        return highest;
    };

    // The limits sit just inside the speeds aimed at, 15 and 7.5, so that rounding at the end of a
    // blend cannot stall the wait. The step count caps the wait, here at 15 s.
    ASSERT_TRUE(level.StepUntil([&] { return level.follower().speed() > 14.9f; }, 60 * 15)) << "the speed pad doubles the speed";
    ASSERT_TRUE(level.StepUntil([&] { return level.follower().speed() < 7.6f; }, 60 * 3)) << "and leaving it ends that";
    EXPECT_EQ(speed->m_State, Interactable::State::None) << "ready for the next runner";

    // The waits follow the order in which the runner meets the pads: speed, jump, then fly. Moving
    // the pads past one another in the level would break this sequence.
    ASSERT_TRUE(level.StepUntil([&] { return jumped; }, 60 * 30)) << "the ramp is reached";
    // The highest point must equal the pad's own height, so nothing else may lift the runner
    // higher during this second.
    EXPECT_FLOAT_EQ(top(1), jump->m_JumpHeight);
    // The runner has to be down again before the fly pad, or the height measured there could be
    // left over from the jump.
    ASSERT_TRUE(level.StepUntil([&] { return height() == 0; }, 60 * 3));

    ASSERT_TRUE(level.StepUntil([&] { return flown; }, 60 * 15)) << "the fly pad is reached";
    EXPECT_FLOAT_EQ(top(1), fly->m_JumpHeight);
    EXPECT_EQ(level.runner().m_AnimState, AnimationState::Flying);
    // One second has already gone by in top, so the descent has the pad's duration plus two
    // seconds in all from the touch.
    EXPECT_TRUE(level.StepUntil([&] { return height() == 0; }, 60 * (fly->m_EffectDuration + 1)))
        << "the pad lets the runner down after its duration";
}

TEST(Modifiers, SpeedDownThenSpeedUpBlendTogetherAndTheLaterOneDecidesThenBothRecover) {
    EffectorLevel level;
    auto* modifier = level.AddModifier<Corvane::Game::SpeedModifier>();
    modifier->m_AccelerationSpeed = 2;
    modifier->m_MinSpeed = 1;
    modifier->m_MaxSpeed = 20;
    modifier->m_Recover = true;
    modifier->SpeedDown();
    // One frame between the calls starts the second change while the first is still blending.
    level.Step();
    modifier->SpeedUp();
    level.StepSeconds(0.7);
    EXPECT_FLOAT_EQ(level.follower().speed(), 10);
    // The checks fall at about 0.7, 1.9 and 3.4 s: after the blend, within the two-second hold,
    // and after both changes have recovered.
    level.StepSeconds(1.2);
    EXPECT_FLOAT_EQ(level.follower().speed(), 10) << "both hold for two seconds";
    level.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(level.follower().speed(), 7.5f);
}

TEST(Modifiers, JumpAndFlightModifiersReadTheirDictionaryAndCallBackWhenDone) {
    EffectorLevel level;
    auto* jump = level.AddModifier<Corvane::Game::JumpModifier>();
    jump->m_JumpSpeed = 4;
    int jumped = 0;
    // Speed 4 takes about a quarter of a second each way, so with the 0.5 s hold the runner is up
    // at 0.4 s and down by 1.2 s. The callback belongs to the landing and not to the top.
    jump->StartModify(Corvane::Game::ModifierParameters{{"Height", 2.0f}, {"Duration", 0.5f}}, [&] { ++jumped; });
    level.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(level.movement().localPosition().y, 2);
    EXPECT_EQ(jumped, 0);
    level.StepSeconds(0.8);
    EXPECT_FLOAT_EQ(level.movement().localPosition().y, 0);
    EXPECT_EQ(jumped, 1);
    EXPECT_EQ(level.runner().m_AnimState, AnimationState::Running);

    // Unlike the fly system, a landing puts back the state from before the take-off, not `Flying`.
    auto* fly = level.AddModifier<Corvane::Game::FlyModifier>();
    fly->m_JumpSpeed = 2;
    int flown = 0;
    // Without recovery the callback comes once the runner is up, and the runner stays there.
    fly->StartModify(3, 0, false, [&] { ++flown; });
    level.StepSeconds(0.7);
    EXPECT_FLOAT_EQ(level.movement().localPosition().y, 3);
    EXPECT_EQ(level.runner().m_AnimState, AnimationState::Flying);
    EXPECT_EQ(flown, 1);
    // A second flight to height 0 brings the runner down. It counts as a flight of its own, so its
    // callback runs as well.
    fly->StartModify(0, 0, false, [&] { ++flown; });
    level.StepSeconds(0.7);
    EXPECT_FLOAT_EQ(level.movement().localPosition().y, 0);
    EXPECT_EQ(level.runner().m_AnimState, AnimationState::Running);
    EXPECT_EQ(flown, 2);
}

}  // namespace
}  // namespace RunnerTest
