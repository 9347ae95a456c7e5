// What the bot does on the screens around a run: it spends the coins on upgrades before it taps to
// play, and it restarts a failed level.
#include "tests/game/autoplay/GameRun.h"
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using AutoplayTest::GameRun;
using AutoplayTest::Play;
using DataTest::TempFolder;
using DataTest::WriteFile;

// Names of the analytics events in order, those of upgrades and of the play button only.
std::vector<std::string> ShopAndPlayEvents(const TempFolder& data) {
    std::vector<std::string> names;
    for (const nlohmann::json& call : AutoplayTest::AnalyticsCalls(data)) {
        if (call["kind"] != "event") continue;
        const std::string name = call["name"];
        // Searching backwards from position 0 can match only at the start of the name, which makes
        // this a prefix test.
        if (name.rfind("upgrade_", 0) == 0 || name == "btn_taptoplay_tapped") names.push_back(name);
    }
    return names;
}

// Maps each ladder's id to its saved level index, which the first test also takes as the number of
// upgrades bought, since its save starts without any.
std::map<std::string, int> LadderLevels(const nlohmann::json& saved) {
    std::map<std::string, int> levels;
    for (const auto& record : saved["m_IncrementalData"]["m_Data"]) levels[record["m_Id"]] = record["m_LevelIndex"];
    return levels;
}

// The shipped price of a ladder's level after `owned`.
int64_t NextCost(const std::string& id, int owned) {
    // Entry n of m_Values holds the price of reaching level n, so a ladder at level 2 costs entry
    // 3 next. A ladder already at its last level makes at throw, which fails the test.
    const nlohmann::json variables = AutoplayTest::ContentAsset("Programming/Assets/RemoteVariables");
    for (const auto& ladder : variables["m_IncrementalData"]["m_List"])
        if (ladder["m_Id"] == id) return ladder["m_Values"].at(owned + 1)["m_Cost"];
    throw std::out_of_range("no ladder " + id);
}

// Plays the same save of 1000 coins under two seeds and counts the purchases twice, from the
// analytics events and from the saved ladder levels. The two counts have to agree.
TEST(BotScreens, TheCoinsGoOnUpgradesTheSeedPicksUntilNoneIsAffordableThenTheBotTapsToPlay) {
    std::vector<std::map<std::string, int>> ladders;
    for (const char* seed : {"1", "2"}) {
        // A new folder for each seed; otherwise the second run would start from the upgrades and
        // coins the first one saved.
        TempFolder data;
        WriteFile(data.path / "data.json", R"({"m_Currencies": {"m_Coin": {"m_Value": 1000, "m_MaxValue": 0}}})");
        const GameRun run = Play(data, {"--autoplay", "--seconds", "16", "--seed", seed});
        ASSERT_EQ(run.status, 0) << run.err;

        const std::vector<std::string> events = ShopAndPlayEvents(data);
        // Has to stop the test here, as back on an empty vector is undefined.
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back(), "btn_taptoplay_tapped") << "nothing bought once the run is on";
        EXPECT_EQ(std::count(events.begin(), events.end(), "btn_taptoplay_tapped"), 1);
        const nlohmann::json saved = AutoplayTest::Saved(data);
        const std::map<std::string, int> levels = LadderLevels(saved);
        int bought = 0;
        for (const auto& [id, level] : levels) bought += level;
        // The play tap occurs once and comes last, so all other events are upgrades: with 7 events
        // the levels must add up to 6.
        EXPECT_EQ(bought, static_cast<int>(events.size()) - 1) << "every tap on a lit upgrade buys its next level";
        const int64_t left = saved["m_Currencies"]["m_Coin"]["m_Value"];
        for (const char* id : {"FireRate", "Range", "Year"}) {
            EXPECT_GT(levels.at(id), 0) << id;
            // The bot may stop only when each ladder's next level costs more than what is left, so
            // even one affordable ladder fails the run.
            EXPECT_LT(left, NextCost(id, levels.at(id))) << id << " was still affordable";
        }
        ladders.push_back(levels);
    }
    EXPECT_NE(ladders[0], ladders[1]) << "the seed chooses among the affordable upgrades";
}

TEST(BotScreens, AFailedLevelIsRestartedFromItsScreenAndPlayedAgain) {
    TempFolder data;
    WriteFile(data.path / "remote.json", R"({"Parameters": {"m_IsDebug": true}})");
    // A person fails the level from the debug button while the bot plays it.
    WriteFile(data.path / "fail.json", R"([{"t": 6, "tap": {"text": "FAIL"}}])");
    // The script taps FAIL at 6 s, which leaves 8 of the 14 seconds to get off the failed screen
    // and start again. The checks below search the run's error output for the traced events.
    const GameRun run = Play(data, {"--autoplay", "--seconds", "14", "--seed", "4", "--trace-events", "--remote-config",
                                    (data.path / "remote.json").string(), "--input-script",
                                    (data.path / "fail.json").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("[Autoplay] level 1 failed at "), std::string::npos) << run.err;
    // The log line above counts levels from 1 while the events count from 0, so both mean the same
    // level.
    const auto failed = run.err.find("event LevelFailEnd {\"levelindex\":0}");
    ASSERT_NE(failed, std::string::npos) << "the bot leaves the failed screen";
    // The search starts at the failure, because the PlayStart of the first attempt stands earlier
    // in the output and would match too.
    EXPECT_NE(run.err.find("event PlayStart {\"levelindex\":0}", failed), std::string::npos)
        << "the same level is played again";
}

}  // namespace
