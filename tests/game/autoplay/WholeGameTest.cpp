// The whole game headless, played by the bot or by a script, through the program's own entry point.
#include "tests/game/autoplay/GameRun.h"
#include <filesystem>
#include <string>
#include <vector>

namespace {

using AutoplayTest::GameRun;
using AutoplayTest::Play;
using DataTest::TempFolder;

// The saved index counts from 0 and names the level to play next, so it is 1 once the first level
// is completed. A save without the key throws and fails the test.
int SavedLevelIndex(const TempFolder& data) { return AutoplayTest::Saved(data).at("m_CurrentLevelIndex").get<int>(); }

TEST(WholeGame, TheBotCompletesTheFirstLevelAndItsRecordingReplaysToTheSameState) {
    // The replay gets a folder of its own, because in the first one it would find the bot's save
    // and start at the second level.
    TempFolder played, replayed;
    const auto recording = (played.path / "played.json").string();
    const GameRun bot = Play(played, {"--autoplay", "--levels", "1", "--seconds", "120", "--seed", "3",
                                  "--record-input", recording});
    ASSERT_EQ(bot.status, 0) << bot.err;
    EXPECT_NE(bot.err.find("[Autoplay] level 1 completed"), std::string::npos) << bot.err;
    EXPECT_EQ(bot.err.find(" failed at "), std::string::npos) << bot.err;
    EXPECT_EQ(SavedLevelIndex(played), 1);
    const nlohmann::json saved = AutoplayTest::Saved(played);
    // Coins must have been earned, or the comparison below could hold between two zeros.
    EXPECT_GT(saved["m_InGameCurrencies"]["m_Coin"]["m_Value"], 0);
    EXPECT_EQ(saved["m_Currencies"]["m_Coin"], saved["m_InGameCurrencies"]["m_Coin"])
        << "the quit after the last level counted comes after its coins are banked";

    // No --autoplay here: the input comes from the recording, while seed, level count and time
    // limit match the bot's run.
    const GameRun replay = Play(replayed, {"--input-script", recording, "--levels", "1", "--seconds", "120", "--seed", "3"});
    ASSERT_EQ(replay.status, 0) << replay.err;
    EXPECT_EQ(SavedLevelIndex(replayed), 1);
    // Hash is empty when the run printed none, and two empty hashes would compare equal.
    ASSERT_FALSE(bot.Hash().empty());
    EXPECT_EQ(replay.Hash(), bot.Hash());
}

TEST(WholeGame, TheSeedDecidesTheBotsGame) {
    std::vector<std::string> hashes;
    // Seed 5 runs twice and must repeat itself; seed 6 must differ. The fixed frame count ends the
    // three games at the same frame.
    for (const char* seed : {"5", "5", "6"}) {
        TempFolder data;
        const GameRun run = Play(data, {"--autoplay", "--frames", "900", "--seed", seed});
        ASSERT_EQ(run.status, 0) << run.err;
        hashes.push_back(run.Hash());
    }
    EXPECT_EQ(hashes[0], hashes[1]);
    EXPECT_NE(hashes[0], hashes[2]);
}

TEST(WholeGame, ADragSteersTheRunIntoADifferentState) {
    const std::string start = R"({"t": 0.8, "tap": {"text": "TAP TO PLAY"}})";
    const std::string drag = R"({"t": 2, "drag": {"from": [540, 1200], "to": [840, 1200], "seconds": 0.3}})";
    std::vector<std::string> hashes;
    // Both scripts tap at 0.8 s. The second adds a drag from x 540 to 840 at 2 s, so a different
    // hash can come from the drag alone.
    for (const std::string& script : {"[" + start + "]", "[" + start + ", " + drag + "]"}) {
        TempFolder data;
        DataTest::WriteFile(data.path / "script.json", script);
        const GameRun run = Play(data, {"--input-script", (data.path / "script.json").string(), "--frames", "300", "--seed", "2"});
        ASSERT_EQ(run.status, 0) << run.err;
        hashes.push_back(run.Hash());
    }
    EXPECT_NE(hashes[0], hashes[1]);
}

}  // namespace
