/*
 * Tests the upgrade ladders: loading and saving levels, buying, reporting, and reading values at
 * the ends. The Upgrades fixture loads the player record from a temporary folder and adds a
 * manager, and most tests then call Init, set a balance and buy by id. A purchase touches the
 * balance, the level, the save file, analytics and the listeners, so the tests check these
 * together. The last test reads the shipped ladders without a manager.
 */
#include "engine/core/GameObject.h"
#include "engine/services/AnalyticsService.h"
#include "game/data/PlayerData.h"
#include "game/data/RemoteVariables.h"
#include "game/upgrades/IncrementalManager.h"
#include "tests/game/data/DataFolder.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Corvane::Data::PlayerData;
using Corvane::Data::RemoteVariables;
using Corvane::IncrementalIdle::IncrementalManager;
using Corvane::IncrementalIdle::IncrementalProperty;
using Corvane::IncrementalIdle::IncrementalValue;
using Saved = std::vector<std::pair<std::string, int32_t>>;

namespace UpgradesTest {

class Upgrades : public testing::Test {
protected:
    // Init is left to the tests, so that they can change the saved records before the manager
    // reads them.
    void SetUp() override {
        // Saves are refused until the record came from the data folder.
        PlayerData::Instance()->LoadData();
        manager = Engine::GameObject::Create("IncrementalManager")->AddComponent<IncrementalManager>();
    }
    int64_t& balance() { return PlayerData::Instance()->m_Data->m_Currencies.m_Coin.m_Value; }
    std::vector<Corvane::Data::Local::IncrementalProperty>& saved() {
        return PlayerData::Instance()->m_Data->m_IncrementalData.m_Data;
    }
    // Keeps the order of the records, so comparisons also pin the order in which ladders are
    // saved.
    Saved SavedLevels() {
        Saved levels;
        for (const auto& record : saved()) levels.emplace_back(record.m_Id, record.m_LevelIndex);
        return levels;
    }
    // The id must belong to a ladder, since GetProperty returns null for others.
    int32_t Level(const char* id) { return manager->GetProperty(id)->m_CurrentValueIndex; }
    // Counts analytics calls of every kind, so an unchanged count means that nothing at all was
    // sent.
    size_t Transactions() const { return Engine::AnalyticsService::Calls().size(); }

    // Declared before the harness, which takes its path; members are built in this order and
    // destroyed in reverse, so the folder outlasts the harness.
    DataTest::TempFolder folder;
    ::Test::Harness harness{::Test::FixtureDir("upgrades"), 1, folder.path.string()};
    IncrementalManager* manager = nullptr;
};

TEST_F(Upgrades, FirstStartSavesEveryLadderAtLevelZero) {
    manager->Init();
    EXPECT_EQ(SavedLevels(), (Saved{{"Damage", 0}, {"FireRate", 0}, {"Range", 0}, {"Money", 0}}));
    for (const IncrementalProperty& property : manager->m_IncrementalProperties())
        EXPECT_EQ(property.m_CurrentValueIndex, 0) << property.m_Id;
}

// Init reads the saved levels but leaves the record alone, so Old is still there afterwards. The
// purchase rewrites the record from the ladders in their own order, which drops Old and adds the
// ladders that were not saved.
TEST_F(Upgrades, SavedLevelsAreTakenAndIdsWithoutALadderGoAtTheNextPurchase) {
    saved() = {{"Old", 4}, {"Damage", 2}};
    manager->Init();
    EXPECT_EQ(Level("Damage"), 2);
    EXPECT_EQ(Level("Range"), 1) << "a ladder the save does not mention keeps the remote level";
    EXPECT_EQ(SavedLevels(), (Saved{{"Old", 4}, {"Damage", 2}}));
    balance() = 10;
    manager->IncrementValue("FireRate");
    EXPECT_EQ(SavedLevels(), (Saved{{"Damage", 2}, {"FireRate", 1}, {"Range", 1}, {"Money", 0}}));
}

// Damage costs 50 for level 1 and 120 for level 2. From 60 coins the first purchase leaves 10, too
// few for the second; with 200 the second leaves 80. Level 2 is the top, so a further try changes
// neither the balance nor analytics.
TEST_F(Upgrades, PurchasesChargeTheNextLevelsCostUntilTheTop) {
    manager->Init();
    balance() = 60;
    manager->IncrementValue("Damage");
    EXPECT_EQ(balance(), 10);
    EXPECT_EQ(Level("Damage"), 1);
    nlohmann::ordered_json payout = Engine::AnalyticsService::Calls().back();
    // The time varies between runs, so it is removed before the whole event is compared.
    payout.erase("time");
    EXPECT_EQ(payout, (nlohmann::ordered_json{{"kind", "transaction"}, {"type", "coin"}, {"level", 1}, {"amount", -50},
                                              {"final_amount", 10}, {"source", "incremental_Damage_payout"}}));

    harness.ClearLog();
    manager->IncrementValue("Damage");
    EXPECT_TRUE(harness.Logged("Insufficient Coin (Damage)"));
    EXPECT_EQ(balance(), 10);
    EXPECT_EQ(Level("Damage"), 1);

    balance() = 200;
    manager->IncrementValue("Damage");
    EXPECT_EQ(balance(), 80);
    EXPECT_EQ(Level("Damage"), 2);
    EXPECT_EQ(SavedLevels()[0], (std::pair<std::string, int32_t>{"Damage", 2}));

    const size_t before = Transactions();
    harness.ClearLog();
    manager->IncrementValue("Damage");
    EXPECT_TRUE(harness.Logged("Max Level (Damage)"));
    EXPECT_EQ(balance(), 80);
    EXPECT_EQ(Transactions(), before);
}

// The file is read right after the purchase, with no step or explicit save between, and must hold
// both the reduced balance and the new level.
TEST_F(Upgrades, APurchaseIsOnDiskAtOnce) {
    manager->Init();
    balance() = 60;
    manager->IncrementValue("Damage");
    const nlohmann::json saved = nlohmann::json::parse(DataTest::ReadFile(folder.path / "data.json"));
    EXPECT_EQ(saved["m_Currencies"]["m_Coin"]["m_Value"], 10);
    EXPECT_EQ(saved["m_IncrementalData"]["m_Data"][0]["m_LevelIndex"], 1);
}

TEST_F(Upgrades, ABalanceJustShortOfALargePriceIsNotEnough) {
    manager->Init();
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold. Compared as floats, price
    // and balance would both be 16777216 and the purchase would go through, so the comparison has
    // to be made in integers.
    manager->GetProperty("FireRate")->m_Values[1].m_Cost = 16777217;
    balance() = 16777216;
    manager->IncrementValue("FireRate");
    EXPECT_TRUE(harness.Logged("Insufficient Coin (FireRate)"));
    EXPECT_EQ(balance(), 16777216);
}

// Ids are matched by case, so damage is as unknown as Nope. Two lines are expected for each id,
// one from the direct lookup and one from the purchase attempt.
TEST_F(Upgrades, UnknownIdsAreReportedWithTheManagersName) {
    harness.ExpectErrors();
    manager->Init();
    balance() = 1000;
    const size_t before = Transactions();
    for (const char* id : {"Nope", "damage"}) {
        harness.ClearLog();
        EXPECT_EQ(manager->GetProperty(id), nullptr);
        manager->IncrementValue(id);
        const std::string line = std::string("[IncrementalManager] Property Not Found (") + id + ")";
        EXPECT_EQ(std::count_if(harness.log().begin(), harness.log().end(),
                                [&](const ::Test::LogLine& l) { return l.condition == line && l.type == Engine::LogType::Error; }),
                  2);
    }
    EXPECT_EQ(balance(), 1000);
    EXPECT_EQ(Transactions(), before);
}

// Listeners get the value of the level just reached, not its index or cost: two Range purchases
// give 11 and then 12. After Remove the third entry stays the last, though the final Damage
// purchase still succeeds.
TEST_F(Upgrades, ListenersHearTheNewLevelsValue) {
    manager->Init();
    balance() = 1000;
    std::vector<std::pair<std::string, float>> heard;
    const int id = manager->onPropertyUpgraded.Add(
        [&](const std::string& property, const IncrementalValue& value) { heard.emplace_back(property, value.m_Value); });
    manager->IncrementValue("Damage");
    manager->IncrementValue("Range");
    manager->IncrementValue("Range");
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, float>>{{"Damage", 2.0f}, {"Range", 11.0f}, {"Range", 12.0f}}));
    manager->onPropertyUpgraded.Remove(id);
    manager->IncrementValue("Damage");
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(Level("Damage"), 2);
}

// The index is clamped at both ends: 3 and 57 give the last entry's 120, and -1 gives the first
// entry's 100. A ladder without entries has nothing to clamp to and returns null.
TEST_F(Upgrades, ReadingPastTheEndOfALadderGivesItsLastEntry) {
    manager->Init();
    const IncrementalProperty* money = manager->GetProperty("Money");
    struct Case {
        int32_t index;
        float value;
    } cases[] = {{0, 100}, {2, 120}, {3, 120}, {57, 120}, {-1, 100}};
    for (const Case& c : cases) EXPECT_EQ(money->GetValue(c.index)->m_Value, c.value) << c.index;
    IncrementalProperty empty;
    EXPECT_EQ(empty.GetValue(0), nullptr);
    EXPECT_EQ(empty.GetCurrentValue(), nullptr);
}

// Works on the property directly, so no coins are involved. From index 1 one increment reaches the
// top at 2; after that the next value is null and another increment returns false and leaves the
// index where it is.
TEST_F(Upgrades, ALadderStopsAtItsTop) {
    IncrementalProperty& money = *manager->GetProperty("Money");
    money.m_CurrentValueIndex = 1;
    EXPECT_EQ(money.GetNextValue()->m_Value, 120.0f);
    EXPECT_TRUE(money.IncrementValue());
    EXPECT_EQ(money.GetNextValue(), nullptr);
    EXPECT_FALSE(money.IncrementValue());
    EXPECT_EQ(money.m_CurrentValueIndex, 2);
    EXPECT_TRUE(harness.Logged("[Money] Value has reached max value"));
}

// The shipped ladders, as a designer would check them.
TEST(ShippedLadders, BoughtLaddersRiseFromTheRunsDefaultsAndMoneyCoversAHundredLevels) {
    ::Test::Harness harness(VR_CONTENT_DIR);
    const auto& ladders = RemoteVariables::Instance()->m_IncrementalData.m_List;
    struct Expected {
        const char* id;
        float start;
    } bought[] = {{"Damage", 1}, {"FireRate", 1}, {"Range", 10}, {"Buff", 1}, {"Year", 10}};
    // The loop below takes the first five ladders by position and Money is read at index 5, so the
    // count and order are part of what is checked.
    ASSERT_EQ(ladders.size(), 6u);
    for (size_t i = 0; i < 5; ++i) {
        const IncrementalProperty& ladder = ladders[i];
        ASSERT_EQ(ladder.m_Id, bought[i].id);
        ASSERT_EQ(ladder.m_Values.size(), 30u) << ladder.m_Id;
        EXPECT_EQ(ladder.m_Values[0].m_Cost, 0) << ladder.m_Id;
        EXPECT_EQ(ladder.m_Values[1].m_Cost, 50) << ladder.m_Id;
        EXPECT_EQ(ladder.m_Values[0].m_Value, bought[i].start) << ladder.m_Id;
        // Starts at level 2 because level 0 costs nothing and cannot be divided by. Each cost
        // should be about a third above the one before: after 50, between roughly 63.7 and 69.7.
        for (size_t level = 2; level < 30; ++level) {
            const double rise = static_cast<double>(ladder.m_Values[level].m_Cost) / ladder.m_Values[level - 1].m_Cost;
            EXPECT_NEAR(rise, 4.0 / 3.0, 0.06) << ladder.m_Id << " level " << level;
        }
        for (size_t level = 1; level < 30; ++level)
            EXPECT_GT(ladder.m_Values[level].m_Value, ladder.m_Values[level - 1].m_Value) << ladder.m_Id << " " << level;
        // The stored maxima must agree with the last entry, so changing the end of a ladder means
        // updating them too.
        EXPECT_EQ(ladder.m_MaxCost, ladder.m_Values.back().m_Cost) << ladder.m_Id;
        EXPECT_EQ(ladder.m_MaxValue, ladder.m_Values.back().m_Value) << ladder.m_Id;
    }
    EXPECT_LE(ladders[1].m_Values.back().m_Value, 5.0f) << "the shooter caps the fire rate at 5";
    const IncrementalProperty& money = ladders[5];
    ASSERT_EQ(money.m_Id, "Money");
    ASSERT_EQ(money.m_Values.size(), 100u);
    EXPECT_EQ(money.m_Values[0].m_Value, 100.0f) << "a pick-up's own default";
    // Money is checked for rising values only; its costs are not looked at.
    for (size_t level = 1; level < 100; ++level) EXPECT_GT(money.m_Values[level].m_Value, money.m_Values[level - 1].m_Value);
}

}  // namespace UpgradesTest
