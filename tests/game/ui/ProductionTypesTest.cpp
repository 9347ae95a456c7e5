/*
 * Plays the shipped game through level 1 under two production types and checks how each pays out
 * and moves on. CompletedLevel does the shared work in its constructor, driving the flow by
 * setting its flags and waiting for its events, and leaves each test on the completed screen. The
 * tests then act on that screen and read the balance and level index.
 */
#include "engine/ui/Button.h"
#include "game/core/LevelLoopStateDB.h"
#include "game/data/LocalVariables.h"
#include "game/game_flow/ActionWaitTapToPlay.h"
#include "game/ui/CompletedScreen.h"
#include "tests/game/game_flow/BootRun.h"
#include <gtest/gtest.h>

using Corvane::Data::LocalVariables;
using Corvane::Data::PlayerData;
using Corvane::Data::ProductionType;
using Corvane::UI::CompletedScreen;

namespace ProductionTypesTest {

// The shipped game booted with `type`, played to the completed screen of level 1 with 80 coins earned.
struct CompletedLevel {
    // The waits use EXPECT because gtest's fatal assertions cannot be used in a constructor, so a
    // missed event is recorded and the set-up carries on.
    explicit CompletedLevel(ProductionType type) {
        run.Step();
        LocalVariables::Instance()->m_ProductionType = type;
        EXPECT_TRUE(run.StepUntilHeard("WaitTapToPlayStart"));
        auto* tap = dynamic_cast<Corvane::LevelLoop::ActionWaitTapToPlay*>(
            Corvane::LevelLoop::LevelLoopStateDB::Instance()->GetItem("WaitTapToPlay")->m_Action.Get());
        // This flag and m_IsPlayerAct take the place of the player's input.
        tap->m_IsTapToPlayPassed = true;
        run.game().m_IsPlayerAct = true;
        EXPECT_TRUE(run.StepUntilHeard("PlayStart"));
        PlayerData::Instance()->m_Data->m_InGameCurrencies.m_Coin.m_Value = 80;
        run.game().CompleteLevel();
        EXPECT_TRUE(run.StepUntilHeard("LevelCompleteStart"));
        // Later Heard checks then see only events raised on the completed screen.
        run.ClearEvents();
    }
    CompletedScreen& screen() { return *CompletedScreen::Instance(); }
    int64_t Balance() { return PlayerData::Instance()->m_Data->m_Currencies.m_Coin.m_Value; }

    FlowTest::BootRun run;
};

TEST(ProductionTypes, ThePrototypePaysOutAndItsNextButtonLeadsToTheNextLevel) {
    CompletedLevel level(ProductionType::Prototype);
    Engine::GameObject* next = level.screen().m_NextButton.Get();
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(level.run.StepUntil([&] { return next->activeInHierarchy(); }, 300)) << "the payout shows NEXT";
    // Sixty more steps without a tap show that the flow does not move on by itself.
    level.run.Step(60);
    EXPECT_FALSE(level.run.Heard("LevelCompleteEnd")) << "it waits for the tap";
    EXPECT_EQ(level.screen().m_CurrencyBar->m_CurrencyText->text(), "80");
    next->GetComponent<Engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(level.run.StepUntilHeard("LevelClearStart"));
    EXPECT_TRUE(level.run.Heard("NextLevelEnd"));
    EXPECT_EQ(Corvane::Managers::GameManager::m_CurrentLevelIndex(), 1);
    EXPECT_EQ(level.Balance(), 80);
}

TEST(ProductionTypes, LaunchOffersTheMeterAndTheClaimLeadsToTheNextLevel) {
    CompletedLevel level(ProductionType::Launch);
    Corvane::UI::ChanceMeter& meter = *level.screen().m_ChanceMeter;
    ASSERT_TRUE(level.run.StepUntil([&] { return meter.m_IsWorking; }, 60)) << "the meter swings";
    // Read with no step before the claim, so the swinging meter cannot move to another reward. The
    // balance must end at this amount alone, not at this amount plus the 80 earned.
    const int64_t offered = meter.BonusReward();
    EXPECT_EQ(meter.m_BonusRewardText->text(), "+" + std::to_string(offered));
    meter.OnBtnClickRewardClaim();
    ASSERT_TRUE(level.run.StepUntilHeard("LevelClearStart"));
    EXPECT_EQ(Corvane::Managers::GameManager::m_CurrentLevelIndex(), 1);
    EXPECT_EQ(level.Balance(), offered);
}

}  // namespace ProductionTypesTest
