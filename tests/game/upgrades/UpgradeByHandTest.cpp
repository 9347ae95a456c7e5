// The shipped game run headless: a player with coins buys an upgrade on the tap-to-play screen.
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "tests/game/data/DataFolder.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace UpgradeByHandTest {

using DataTest::ReadFile;
using DataTest::TempFolder;
using DataTest::WriteFile;

// Runs the whole program inside the test process with `folder` as its data folder, and returns its
// exit status. The save and the analytics file are left there for the test to read.
int RunGame(const TempFolder& folder, const std::string& script) {
    WriteFile(folder.path / "script.json", script);
    std::vector<std::string> args = {"volleyrun", "--headless", "--seconds", "4", "--log-level", "error",
                                     "--content-dir", VR_CONTENT_DIR, "--data-dir", folder.path.string(),
                                     "--input-script", (folder.path / "script.json").string()};
    std::vector<char*> argv;
    // The pointers lead into the strings of `args`, which must therefore stay unchanged until Main
    // returns.
    for (auto& a : args) argv.push_back(a.data());
    const int status = Engine::Main(static_cast<int>(argv.size()), argv.data());
    // The options belong to the process and not to the run, so they are put back to their defaults
    // before another test can see them.
    Engine::SetCurrentOptions({});
    return status;
}

// Each line of the file is a JSON document of its own. A malformed line makes parse throw, which
// fails the test.
std::vector<nlohmann::json> AnalyticsLines(const TempFolder& folder) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(ReadFile(folder.path / "analytics.jsonl"));
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(UpgradeByHand, TappingFireRateBuysOneLevelAndTheSaveKeepsBothAfterQuit) {
    TempFolder folder;
    // The save has to be written before the run, as it is where the game gets its 1000 coins.
    WriteFile(folder.path / "data.json", R"({"m_Currencies": {"m_Coin": {"m_Value": 1000, "m_MaxValue": 0}}})");
    ASSERT_EQ(RunGame(folder, R"([{"t": 2.5, "tap": {"text": "FIRE RATE"}}])"), 0);

    const nlohmann::json saved = nlohmann::json::parse(ReadFile(folder.path / "data.json"));
    EXPECT_EQ(saved["m_Currencies"]["m_Coin"]["m_Value"], 950) << "the first fire-rate level costs 50";
    // Collected by id, so the order of the records in the save does not matter.
    std::map<std::string, int> levels;
    for (const auto& record : saved["m_IncrementalData"]["m_Data"]) levels[record["m_Id"]] = record["m_LevelIndex"];
    EXPECT_EQ(levels["FireRate"], 1);
    EXPECT_EQ(levels["Range"], 0);
    EXPECT_EQ(levels["Year"], 0);

    int upgrades = 0;
    for (const nlohmann::json& call : AnalyticsLines(folder)) {
        if (call["kind"] == "event" && call["name"] == "upgrade_FireRate") {
            ++upgrades;
            EXPECT_EQ(call["level"], 1);
        }
        if (call["kind"] == "transaction" && call["source"] == "incremental_FireRate_payout") {
            EXPECT_EQ(call["amount"], -50);
        }
    }
    EXPECT_EQ(upgrades, 1);
}

// Of the 60 coins, fire rate takes 50. The 10 left are too few for the range ladder when its
// button is tapped half a second later.
TEST(UpgradeByHand, APurchaseGreysOutTheOtherLaddersTheRestNoLongerAffords) {
    TempFolder folder;
    WriteFile(folder.path / "data.json", R"({"m_Currencies": {"m_Coin": {"m_Value": 60, "m_MaxValue": 0}}})");
    ASSERT_EQ(RunGame(folder, R"([{"t": 2.5, "tap": {"text": "FIRE RATE"}}, {"t": 3.0, "tap": {"text": "RANGE"}}])"), 0);
    const nlohmann::json saved = nlohmann::json::parse(ReadFile(folder.path / "data.json"));
    EXPECT_EQ(saved["m_Currencies"]["m_Coin"]["m_Value"], 10);
    std::vector<std::string> upgrades;
    for (const nlohmann::json& call : AnalyticsLines(folder))
        if (call["kind"] == "event" && call["name"].get<std::string>().rfind("upgrade_", 0) == 0) upgrades.push_back(call["name"]);
    // A refused purchase would still send its event, so the lack of "upgrade_Range" shows that the
    // tap never reached the purchase.
    EXPECT_EQ(upgrades, (std::vector<std::string>{"upgrade_FireRate"})) << "the range button no longer takes a tap";
}

}  // namespace UpgradeByHandTest
