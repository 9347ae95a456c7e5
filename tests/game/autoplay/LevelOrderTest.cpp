// The whole game, one level per case so that the cases run side by side: each starts from a save that
// stands at its level of the level order, and the bot must complete that level, and nothing else,
// within the level's time budget. Together they carry the save from the first level to past the tenth.
#include "tests/game/autoplay/GameRun.h"
#include <string>

namespace {

using AutoplayTest::ContentAsset;
using AutoplayTest::GameRun;
using AutoplayTest::Play;
using DataTest::TempFolder;

std::string LevelName(int index) {
    return ContentAsset("Programming/Assets/RemoteVariables")["m_LevelOrderData"]["m_LevelList"].at(index);
}

// Seconds of game time from boot: the level's road at the tuned running speed, and time for the
// screens before it, the ending ground after it and the payout.
int Budget(const std::string& level) {
    constexpr double kAroundTheRoad = 40;
    const double length = ContentAsset("Levels/" + level)["generator"]["m_LevelLength"];
    const double speed = ContentAsset("Programming/Assets/RemoteVariables")["m_Parameters"]["m_RunnerSpeed"];
    return static_cast<int>(length / speed + kAroundTheRoad);
}

class LevelOrder : public testing::TestWithParam<int> {};

TEST_P(LevelOrder, TheBotCompletesTheLevelASaveStandsAtWithinItsBudget) {
    const int index = GetParam();
    const std::string level = LevelName(index);
    const int budget = Budget(level);
    TempFolder data;
    DataTest::WriteFile(data.path / "data.json", R"({"m_CurrentLevelIndex": )" + std::to_string(index) + "}");

    const GameRun run = Play(data, {"--autoplay", "--levels", "1", "--seconds", std::to_string(budget), "--seed", "11"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("scene loaded " + level + "\n"), std::string::npos) << run.err;
    const std::string completed = "[Autoplay] level " + std::to_string(index + 1) + " completed at ";
    EXPECT_NE(run.err.find(completed), std::string::npos) << level << " not completed within " << budget << " s";
    EXPECT_EQ(run.err.find(" failed at "), std::string::npos) << run.err.substr(run.err.find(" failed at "), 80);
    EXPECT_EQ(AutoplayTest::Saved(data)["m_CurrentLevelIndex"], index + 1);
    // Every tap on the chance meter's CLAIM is reported; the bot claims the payout once.
    int claims = 0;
    for (const nlohmann::json& call : AutoplayTest::AnalyticsCalls(data))
        claims += call["kind"] == "event" && call["name"] == "btn_rewardcalim_tapped";
    EXPECT_EQ(claims, 1) << level;
}

INSTANTIATE_TEST_SUITE_P(WholeGame, LevelOrder, testing::Range(0, 10), [](const auto& info) { return LevelName(info.param); });

}  // namespace
