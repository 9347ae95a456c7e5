/*
 * Checks that analytics calls are kept in memory and appended to a file as one JSON object per
 * line. The fixture gives a test its own data folder, collects logged warnings, and starts a
 * Runtime on a chosen folder; tests then make static AnalyticsService calls and compare Calls()
 * with the lines on disk. They also cover a restart, a folder that cannot be used, and the limits
 * on file size and on calls held in memory.
 */
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/AnalyticsService.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <unistd.h>

using Engine::AnalyticsService;
namespace fs = std::filesystem;

namespace AnalyticsTest {

// A run with its own data folder, and the warnings it writes.
class AnalyticsRun : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart, and the folder is
        // emptied in case an earlier process with that id left files.
        dataDir = fs::temp_directory_path() / ("volleyrun-analytics-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        // Registered before a Runtime exists, so warnings given while it starts are caught as
        // well.
        listener = Engine::Log::AddListener([this](const std::string& c, const std::string&, Engine::LogType t) {
            if (t == Engine::LogType::Warning) warnings.push_back(c);
        });
    }
    void TearDown() override {
        // The runtime goes first, while the listener can still hear it and its folder still
        // exists. The listener has to be removed because it holds a pointer to this fixture.
        runtime.reset();
        Engine::Log::RemoveListener(listener);
        fs::remove_all(dataDir);
    }
    void StartRun(const fs::path& folder) {
        Engine::RuntimeOptions options;
        options.dataDir = folder.string();
        runtime = std::make_unique<Engine::Runtime>(options);
    }
    // Reads the file while the run is still going, so lines must reach the disk at once. A line
    // that is not valid JSON throws, and a missing file gives an empty list.
    std::vector<nlohmann::json> FileLines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(dataDir / AnalyticsService::kFileName);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    fs::path dataDir;
    std::unique_ptr<Engine::Runtime> runtime;
    std::vector<std::string> warnings;
    int listener = 0;
};

TEST_F(AnalyticsRun, EachCallAppendsOneJsonLine) {
    StartRun(dataDir);
    AnalyticsService::Event("btn_taptoplay_tapped", 3);
    AnalyticsService::LevelStarted(3);
    AnalyticsService::LevelCompleted(3);
    AnalyticsService::LevelFailed(4);
    AnalyticsService::Transaction("coin", 4, -250, 1000, "upgrade");
    const std::vector<std::string> expected{
        R"({"kind":"event","name":"btn_taptoplay_tapped","level":3})",
        R"({"kind":"level_started","level":3})",
        R"({"kind":"level_completed","level":3})",
        R"({"kind":"level_failed","level":4})",
        R"({"kind":"transaction","type":"coin","level":4,"amount":-250,"final_amount":1000,"source":"upgrade"})"};
    const auto& calls = AnalyticsService::Calls();
    ASSERT_EQ(calls.size(), expected.size());
    const std::regex iso(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z)");
    std::ifstream in(dataDir / AnalyticsService::kFileName);
    for (size_t i = 0; i < expected.size(); ++i) {
        std::string line;
        ASSERT_TRUE(std::getline(in, line));
        // The line on disk and the call in memory must hold the same data.
        EXPECT_EQ(nlohmann::ordered_json::parse(line), calls[i]);
        EXPECT_EQ(line.rfind(R"({"time":")", 0), 0u) << line;
        EXPECT_TRUE(std::regex_match(calls[i]["time"].get<std::string>(), iso)) << line;
        // Works on a copy without the time, which differs from run to run. Ordered JSON keeps the
        // keys as they were written, so the text comparison checks their order too.
        nlohmann::ordered_json rest = calls[i];
        rest.erase("time");
        EXPECT_EQ(rest.dump(), expected[i]);
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(AnalyticsRun, LinesOfEarlierRunsStay) {
    StartRun(dataDir);
    AnalyticsService::LevelStarted(1);
    // Ends the first run before the next begins; StartRun alone would build the new Runtime before
    // the old one is destroyed.
    runtime.reset();
    StartRun(dataDir);
    // A new run does not read old calls back into memory, though their lines stay in the file.
    EXPECT_TRUE(AnalyticsService::Calls().empty());
    AnalyticsService::LevelStarted(2);
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["level"], 1);
    EXPECT_EQ(lines[1]["level"], 2);
}

TEST_F(AnalyticsRun, UnwritableFileWarnsOnceAndTheCallsGoOn) {
    fs::create_directories(dataDir);
    // An ordinary file where a folder is expected makes opening the log fail. The stream is a
    // temporary, so it is closed by the end of the line.
    std::ofstream(dataDir / "not-a-folder") << "x";
    StartRun(dataDir / "not-a-folder");
    AnalyticsService::LevelStarted(1);
    AnalyticsService::LevelCompleted(1);
    // Two calls failed to reach the file, but just the first one warned; both are still in memory.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("analytics.jsonl"), std::string::npos) << warnings[0];
    EXPECT_EQ(AnalyticsService::Calls().size(), 2u);
}

TEST_F(AnalyticsRun, WithoutADataFolderCallsStayInMemory) {
    StartRun("");
    AnalyticsService::Event("upgrade_damage", 2);
    EXPECT_EQ(AnalyticsService::Calls().size(), 1u);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(AnalyticsRun, AFullFileBecomesTheOlderFileAndMemoryKeepsOnlyTheNewestCalls) {
    fs::create_directories(dataDir);
    std::ofstream(dataDir / AnalyticsService::kOlderFileName) << "the run before last\n";
    const fs::path file = dataDir / AnalyticsService::kFileName;
    std::ofstream(file) << "{}\n";
    // Grows the file to ten bytes below the limit, so the next line cannot fit and must trigger
    // the change of files.
    fs::resize_file(file, AnalyticsService::kRotateBytes - 10);
    StartRun(dataDir);
    AnalyticsService::LevelStarted(1);
    // The size is that of the file just filled, which shows that it replaced the older file
    // already there.
    EXPECT_EQ(fs::file_size(dataDir / AnalyticsService::kOlderFileName), AnalyticsService::kRotateBytes - 10);
    ASSERT_EQ(FileLines().size(), 1u);
    EXPECT_EQ(FileLines()[0]["level"], 1);

    for (int level = 2; level <= 1000; ++level) AnalyticsService::LevelStarted(level);
    EXPECT_EQ(FileLines().size(), 1000u) << "every call is in the file";
    const auto& calls = AnalyticsService::Calls();
    ASSERT_EQ(calls.size(), AnalyticsService::kRecentCalls);
    EXPECT_EQ(calls.back()["level"], 1000);
    // The oldest call still in memory: if 100 were kept, levels 901 to 1000 would remain.
    EXPECT_EQ(calls.front()["level"], 1000 - static_cast<int>(AnalyticsService::kRecentCalls) + 1);
    EXPECT_TRUE(warnings.empty());
}

}  // namespace AnalyticsTest
