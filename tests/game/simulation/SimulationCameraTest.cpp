// The area's camera takes over while the runner is on the area's stretch of road, and hands back
// to the runner's own camera after the reward gates.
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "game/core/FindObjectOfType.h"
#include "game/core/LevelLoopStateDB.h"
#include "game/game_flow/ActionWaitTapToPlay.h"
#include "game/game_flow/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/simulation/SimulationArea.h"
#include "game/simulation/SimulationAreaReward.h"
#include "game/simulation/SimulationCollectible.h"
#include "tests/game/game_flow/BootRun.h"
#include <gtest/gtest.h>

namespace SimulationTest {
namespace {

using namespace Corvane::Game;

// Plays a real level and moves along its road, comparing the live camera at four points. Take a
// block at 100 and gates at 120: the checks come at about 70, 100, 117 and 126.
TEST(SimulationCamera, TheAreasCameraShowsWhileTheRunnerIsInTheAreaAndTheRunnersAfterwards) {
    FlowTest::BootRun run;
    // Written before the first step, so that the saved level index is already there when the game
    // boots.
    DataTest::WriteFile(run.data.path / "data.json", R"({"m_CurrentLevelIndex": 6})");
    ASSERT_TRUE(run.StepUntilHeard("WaitTapToPlayStart", 900));
    auto* tap = Corvane::LevelLoop::LevelLoopStateDB::Instance()->GetItem("WaitTapToPlay");
    // Stands in for the player's tap. The cast to a reference throws if the state holds another
    // action, so a wrong setup cannot go unnoticed.
    dynamic_cast<Corvane::LevelLoop::ActionWaitTapToPlay&>(*tap->m_Action).m_IsTapToPlayPassed = true;
    ASSERT_TRUE(run.StepUntilHeard("PlayStart"));

    Runner& runner = *Corvane::Managers::LevelManager::Instance()->m_Runner;
    Engine::SplineFollower& follower = *runner.m_SplineController;
    const Engine::SplinePath& path = *follower.path();
    auto* area = Corvane::Core::Utilities::FindObjectOfType<SimulationArea>();
    ASSERT_NE(area, nullptr);
    const auto* blockObject = area->gameObject()->GetComponentInChildren<SimulationCollectible>();
    // Nearest turns a world position into a distance along the path, the same measure the follower
    // reports.
    const float block = path.Nearest(blockObject->transform()->position()).distance;
    const float gates = path.Nearest(area->m_Rewards.front()->transform()->position()).distance;
    // Asked anew at every check, because the live camera changes during the run.
    auto live = [] { return Engine::CameraBrain::Live().front()->liveCamera(); };
    // Accepts any camera below the area's object, and also copes with no camera being live.
    auto inArea = [&] { return live() && live()->gameObject()->transform()->IsChildOf(area->transform()); };

    // Jumps over the road before the area; the half second after it lets the cameras settle.
    follower.SetDistance(block - 30);
    run.Step(30);
    EXPECT_EQ(live(), runner.m_VCamShooter.Get()) << "before the area";
    // Gives up after 600 frames. The waits must follow the order of the road, since each only asks
    // whether a distance has been passed.
    ASSERT_TRUE(run.StepUntil([&] { return follower.distance() > block; }, 60 * 10));
    EXPECT_TRUE(inArea()) << "at the block";
    ASSERT_TRUE(run.StepUntil([&] { return follower.distance() > gates - 3; }, 60 * 10));
    EXPECT_TRUE(inArea()) << "before the reward gates";
    ASSERT_TRUE(run.StepUntil([&] { return follower.distance() > gates + 6; }, 60 * 10));
    EXPECT_EQ(live(), runner.m_VCamShooter.Get()) << "past the reward gates";
}

}  // namespace
}  // namespace SimulationTest
