// The bot in the simulation area of the seventh to ninth levels: it shoots the block apart and takes the best reward
// the gauge opened, steering only with its finger.
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/core/FindObjectOfType.h"
#include "game/game_flow/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/simulation/SimulationArea.h"
#include "game/simulation/SimulationAreaReward.h"
#include "game/simulation/SimulationCollectible.h"
#include "tests/game/game_flow/BootRun.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using namespace Corvane::Game;
using Corvane::Core::Utilities::FindObjectOfType;

// Each of the levels that hold the area, from a little before its block.
class BotSimulation : public testing::TestWithParam<int> {};

TEST_P(BotSimulation, TheBotShootsTheBlockApartAndTakesTheBestRewardTheGaugeOpened) {
    FlowTest::BootRun run;
    DataTest::WriteFile(run.data.path / "data.json", R"({"m_CurrentLevelIndex": )" + std::to_string(GetParam()) + "}");
    run.h.runtime().AddModule(std::make_unique<AutoplayBot>(true));
    ASSERT_TRUE(run.StepUntilHeard("PlayStart", 1200));
    Runner& runner = *Corvane::Managers::LevelManager::Instance()->m_Runner;
    Engine::SplineFollower& follower = *runner.m_SplineController;
    SimulationArea* area = FindObjectOfType<SimulationArea>();
    ASSERT_NE(area, nullptr);
    auto* block = area->gameObject()->GetComponentInChildren<SimulationCollectible>();
    const int32_t wholeHP = block->m_TotalHP;
    const Engine::SplinePath& path = *follower.path();
    // The way to the area is the other levels' business: the run starts a little before the block,
    // with the shot a run has gathered by then.
    follower.SetDistance(path.Nearest(block->transform()->position()).distance - 30);
    ShootData& shot = runner.m_RunnerShooterController->m_ShootData;
    shot.SetFireRate(4);
    shot.SetRange(18);
    const float gates = path.Nearest(area->m_Rewards.front()->transform()->position()).distance;

    ASSERT_TRUE(run.StepUntil([&] { return follower.distance() > gates + 2; }, 60 * 20));
    EXPECT_GE(block->whichLayer, 3) << "layers broken; hit points left " << block->m_TotalHP << " of " << wholeHP;
    ASSERT_GT(area->m_WhichRewardsOpen, 0) << "the gauge never opened a gate";
    EXPECT_TRUE(area->m_Touched) << "no reward taken";
    const SimulationAreaReward& best = *area->m_Rewards[static_cast<size_t>(area->m_WhichRewardsOpen - 1)];
    EXPECT_EQ(best.m_State, Interactable::State::Interacted) << "the last gate opened is the one taken";
}

INSTANTIATE_TEST_SUITE_P(AreaLevels, BotSimulation, testing::Values(6, 7, 8),
                         [](const auto& info) { return "Level0" + std::to_string(info.param + 1); });

}  // namespace
