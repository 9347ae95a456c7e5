/*
 * Tests what a change of coins sets off: the balances in the player's record, the analytics
 * transactions, the "OnCollectMoney" event and the totals behind the economy chart. There are two
 * balances, the banked coins and those collected in the level, and banking adds the second to the
 * first. A credit with the UI effect raises its event at once but reaches the balance a second
 * later, so several tests step the harness to see what happens in between. The event handler is a
 * probe that records the payload and the balance at that moment.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/services/AnalyticsService.h"
#include "game/core/EventManager.h"
#include "game/data/LocalVariables.h"
#include "tests/game/data/DataFolder.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Corvane::Data::LocalVariables;
using Corvane::Managers::EventManager;
using Corvane::Managers::EventPayload;
using Engine::AnalyticsService;

namespace DataTest {

namespace {
// Every "OnCollectMoney" raise, with the payload values it carried.
struct MoneyProbe {
    struct Raise {
        // Optional, so that a missing amount can be told from 0.
        std::optional<int32_t> amount;
        std::optional<bool> effect;
        Engine::Transform* from;
        // Read while the event is being raised, which shows whether the credit came before the
        // event or is still to come.
        int64_t inGameAtRaise;
    };
    void OnCollectMoney(const EventPayload* params) {
        raises.push_back({params->Get<int32_t>("_amount"), params->Get<bool>("_isUIEffectActive"),
                          params->Get<Engine::Transform*>("_uiEffectStartTransform"),
                          Corvane::Data::PlayerData::Instance()->m_Data->m_InGameCurrencies.m_Coin.m_Value});
    }
    std::vector<Raise> raises;
};

// Builds an expected transaction. `level` counts from 1, while m_CurrentLevelIndex counts from 0.
nlohmann::ordered_json Transaction(const char* type, int level, int64_t amount, int64_t finalAmount,
                                   const char* source) {
    return {{"kind", "transaction"}, {"type", type},         {"level", level},
            {"amount", amount},      {"final_amount", finalAmount}, {"source", source}};
}

// The calls of this run without their time stamps.
std::vector<nlohmann::ordered_json> Transactions() {
    std::vector<nlohmann::ordered_json> calls;
    // Taken by value, because the time stamp is cut out of the copy. It differs from run to run
    // and would spoil the comparison.
    for (nlohmann::ordered_json call : AnalyticsService::Calls()) {
        call.erase("time");
        calls.push_back(std::move(call));
    }
    return calls;
}
}  // namespace

class Coins : public testing::Test {
protected:
    // The order matters: the event manager's object needs a scene to live in, and the manager is
    // set up before the probe starts listening. InitEconomyChart then puts the totals at 0 and the
    // charts at their two starting keys.
    void SetUp() override {
        Engine::SceneManager::CreateScene("Boot");
        Engine::GameObject::Create("Events")->AddComponent<EventManager>();
        EventManager::StartListening("OnCollectMoney", {&probe, &MoneyProbe::OnCollectMoney});
        local()->InitEconomyChart();
    }
    Corvane::Data::PlayerData& player() { return run.player(); }
    // Looks the record up on each call, so a test that saves halfway reads the one in force
    // afterwards.
    Corvane::Data::Local::GameData& data() { return run.data(); }
    LocalVariables* local() { return LocalVariables::Instance(); }
    // A reference, so that a test can set a starting balance without causing a transaction.
    int64_t& balance() { return data().m_Currencies.m_Coin.m_Value; }
    int64_t& inGame() { return data().m_InGameCurrencies.m_Coin.m_Value; }

    // Declared before `run`: members are built in this order and destroyed in reverse, so the
    // folder exists before the run starts and is removed after it has ended.
    TempFolder folder;
    GameRun run{folder.path};
    MoneyProbe probe;
};

TEST_F(Coins, EveryOperationReportsItsTransaction) {
    data().m_CurrentLevelIndex = 4;
    balance() = 100;
    player().IncreaseCoin(25, "reward");
    player().DecreaseCoin(60, "incremental_Damage_payout");
    player().IncreaseInGameCoin(7, "interacted_collectible", false, nullptr);
    player().DecreaseInGameCoin(3, "debug_console");
    player().DecreaseCoin(100, "debug_console");
    // The banked balance goes 100, 125, 65 and finally -35. The in-game lines report 65 as well,
    // since their final amount is the banked balance and not the in-game count. Decreases are
    // reported with a negative amount.
    EXPECT_EQ(Transactions(), (std::vector<nlohmann::ordered_json>{
                                  Transaction("coin", 5, 25, 125, "reward"),
                                  Transaction("coin", 5, -60, 65, "incremental_Damage_payout"),
                                  Transaction("ingame_coin", 5, 7, 65, "interacted_collectible"),
                                  Transaction("ingame_coin", 5, -3, 65, "debug_console"),
                                  Transaction("coin", 5, -100, -35, "debug_console"),
                              }));
    EXPECT_EQ(balance(), -35) << "nothing guards the balance";
    EXPECT_EQ(inGame(), 4);
    // The totals count in-game coins alone: 7 and 3 are in them, while the banked 25, 60 and 100
    // are not.
    EXPECT_EQ(local()->m_TotalEarnedMoney, 7);
    EXPECT_EQ(local()->m_TotalSpentMoney, 3);
}

TEST_F(Coins, InGameCoinsWithoutTheEffectArriveAtOnce) {
    player().IncreaseInGameCoin(10, "interacted_collectible", false, nullptr);
    ASSERT_EQ(probe.raises.size(), 1u);
    EXPECT_EQ(probe.raises[0].amount, 10);
    EXPECT_EQ(probe.raises[0].effect, false);
    EXPECT_EQ(probe.raises[0].from, nullptr);
    EXPECT_EQ(probe.raises[0].inGameAtRaise, 10);
}

TEST_F(Coins, InGameCoinsWithTheEffectArriveOneSecondAfterTheEvent) {
    balance() = 40;
    Engine::Transform* pickUp = Engine::GameObject::Create("Money")->transform();
    player().IncreaseInGameCoin(10, "interacted_collectible", true, pickUp);
    ASSERT_EQ(probe.raises.size(), 1u);
    EXPECT_EQ(probe.raises[0].amount, 10);
    EXPECT_EQ(probe.raises[0].effect, true);
    EXPECT_EQ(probe.raises[0].from, pickUp);
    // The event goes out before the credit, so the probe still reads 0 here, where the test
    // without the effect reads 10.
    EXPECT_EQ(probe.raises[0].inGameAtRaise, 0);
    EXPECT_EQ(local()->m_TotalEarnedMoney, 10) << "the chart counts at once";
    EXPECT_EQ(Transactions(), std::vector{Transaction("ingame_coin", 1, 10, 40, "interacted_collectible")});

    // Stops just short of the one-second delay and then passes it, at 1.05 s, so the test does not
    // hang on the exact frame of arrival.
    run.harness.StepSeconds(0.95);
    EXPECT_EQ(inGame(), 0);
    run.harness.StepSeconds(0.1);
    EXPECT_EQ(inGame(), 10);
}

TEST_F(Coins, DelayedCreditLandsOnTheRecordLiveWhenItArrives) {
    player().IncreaseInGameCoin(10, "interacted_collectible", true, nullptr);
    run.harness.StepSeconds(0.5);
    // Saving falls between the event and the credit. The credit, due 1 s after the call and so
    // within the 1.1 s stepped, has to go to the record the player holds by then.
    player().SaveData();
    run.harness.StepSeconds(0.6);
    EXPECT_EQ(inGame(), 10);
}

TEST_F(Coins, DelayedCreditIsLostWhenItsSceneIsUnloadedFirst) {
    Engine::Scene* level = Engine::SceneManager::CreateScene("Level01");
    // The delayed credit belongs to the scene that is active when it is started, so Level01 has to
    // be active before the coins are added.
    ASSERT_TRUE(Engine::SceneManager::SetActiveScene(level));
    player().IncreaseInGameCoin(10, "interacted_collectible", true, nullptr);
    run.harness.StepSeconds(0.5);
    Engine::SceneManager::UnloadSceneAsync(level);
    run.harness.StepSeconds(1.5);
    EXPECT_EQ(inGame(), 0);
    EXPECT_EQ(probe.raises.size(), 1u);
}

TEST_F(Coins, BankingAddsTheLevelsCoinsAndLeavesThemUntilPlayStartsAgain) {
    data().m_CurrentLevelIndex = 2;
    balance() = 100;
    inGame() = 37;
    // Banks 100 + 37 = 137 and leaves the 37 where they are; CreateInGameCurrencies is the call
    // that clears them.
    player().SaveInGameCurrencies();
    EXPECT_EQ(balance(), 137);
    EXPECT_EQ(inGame(), 37);
    EXPECT_EQ(Transactions(), std::vector{Transaction("coin", 3, 37, 137, "ingame_coin_save")});
    player().CreateInGameCurrencies();
    EXPECT_EQ(inGame(), 0);
    EXPECT_EQ(data().m_InGameCurrencies.m_Coin.GroupTitle, "Coin");
}

TEST_F(Coins, PrettyValueUsesTheShortFormat) {
    balance() = 1500;
    EXPECT_EQ(data().m_Currencies.m_Coin.m_PrettyValue(), "1.5K");
    balance() = 999;
    EXPECT_EQ(data().m_Currencies.m_Coin.m_PrettyValue(), "999");
}

TEST_F(Coins, EconomyChartStartsWithTwoKeysAndSamplesTheTotals) {
    for (const Engine::AnimationCurve* chart : {&local()->m_EarnedMoneyChart, &local()->m_SpentMoneyChart}) {
        ASSERT_EQ(chart->length(), 2);
        EXPECT_EQ(chart->keys[0].time, 0.0f);
        EXPECT_EQ(chart->keys[0].value, 0.0f);
        EXPECT_EQ(chart->keys[1].time, 0.5f);
        EXPECT_EQ(chart->keys[1].value, 0.0f);
    }
    // With the effect on, the coins have not arrived yet, but the earned total is already 3 * 10 =
    // 30.
    for (int i = 0; i < 3; ++i) player().IncreaseInGameCoin(10, "interacted_collectible", true, nullptr);
    player().DecreaseInGameCoin(4, "debug_console");
    run.harness.StepSeconds(local()->m_EconomyChartUpdateFrequency);
    local()->UpdateEconomyChart(10.0f);
    // Raises the earned total to 35. The chart already has a key at 10 s, so the second update
    // adds none and the last key still reads 30.
    player().IncreaseInGameCoin(5, "interacted_collectible", false, nullptr);
    local()->UpdateEconomyChart(10.0f);

    const Engine::Keyframe earned = local()->m_EarnedMoneyChart.keys.back();
    const Engine::Keyframe spent = local()->m_SpentMoneyChart.keys.back();
    EXPECT_EQ(local()->m_EarnedMoneyChart.length(), 3) << "a second sample at 10 s is not added";
    EXPECT_EQ(earned.time, 10.0f);
    EXPECT_EQ(earned.value, 30.0f);
    EXPECT_EQ(earned.inTangent, 0.0f);
    EXPECT_EQ(earned.outTangent, 0.0f);
    EXPECT_EQ(spent.time, 10.0f);
    EXPECT_EQ(spent.value, 4.0f);

    // A second call starts over: the earned total returns to 0 and its chart to two keys.
    local()->InitEconomyChart();
    EXPECT_EQ(local()->m_TotalEarnedMoney, 0);
    EXPECT_EQ(local()->m_EarnedMoneyChart.length(), 2);
}

}  // namespace DataTest
