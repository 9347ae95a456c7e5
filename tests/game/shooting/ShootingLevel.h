#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/LevelLoopStateDB.h"
#include "game/game_flow/ActionWaitPlayerAct.h"
#include "game/game_flow/ActionWaitTapToPlay.h"
#include "game/game_flow/LevelManager.h"
#include "game/runner/Runner.h"
#include "engine/spline/SplineFollower.h"
#include "game/shooting/BaseShooter.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/shooting/ShooterLookup.h"
#include "tests/game/game_flow/BootRun.h"
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace ShootingTest {

using Corvane::Game::BaseShooter;
using Corvane::Game::Bullet;
using Corvane::Game::RunnerShooterController;
using Corvane::Managers::GameManager;

// The real game booted headless on its first level, with the shipped line of weapons.
struct ShootingLevel {
    ShootingLevel() {
        ActionOf<Corvane::LevelLoop::ActionWaitTapToPlay>("WaitTapToPlay").m_IsActiveEveryLoop = true;
        EXPECT_TRUE(run.StepUntilHeard("WaitTapToPlayStart"));
        controller = Corvane::Game::FindRunnerShooterController();
        EXPECT_NE(controller, nullptr);
    }

    template <class A>
    static A& ActionOf(const char* state) {
        return *dynamic_cast<A*>(
            Corvane::LevelLoop::LevelLoopStateDB::Instance()->GetItem(state)->m_Action.Get());
    }

    void StartPlaying() {
        ActionOf<Corvane::LevelLoop::ActionWaitPlayerAct>("WaitPlayerAct").m_IsActive = true;
        ActionOf<Corvane::LevelLoop::ActionWaitTapToPlay>("WaitTapToPlay").m_IsTapToPlayPassed = true;
        ASSERT_TRUE(run.StepUntilHeard("WaitPlayerActStart"));
        run.game().m_IsPlayerAct = true;
        ASSERT_TRUE(run.StepUntilHeard("PlayStart"));
        ASSERT_EQ(run.game().m_State, GameManager::State::Playing);
        // Past the first weapon change, which re-allows shots at its end.
        run.Step(30);
        ASSERT_TRUE(controller->m_AllowShoot);
    }

    // Bullets outrun the runner only by so much; standing still, what it shoots at stays put.
    void FreezeRunner() {
        Corvane::Managers::LevelManager::Instance()->m_Runner->m_SplineController->SetEnabled(false);
    }

    BaseShooter* Shooter() { return controller->GetCurrentShooter(); }
    float AnimatorFireRate() { return Shooter()->m_WeaponAnimator->GetFloat("FireRate"); }

    std::vector<Bullet*> Bullets() {
        auto* level = Corvane::Managers::LevelManager::Instance();
        return level->m_PoolObjectsContainer->gameObject()->GetComponentsInChildren<Bullet>(true);
    }
    std::vector<Bullet*> ActiveBullets() {
        std::vector<Bullet*> out;
        for (Bullet* b : Bullets())
            if (b->gameObject()->activeSelf()) out.push_back(b);
        return out;
    }

    // Steps `frames` frames and returns the bullets that left a muzzle meanwhile, in order. A pooled
    // bullet is handed out again only long after it retired, so each activation is one shot.
    std::vector<Bullet*> Fired(int frames) {
        std::vector<Bullet*> fired;
        std::set<Bullet*> active;
        for (Bullet* b : ActiveBullets()) active.insert(b);
        for (int i = 0; i < frames; ++i) {
            run.Step();
            std::set<Bullet*> now;
            for (Bullet* b : ActiveBullets()) {
                now.insert(b);
                if (!active.count(b)) fired.push_back(b);
            }
            active = now;
        }
        return fired;
    }

    FlowTest::BootRun run;
    RunnerShooterController* controller = nullptr;
};

}  // namespace ShootingTest
