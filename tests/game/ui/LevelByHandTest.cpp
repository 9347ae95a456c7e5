// The game's own content run headless from a script of taps, as a player starts and replays a level.
#include "engine/app/Application.h"
#include "engine/core/AppOptions.h"
#include "tests/game/data/DataFolder.h"
#include "tests/harness/Harness.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace LevelByHandTest {

namespace fs = std::filesystem;

using DataTest::ReadFile;
using DataTest::TempFolder;
using DataTest::WriteFile;

// The value Engine::Main returned and what it wrote to stderr, traced events and error messages
// together.
struct RunResult {
    int status;
    std::string err;
};

// The tap at a point after "TAP TO PLAY" answers the wait-for-player screen when it is on, and
// lands on empty ground when it is not.
constexpr const char* kScript = R"([
  {"t": 2.5, "tap": {"text": "TAP TO PLAY"}},
  {"t": 3.0, "tap": [540, 1000]},
  {"t": 4.0, "tap": {"text": "FAIL"}},
  {"t": 5.0, "tap": {"text": "RESTART"}}
])";

// Runs the whole application inside the test process. The script, the remote config and the data
// it saves share one folder, so the caller must keep that folder until it has read the analytics.
// Seven seconds leave two after the last scripted tap for the restarted level to load.
RunResult PlayByHand(const TempFolder& folder, bool debug) {
    const auto script = folder.path / "script.json";
    const auto remote = folder.path / "remote.json";
    WriteFile(script, kScript);
    WriteFile(remote, std::string(R"({"Parameters": {"m_IsDebug": )") + (debug ? "true" : "false") + "}}");
    std::vector<std::string> args = {"volleyrun", "--headless", "--seconds", "7", "--trace-events",
                                     "--log-level", "error", "--content-dir", VR_CONTENT_DIR,
                                     "--data-dir", folder.path.string(), "--remote-config", remote.string(),
                                     "--input-script", script.string()};
    // These pointers lead into the strings of args, which must stay unchanged until Main returns.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStderr();
    const int status = Engine::Main(static_cast<int>(argv.size()), argv.data());
    RunResult result{status, testing::internal::GetCapturedStderr()};
    // Puts default options back, since the process goes on to other tests after this run.
    Engine::SetCurrentOptions({});
    return result;
}

// The traced bus events, "<name> <payload>", in order.
std::vector<std::string> Events(const std::string& err) {
    std::vector<std::string> events;
    std::istringstream lines(err);
    // Keeps the lines that begin with "event " and drops those six characters, so "event PlayStart
    // {...}" becomes "PlayStart {...}".
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("event ", 0) == 0) events.push_back(line.substr(6));
    return events;
}

// Whether `wanted` occur in this order in `events`, others in between allowed.
testing::AssertionResult InOrder(const std::vector<std::string>& events, const std::vector<std::string>& wanted) {
    // Index of the wanted entry still to be heard. One event satisfies at most one entry, so a
    // name listed twice, as LevelSetupEnd is below, needs two events. An empty list succeeds.
    size_t next = 0;
    for (const std::string& e : events)
        if (next < wanted.size() && e == wanted[next]) ++next;
    if (next == wanted.size()) return testing::AssertionSuccess();
    std::string trace;
    for (const std::string& e : events) trace += "\n  " + e;
    return testing::AssertionFailure() << "missing \"" << wanted[next] << "\" in order; heard:" << trace;
}

TEST(LevelByHand, WithDebugOnAPlayedLevelFailsFromItsButtonAndRestartReplaysIt) {
    TempFolder folder;
    const RunResult run = PlayByHand(folder, true);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto events = Events(run.err);
    EXPECT_TRUE(InOrder(events, {
                                    R"(LevelSetupEnd {"levelindex":0})",
                                    R"(WaitTapToPlayStart {"levelindex":0})",
                                    R"(WaitTapToPlayEnd {"levelindex":0})",
                                    R"(PlayStart {"levelindex":0})",
                                    R"(PlayEnd {"levelindex":0})",
                                    R"(LevelFailStart {"levelindex":0})",
                                    R"(LevelFailEnd {"levelindex":0})",
                                    R"(LevelClearStart {"levelindex":0})",
                                    R"(LevelSetupEnd {"levelindex":0})",
                                }));
    // InOrder lets other events pass in between, so a completed level would go unnoticed without
    // this loop.
    for (const std::string& e : events) EXPECT_EQ(e.rfind("LevelComplete", 0), std::string::npos) << e;
    const std::string analytics = ReadFile(folder.path / "analytics.jsonl");
    // The bus events carry index 0 for this level, while analytics number it 1.
    EXPECT_NE(analytics.find(R"("name":"btn_taptoplay_tapped","level":1)"), std::string::npos) << analytics;
    EXPECT_NE(analytics.find(R"("kind":"level_failed","level":1)"), std::string::npos) << analytics;
}

TEST(LevelByHand, WithDebugOffThereIsNoFailButtonToTap) {
    TempFolder folder;
    const RunResult run = PlayByHand(folder, false);
    // The run ends with status 2 because the tap on "FAIL" finds no such label.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(R"(the element labelled "FAIL" is not on the screen)"), std::string::npos) << run.err;
    // Shows that play had begun, so the button is not missing merely because the level never
    // started.
    EXPECT_TRUE(InOrder(Events(run.err), {R"(PlayStart {"levelindex":0})"}));
}

}  // namespace LevelByHandTest
