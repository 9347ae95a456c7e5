/*
 * Drives double and triple gates made from their templates against a level's runner, weapon line
 * and bullets, and ends with the third level as it is played. The tests with a gate of their own
 * share one order: make it, step once so that it starts with the fields the test has set, call its
 * trigger or damage handler directly, then step 0.4 s before reading the spread, because the
 * change lands only after the touch. The spread in the shooter's m_ShootData decides whether a
 * gate is taken or breaks, and it carries over from one gate to the next within a level.
 */
#include "engine/core/Template.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/game_flow/PerformanceManager.h"
#include "game/shooting/BaseShooter.h"
#include "game/track/GateDoubleTriple.h"
#include "tests/game/track/PickupLevel.h"
#include "tests/game/track/GateRig.h"
#include <gtest/gtest.h>

namespace PickupTest {
namespace {

using namespace Corvane::Game;

// A double or triple gate from its template, uncovered and unlocked unless the test says otherwise,
// standing out of the running runner's way.
GateDoubleTriple* MakeGate(DoubleOrTriple type, bool question = false) {
    Engine::GameObject* go = Engine::Instantiate({type == DoubleOrTriple::Double ? "Track/GateDouble" : "Track/GateTriple"});
    go->transform()->SetPosition({0, -100, 0});
    auto* gate = go->GetComponent<GateDoubleTriple>();
    // Set before the caller's first step, the same gap in which the tests set hit counts and
    // locks, so that the gate starts with these values.
    gate->m_IsQuestionGate = question;
    return gate;
}

// The pointer to member lets one helper read either barrel of any weapon. It looks at the
// renderer's enabled flag, so a hidden barrel may still be an active object.
bool BarrelShown(const BaseShooter& weapon, Engine::Ref<Engine::GameObject> BaseShooter::*barrels) {
    return (weapon.*barrels)->GetComponent<Engine::MeshRenderer>()->enabled();
}

// A gate is taken only when the spread is lower than its type's own. Spread 2 through a triple
// gate becomes 3, while spread 2 through a double gate stays 2 and the gate breaks, so an equal
// spread counts as too wide.
TEST(GateDoubleTriple, ItWidensAVolleyNarrowerThanItsTypeAndBreaksOtherwise) {
    struct Case {
        int spread;
        DoubleOrTriple type;
        int after;
        bool taken;
    } cases[] = {{1, DoubleOrTriple::Double, 2, true},  {1, DoubleOrTriple::Triple, 3, true},
                 {2, DoubleOrTriple::Double, 2, false}, {2, DoubleOrTriple::Triple, 3, true},
                 {3, DoubleOrTriple::Double, 3, false}, {3, DoubleOrTriple::Triple, 3, false}};
    PickupLevel level;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spread " << c.spread << " type " << static_cast<int>(c.type));
        // One level serves all the cases, so the spread is written anew each time; the first case
        // leaves 2 behind, and the second has to begin at 1.
        level.shooter().m_ShootData.m_Spread = c.spread;
        GateDoubleTriple* gate = MakeGate(c.type);
        level.Step();
        gate->OnTriggerEnter(level.runnerCollider());
        level.StepSeconds(0.4);
        EXPECT_EQ(level.shooter().m_ShootData.m_Spread, c.after);
        // A taken gate is switched off as a whole, while a broken one stays active because its
        // fractures are shown below it.
        EXPECT_EQ(gate->gameObject()->activeSelf(), !c.taken);
        EXPECT_EQ(gate->m_Fractures->activeSelf(), !c.taken);
        EXPECT_FALSE(gate->m_GateRing->gameObject()->activeSelf()) << "the ring flew onto the weapon or broke";
        EXPECT_FALSE(gate->GetComponent<Engine::BoxCollider>()->enabled());
        if (c.taken) {
            // The ring ends under the triple mount for both types, so the double case expects
            // m_TripleSpread here too.
            EXPECT_EQ(gate->m_GateRing->parent(), level.shooter().GetCurrentShooter()->m_TripleSpread->transform());
        }
    }
}

// Both gates are passed in one level, so the triple gate meets the spread of 2 that the double
// gate left and still counts as wider.
TEST(GateDoubleTriple, TheBarrelsShowOnEveryWeaponOfTheLineAndTheCarriedWeaponPlaysItsFeedbacks) {
    PickupLevel level;
    RunnerShooterController& controller = level.shooter();
    // Guards the loops below, which would pass without checking anything if the list were empty.
    ASSERT_EQ(controller.m_EvolveDataList.size(), 5u);
    BaseShooter* carried = controller.GetCurrentShooter();
    auto* doubled = TrackTest::TrackRig::Feedback("Doubled");
    auto* tripled = TrackTest::TrackRig::Feedback("Tripled");
    // Only the carried weapon gets counting feedbacks, and it gets them before the first touch, so
    // each count covers this test's gates alone.
    carried->m_DoubleFeedbacks = TrackTest::TrackRig::SequenceOf(doubled);
    carried->m_TripleFeedbacks = TrackTest::TrackRig::SequenceOf(tripled);

    GateDoubleTriple* doubleGate = MakeGate(DoubleOrTriple::Double);
    level.Step();
    doubleGate->OnTriggerEnter(level.runnerCollider());
    level.StepSeconds(0.4);
    EXPECT_EQ(doubled->plays, 1);
    for (const EvolveData& weapon : controller.m_EvolveDataList) {
        EXPECT_TRUE(BarrelShown(*weapon.m_Shooter, &BaseShooter::m_DoubleSpread)) << weapon.m_Shooter->gameObject()->name();
        EXPECT_FALSE(BarrelShown(*weapon.m_Shooter, &BaseShooter::m_TripleSpread)) << weapon.m_Shooter->gameObject()->name();
    }

    GateDoubleTriple* triple = MakeGate(DoubleOrTriple::Triple);
    level.Step();
    triple->OnTriggerEnter(level.runnerCollider());
    level.StepSeconds(0.4);
    EXPECT_EQ(tripled->plays, 1);
    for (const EvolveData& weapon : controller.m_EvolveDataList) {
        // The triple barrels replace the double ones: at spread 3 the double renderer is off again
        // on all five weapons.
        EXPECT_FALSE(BarrelShown(*weapon.m_Shooter, &BaseShooter::m_DoubleSpread)) << weapon.m_Shooter->gameObject()->name();
        EXPECT_TRUE(BarrelShown(*weapon.m_Shooter, &BaseShooter::m_TripleSpread)) << weapon.m_Shooter->gameObject()->name();
    }
}

// Follows one gate through its whole life: covered, revealed by its second hit, still stopping
// bullets, and at last taken by the runner.
TEST(GateDoubleTriple, AQuestionGateIsRevealedByItsHitsAndIgnoresTheRunnerUntilThen) {
    PickupLevel level;
    GateDoubleTriple* gate = MakeGate(DoubleOrTriple::Double, true);
    gate->m_QuestionHitCount = 2;
    level.Step();
    // The expected colours are read from the gate's own preset, so the test keeps to the data if
    // the hues are retuned.
    const auto* preset = gate->m_Preset->GetTypeAdditionalBullet(DoubleOrTriple::Double);
    EXPECT_TRUE(gate->m_QuestionMark->activeSelf());
    EXPECT_EQ(gate->m_QuestionHealthText->text(), "2");
    EXPECT_EQ(gate->m_TypeText->text(), "");
    EXPECT_EQ(TrackTest::GateRig::ColorOf(gate->m_RendererFrames[0].Get()), preset->m_QuestionColor);

    // The refused touch has to leave the state at None, or the same gate could not be passed at
    // the end of the test.
    gate->OnTriggerEnter(level.runnerCollider());
    EXPECT_EQ(gate->m_State, Interactable::State::None) << "a hidden gate cannot be passed";
    PickupLevel::Shoot(gate);
    EXPECT_EQ(gate->m_QuestionHealthText->text(), "1");
    // The count goes from 1 to 0, and the gate is revealed within this call, with no step in
    // between.
    PickupLevel::Shoot(gate);
    EXPECT_FALSE(gate->m_IsQuestionGate);
    EXPECT_FALSE(gate->m_QuestionMark->activeSelf());
    EXPECT_EQ(gate->m_TypeText->text(), "DOUBLE");
    EXPECT_EQ(TrackTest::GateRig::ColorOf(gate->m_RendererFrames[0].Get()), preset->m_Color);
    Engine::Color plane = preset->m_Color;
    // The plane shares the frame's hue but is partly see-through, so only alpha differs from the
    // preset's colour.
    plane.a = 0.7f;
    EXPECT_EQ(TrackTest::GateRig::ColorOf(dynamic_cast<Engine::MeshRenderer*>(gate->m_RendererPlane.Get())), plane);

    Bullet* absorbed = PickupLevel::MakeBullet();
    gate->Damage(absorbed, {});
    EXPECT_FALSE(absorbed->gameObject()->activeSelf()) << "an uncovered gate still stops bullets";
    EXPECT_EQ(level.shooter().m_ShootData.m_Spread, 1) << "bullets never change the spread";
    gate->OnTriggerEnter(level.runnerCollider());
    level.StepSeconds(0.4);
    EXPECT_EQ(level.shooter().m_ShootData.m_Spread, 2);
}

TEST(GateDoubleTriple, ALockedGateIgnoresRunnerAndBulletsButACoveredOneStillCountsItsHits) {
    PickupLevel level;
    GateDoubleTriple* locked = MakeGate(DoubleOrTriple::Triple);
    locked->m_UseLockObstacle = true;
    // Differs from the first gate only in its cover, which shows that the lock blocks bullets for
    // an uncovered gate but not for a covered one.
    GateDoubleTriple* covered = MakeGate(DoubleOrTriple::Triple, true);
    covered->m_UseLockObstacle = true;
    covered->m_QuestionHitCount = 1;
    level.Step();

    Bullet* ignored = PickupLevel::MakeBullet();
    locked->Damage(ignored, {});
    EXPECT_TRUE(ignored->gameObject()->activeSelf()) << "the lock in front stops bullets, not the gate";
    PickupLevel::Shoot(covered);
    EXPECT_FALSE(covered->m_IsQuestionGate);
    // Taking the cover off does not take the lock off, so the revealed gate refuses the runner
    // just as the other one does.
    for (GateDoubleTriple* gate : {locked, covered}) {
        gate->OnTriggerEnter(level.runnerCollider());
        EXPECT_EQ(gate->m_State, Interactable::State::None);
    }
    // The earlier touch left the state at None, so the same gate can be passed once it is
    // unlocked, taking the spread from 1 to 3.
    locked->UnlockGate();
    locked->OnTriggerEnter(level.runnerCollider());
    level.StepSeconds(0.4);
    EXPECT_EQ(level.shooter().m_ShootData.m_Spread, 3);
}

}  // namespace
}  // namespace PickupTest

namespace PickupTest {
namespace {

// The third level as played: its triple gate near the start is taken, and its question double
// gate, once shot open and passed, breaks.
TEST(GateDoubleTriple, OnTheThirdLevelTheTripleGateIsTakenAndTheDoubleAfterItBreaks) {
    RunnerTest::RunnerLevel level;
    Corvane::Managers::PerformanceManager::Instance()->LoadLevel(3);
    // Forgets what was heard before, so that an earlier event of the same name cannot end the wait
    // below at once.
    level.ClearEvents();
    ASSERT_TRUE(level.StepUntilHeard("WaitTapToPlayStart"));
    level.Play();
    GateDoubleTriple* triple = PickupLevel::Placed<GateDoubleTriple>("TripleGate");
    GateDoubleTriple* doubleGate = PickupLevel::Placed<GateDoubleTriple>("DoubleGate");
    ASSERT_TRUE(triple && doubleGate);
    // Held by reference, so the waiting lambdas read the live spread and not a copy from the
    // start.
    Corvane::Game::ShootData& shot = level.runner().m_RunnerShooterController->m_ShootData;
    ASSERT_EQ(shot.m_Spread, 1);

    ASSERT_TRUE(level.StepUntil([&] { return shot.m_Spread == 3; }, 60 * 10)) << "the triple gate is passed";
    // A covered gate leaves its state at None when touched, so a changed state means that it was
    // revealed first. At spread 3 the double gate has nothing to add and breaks.
    ASSERT_TRUE(level.StepUntil([&] { return doubleGate->m_State != Interactable::State::None; }, 60 * 15))
        << "the double gate was shot open and passed";
    EXPECT_TRUE(doubleGate->m_Fractures->activeSelf());
    EXPECT_EQ(shot.m_Spread, 3);
}

}  // namespace
}  // namespace PickupTest
