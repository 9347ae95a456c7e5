/*
 * Plays the first level through and follows the money from the coins on the road to the player's
 * saved balance. The expected sum is worked out before play from the number of coins and the worth
 * of one, then compared with the in-run purse, the figure on the completed screen and the stored
 * balance. The order matters: the balance must be read before the run and must not move until the
 * level is completed.
 */
#include "engine/ui/Text.h"
#include "game/data/PlayerData.h"
#include "game/track/CollectibleMoney.h"
#include "game/ui/ChanceMeter.h"
#include "game/ui/CompletedScreen.h"
#include "game/ui/CurrencyBar.h"
#include "game/upgrades/IncrementalManager.h"
#include "tests/game/track/PickupLevel.h"
#include <gtest/gtest.h>

namespace PickupTest {
namespace {

using Corvane::Game::CollectibleMoney;
using Corvane::Game::Interactable;

// The first level's coins lie along the middle of the road: a runner left to run collects them all.
TEST(PickupsOnTheFirstLevel, TheCoinsOfTheMiddleLaneAreWhatTheCompletedScreenPaysOut) {
    // Play is called by hand further down, because the coins have to be listed while they are
    // still untouched.
    RunnerTest::RunnerLevel level;
    const auto coins = Corvane::Core::Utilities::FindObjectsOfType<CollectibleMoney>();
    ASSERT_GE(coins.size(), 10u);
    auto* ladder = Corvane::IncrementalIdle::IncrementalManager::Instance()->GetProperty("Money");
    const int64_t worth = static_cast<int64_t>(ladder->GetValue(0)->m_Value);
    const int64_t expected = static_cast<int64_t>(coins.size()) * worth;
    // Looked up at each use: saving and loading replace the record.
    auto data = [] { return Corvane::Data::PlayerData::Instance()->m_Data; };
    const int64_t balance = data()->m_Currencies.m_Coin.m_Value;

    level.Play();
    // The two drags cancel out, 60 to the right and 60 back, so the steering ends where it began.
    level.Input(R"({"t": 0.5, "drag": {"from": [540, 1300], "to": [600, 1300], "seconds": 0.2}},
                   {"t": 0.9, "drag": {"from": [600, 1300], "to": [540, 1300], "seconds": 0.2}})");
    auto collected = [&] {
        return std::all_of(coins.begin(), coins.end(), [](CollectibleMoney* c) { return c->m_State != Interactable::State::None; });
    };
    // The limit of 2700 steps keeps a missed coin from hanging the test.
    ASSERT_TRUE(level.StepUntil(collected, 60 * 45)) << "the runner missed a coin";
    level.StepSeconds(1.1);
    EXPECT_EQ(data()->m_InGameCurrencies.m_Coin.m_Value, expected);
    EXPECT_EQ(data()->m_Currencies.m_Coin.m_Value, balance) << "banked only when the level is done";

    // Events heard earlier are dropped, so the waits below can only be met by what the completion
    // sends.
    level.ClearEvents();
    level.game().FinishLevel();
    level.game().CompleteLevel();
    ASSERT_TRUE(level.StepUntilHeard("LevelCompleteStart"));
    level.StepSeconds(1);
    auto* screen = Corvane::UI::CompletedScreen::Instance();
    screen->m_ChanceMeter->OnBtnClickRewardCollect();
    std::string shown;
    // The text is read before each step, so shown keeps the last figure seen before the screen
    // ends.
    for (int frame = 0; frame < 60 * 10 && !level.Heard("LevelCompleteEnd"); ++frame) {
        shown = screen->m_CurrencyBar->m_CurrencyText->text();
        level.Step();
    }
    ASSERT_TRUE(level.StepUntilHeard("NextLevelEnd"));
    EXPECT_EQ(shown, std::to_string(balance + expected)) << "counted up to the new balance";
    EXPECT_EQ(data()->m_Currencies.m_Coin.m_Value, balance + expected);
}

}  // namespace
}  // namespace PickupTest
