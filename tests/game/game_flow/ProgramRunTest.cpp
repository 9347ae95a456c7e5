/*
 * Runs the complete program in the test's own process, with command line arguments, and judges it
 * from outside by its exit status, its error output and the save file it leaves. RunGame starts
 * Engine::Main and captures what it writes to stderr; EventLines picks the traced events out of
 * that text. Each test gives the program a temporary data folder, so runs share a save only where
 * a test passes the same folder again.
 */
#include "engine/app/Application.h"
#include "tests/game/game_flow/BootRun.h"
#include <gtest/gtest.h>
#include <sstream>

namespace ProgramRunTest {

struct RunResult {
    int status;
    std::string err;
};

// The program's name goes in first, as argv[0]. The argument pointers refer to the strings in
// args, which is a copy owned by this function and must not be changed once they are taken.
RunResult RunGame(std::vector<std::string> args) {
    args.insert(args.begin(), "volleyrun");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStderr();
    const int status = Engine::Main(static_cast<int>(argv.size()), argv.data());
    return {status, testing::internal::GetCapturedStderr()};
}

std::vector<std::string> EventLines(const std::string& err) {
    std::vector<std::string> out;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("event ", 0) == 0) out.push_back(line);
    return out;
}

// Nobody taps in these five seconds, so the loop has to stop at the tap state and announce nothing
// further.
TEST(VolleyRun, BootsIntoTheFirstLevelAndWaitsForTheTap) {
    FlowTest::TempFolder data;
    const RunResult run = RunGame({"--headless", "--seconds", "5", "--trace-events", "--data-dir", data.path.string()});
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> events = EventLines(run.err);
    const std::vector<std::string> expected = {
        R"(event LevelClearStart {"levelindex":0})", R"(event LevelClearEnd {"levelindex":0})",
        R"(event LevelSetupStart {"levelindex":0})", R"(event LevelSetupEnd {"levelindex":0})",
        R"(event WaitTapToPlayStart {"levelindex":0})"};
    std::vector<std::string> stateEvents;
    // The trace can hold other events as well, so only the loop's state events are compared. The
    // space after the name makes it match as a whole word.
    for (const std::string& e : events)
        for (const std::string& name : FlowTest::StateEventNames())
            if (e.rfind("event " + name + " ", 0) == 0) stateEvents.push_back(e);
    EXPECT_EQ(stateEvents, expected);
}

// The fresh record, with one ladder entry at level 0 per built-in upgrade ladder, in ladder order.
std::string FirstStartRecord() {
    const nlohmann::json remote =
        nlohmann::json::parse(FlowTest::ReadFile(std::string(VR_CONTENT_DIR) + "/assets/Programming/Assets/RemoteVariables.json"));
    // Ordered JSON keeps the fields as they are inserted, whereas the plain type sorts them by
    // name. The result is compared with the save file as text, so the order counts.
    nlohmann::ordered_json ladders = nlohmann::ordered_json::array();
    for (const auto& ladder : remote["m_IncrementalData"]["m_List"])
        ladders.push_back({{"m_Id", ladder["m_Id"]}, {"m_LevelIndex", 0}});
    nlohmann::ordered_json record = nlohmann::ordered_json::parse(
        R"({"m_CurrentLevelIndex":0,"m_FinishHighScore":-1,"m_LevelLoopCount":0,)"
        R"("m_Settings":{"m_IsSoundOn":true,"m_IsHapticOn":true},)"
        R"("m_Currencies":{"m_Coin":{"m_Value":0,"m_MaxValue":0}},)"
        R"("m_InGameCurrencies":{"m_Coin":{"m_Value":0,"m_MaxValue":0}},)"
        R"("m_IncrementalData":{"m_Data":[]}})");
    record["m_IncrementalData"]["m_Data"] = ladders;
    return record.dump();
}

// 61 seconds take in the periodic save at 60 and then the one on quit, which makes two.
TEST(VolleyRun, AMinuteOfPlaySavesTheFirstStartsRecordAtSixtySecondsAndOnQuit) {
    FlowTest::TempFolder data;
    const RunResult run = RunGame({"--headless", "--seconds", "61", "--data-dir", data.path.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(FlowTest::ReadFile(data.path / "data.json"), FirstStartRecord());
    size_t saves = 0;
    // Resumes one character after each match, so the same message is not counted twice.
    for (size_t at = run.err.find("Player Data Saved"); at != std::string::npos; at = run.err.find("Player Data Saved", at + 1))
        ++saves;
    EXPECT_EQ(saves, 2u);
}

// The content is copied first, since the test overwrites a level with a component type that does
// not exist. The fault shows when that level is loaded during the boot; the program ends with
// status 2, yet the first start's record is on disk.
TEST(VolleyRun, AContentFaultInALevelSavesTheRecordBeforeTheProgramEnds) {
    FlowTest::TempFolder content, data;
    std::filesystem::copy(VR_CONTENT_DIR, content.path, std::filesystem::copy_options::recursive);
    DataTest::WriteFile(content.path / "scenes/Level01.json", R"({"objects": [{"components": [{"type": "NoSuchType"}]}]})");
    const RunResult run =
        RunGame({"--headless", "--seconds", "5", "--content-dir", content.path.string(), "--data-dir", data.path.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("content error: scenes/Level01.json"), std::string::npos) << run.err;
    EXPECT_EQ(FlowTest::ReadFile(data.path / "data.json"), FirstStartRecord());
}

// With a limit of 0 the program quits before the save is read. Saving at that point would put a
// fresh record over the player's progress. The runs share one folder, so a loss in any of them
// shows in the final comparison.
TEST(VolleyRun, QuittingBeforeTheBootLoadedTheSaveKeepsTheSaveAndItsBackup) {
    FlowTest::TempFolder data;
    // The two records differ in their index, so a mix-up of save and backup would be noticed too.
    const std::string progress = R"({"m_CurrentLevelIndex":7})", backup = R"({"m_CurrentLevelIndex":6})";
    DataTest::WriteFile(data.path / "data.json", progress);
    DataTest::WriteFile(data.path / "data.json.bak", backup);
    for (const char* limit : {"--seconds", "--frames", "--seconds"}) {
        const RunResult run = RunGame({"--headless", limit, "0", "--data-dir", data.path.string()});
        EXPECT_EQ(run.status, 0) << run.err;
    }
    EXPECT_EQ(FlowTest::ReadFile(data.path / "data.json"), progress);
    EXPECT_EQ(FlowTest::ReadFile(data.path / "data.json.bak"), backup);
}

TEST(VolleyRun, AnUnusableDataFolderIsReportedAtBootAndTheFailedLastSaveInTheExitStatus) {
    FlowTest::TempFolder data;
    // A regular file cannot contain a folder, so the data folder named below it can never be
    // created.
    const std::filesystem::path blocker = data.path / "blocker";
    DataTest::WriteFile(blocker, "a regular file where the data folder's parent should be");
    const std::string folder = (blocker / "volleyrun").string();
    const RunResult run = RunGame({"--headless", "--seconds", "2", "--data-dir", folder});
    EXPECT_NE(run.status, 0);
    const size_t boot = run.err.find("the persistent-data folder cannot be used");
    ASSERT_NE(boot, std::string::npos) << run.err;
    // Looks at the rest of that one line, so the folder must be named in the message itself and
    // not elsewhere in the output.
    EXPECT_NE(run.err.substr(boot, run.err.find('\n', boot) - boot).find(folder), std::string::npos) << run.err;
    EXPECT_LT(boot, run.err.find("Player Data Can't Save")) << "reported at boot, before the quit's save";
}

}  // namespace ProgramRunTest
