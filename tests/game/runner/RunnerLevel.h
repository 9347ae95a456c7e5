/*
 * Boots the game headless and gives the runner tests one handle on it. The constructor steps until
 * the level waits for a tap, and Play then marks that tap as passed and steps until play starts.
 * The accessors look the objects up through the managers at each call and return references into
 * the running game, so what a test writes, the game reads. Input and Drag queue scripted touches
 * and keys, which take effect as frames are stepped.
 */
#pragma once
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/LevelLoopStateDB.h"
#include "game/data/RemoteVariables.h"
#include "game/game_flow/ActionWaitTapToPlay.h"
#include "game/game_flow/LevelManager.h"
#include "game/runner/FlySystem.h"
#include "game/runner/HorizontalMovementSystem.h"
#include "game/runner/JumpSystem.h"
#include "game/runner/Runner.h"
#include "game/runner/SpeedSystem.h"
#include "tests/game/game_flow/BootRun.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace RunnerTest {

using Corvane::Game::Runner;
using AnimationState = Runner::AnimationState;

// The real game booted headless up to the first level's tap to play, or on into play.
struct RunnerLevel : FlowTest::BootRun {
    RunnerLevel() { EXPECT_TRUE(StepUntilHeard("WaitTapToPlayStart")) << "the first level never asked for a tap"; }

    void Play() {
        auto* state = Corvane::LevelLoop::LevelLoopStateDB::Instance()->GetItem("WaitTapToPlay");
        // The flag is set directly, so starting play sends no touch that steering could pick up.
        // The reference cast throws if the state's action has another type.
        dynamic_cast<Corvane::LevelLoop::ActionWaitTapToPlay&>(*state->m_Action).m_IsTapToPlayPassed = true;
        ASSERT_TRUE(StepUntilHeard("PlayStart"));
    }

    Runner& runner() { return *Corvane::Managers::LevelManager::Instance()->m_Runner; }
    Engine::SplineFollower& follower() { return *runner().m_SplineController; }
    Corvane::Game::HorizontalMovementSystem& steering() {
        return dynamic_cast<Corvane::Game::HorizontalMovementSystem&>(*runner().m_MovementSystem);
    }
    Corvane::Game::SpeedSystem& speedSystem() { return *runner().m_SpeedSystem; }
    Corvane::Game::JumpSystem& jumpSystem() { return *runner().m_JumpSystem; }
    Corvane::Game::FlySystem& flySystem() { return *runner().m_FlySystem; }
    Engine::Transform& movement() { return *runner().m_MovementContainer->transform(); }
    Engine::Transform& rotation() { return *runner().m_RotationContainer->transform(); }
    static Corvane::Data::Remote::Parameters& tuning() { return Corvane::Data::RemoteVariables::Instance()->m_Parameters; }

    // The camera the brain shows: the live one of highest priority.
    static Engine::VirtualCamera* LiveCamera() {
        // Stays null when no camera is live. Equal priorities go to the one activated last.
        Engine::VirtualCamera* best = nullptr;
        for (Engine::VirtualCamera* cam : Engine::VirtualCamera::Live())
            if (!best || cam->priority() > best->priority() ||
                (cam->priority() == best->priority() && cam->activationOrder() > best->activationOrder()))
                best = cam;
        return best;
    }

    // Input script entries with times counted from now.
    void Input(const std::string& entries) {
        const std::string script = "[" + entries + "]";
        auto events = Engine::ParseInputScript(script, "runner-test.json");
        // Entry times are relative, while the module compares with game time: an entry at 0.02
        // queued at 3 s is due at 3.02.
        for (auto& e : events) e.time += Engine::Time::timeAsDouble();
        h.runtime().AddModule(std::make_unique<Engine::ScriptedInput>(std::move(events)));
    }
    // One finger from the middle of the lower screen, `dx` reference pixels sideways over `seconds`.
    void Drag(float dx, float seconds = 0.25f, float holdAfter = 0) {
        Input(R"({"t": 0.02, "drag": {"from": [540, 1300], "to": [)" + std::to_string(540 + dx) + R"(, 1300], "seconds": )" +
              std::to_string(seconds) + "}}");
        // Steps past the end of the drag, 19 frames for the default 0.25 s. holdAfter just
        // lengthens this wait; the script entry does not carry it.
        StepSeconds(0.02 + seconds + holdAfter + 0.05);
    }
    // Adding a half rounds to the nearest frame, so a product a hair under 42 does not lose one.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
};

}  // namespace RunnerTest
