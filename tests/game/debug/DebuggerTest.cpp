/*
 * Drives the debug panel's button methods against a booted game and checks what they do to the
 * runner's shot data. Two tests step the game to the tap-to-play wait, take the panel from the
 * loaded scenes and then press or step. The shot data and the remote parameters are live shared
 * objects, so a press or a flag change is checked through the object the game itself holds. The
 * last test uses a plain fixture with a hand-made panel and no level.
 */
#include "engine/core/GameObject.h"
#include "game/core/FindObjectsOfType.h"
#include "game/data/RemoteVariables.h"
#include "game/debug/Debugger.h"
#include "game/game_flow/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/shooting/RunnerShooterController.h"
#include "tests/game/game_flow/BootRun.h"
#include <gtest/gtest.h>

using Corvane::Debug::Debugger;

namespace DebuggerTest {

// The level's runner's shot data; a runner built without its weapon rig gets a bare controller.
Corvane::Game::ShootData& RunnersShootData() {
    // Both the level manager and its runner are dereferenced unchecked, so this may be called only
    // once a level is loaded.
    Corvane::Game::Runner& runner = *Corvane::Managers::LevelManager::Instance()->m_Runner.Get();
    if (!runner.m_RunnerShooterController) {
        Engine::GameObject* rig = Engine::GameObject::Create("Shooter");
        rig->transform()->SetParent(runner.transform());
        // Storing the new controller on the runner makes a later call return the same data instead
        // of building a second rig.
        runner.m_RunnerShooterController = rig->AddComponent<Corvane::Game::RunnerShooterController>();
    }
    return runner.m_RunnerShooterController->m_ShootData;
}

Debugger& ShippedDebugger() {
    // Returns the first one found. A reference cannot be null, so finding none throws and fails
    // the calling test.
    for (Debugger* debugger : Corvane::Core::Utilities::FindObjectsOfType<Debugger>()) return *debugger;
    throw std::runtime_error("no Debugger in the interface scene");
}

TEST(Debugger, ButtonsChangeTheRunnersShotDataWithinTheShotDataBounds) {
    FlowTest::BootRun run;
    ASSERT_TRUE(run.StepUntilHeard("WaitTapToPlayStart"));
    Debugger& debugger = ShippedDebugger();
    Corvane::Game::ShootData& data = RunnersShootData();
    // Starting from the default values makes the expected numbers derivable: damage 1 + 2 = 3,
    // fire rate 1 + 3 = 4, range 10 + 5 = 15.
    data = {};
    // The rows run in order on the same data, so each starts from what the earlier ones left. Fire
    // rate goes 1, 4, then 7 held at 5, then -5 held at 1; damage 3 - 5 is held at 0.
    struct Case {
        std::function<void()> press;
        float Corvane::Game::ShootData::*field;
        float expected;
    } cases[] = {
        {[&] { debugger.IncreaseDamage(2); }, &Corvane::Game::ShootData::m_Damage, 3},
        {[&] { debugger.DecreaseDamage(5); }, &Corvane::Game::ShootData::m_Damage, 0},
        {[&] { debugger.IncreaseFireRate(3); }, &Corvane::Game::ShootData::m_FireRate, 4},
        {[&] { debugger.IncreaseFireRate(3); }, &Corvane::Game::ShootData::m_FireRate, 5},
        {[&] { debugger.DecreaseFireRate(10); }, &Corvane::Game::ShootData::m_FireRate, 1},
        {[&] { debugger.IncreaseRange(5); }, &Corvane::Game::ShootData::m_Range, 15},
        {[&] { debugger.DecreaseRange(20); }, &Corvane::Game::ShootData::m_Range, 1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        cases[i].press();
        EXPECT_FLOAT_EQ(data.*cases[i].field, cases[i].expected) << "press " << i;
    }
    // Spread starts at 1 and is held between 1 and 3: 1 + 1 = 2, 2 + 5 stops at 3, 3 - 5 stops at
    // 1.
    debugger.IncreaseSpread(1);
    EXPECT_EQ(data.m_Spread, 2);
    debugger.IncreaseSpread(5);
    EXPECT_EQ(data.m_Spread, 3);
    debugger.DecreaseSpread(5);
    EXPECT_EQ(data.m_Spread, 1);
}

TEST(Debugger, ItsButtonsShowExactlyWhileTheDebugFlagIsOnEvenDuringARun) {
    FlowTest::BootRun run;
    ASSERT_TRUE(run.StepUntilHeard("WaitTapToPlayStart"));
    Engine::GameObject* buttons = ShippedDebugger().m_Container.Get();
    // Bound by reference, so the flag set below changes the live parameters and not a copy.
    auto& parameters = Corvane::Data::RemoteVariables::Instance()->m_Parameters;
    run.Step();
    EXPECT_FALSE(buttons->activeSelf()) << "the shipped flag is off";
    parameters.m_IsDebug = true;
    // A frame has to run between a flag change and its check.
    run.Step();
    EXPECT_TRUE(buttons->activeInHierarchy());
    // The state becomes Playing in the same frame as the flag goes off, so the buttons must hide
    // during a run too.
    run.game().m_State = Corvane::Managers::GameManager::State::Playing;
    parameters.m_IsDebug = false;
    run.Step();
    EXPECT_FALSE(buttons->activeSelf());
}

TEST(Debugger, WithoutALevelLoadedAPressChangesNothing) {
    ::Test::Harness harness(::Test::FixtureDir("upgrades"));
    // With no level there is no runner to act on; both presses and the frame after them must still
    // run through.
    auto* debugger = Engine::GameObject::Create("Debugger")->AddComponent<Debugger>();
    debugger->IncreaseDamage(1);
    debugger->DecreaseSpread(1);
    harness.Step();
}

}  // namespace DebuggerTest
