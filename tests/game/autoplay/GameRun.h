/*
 * Starts the whole program inside the test process and reads back what it left behind. Play turns
 * a data folder and extra flags into a command line, runs it to its end and returns the exit
 * status with both captured streams. Saved and AnalyticsCalls then parse the files in that same
 * folder, so they belong after Play.
 */
#pragma once
// The whole game headless through the program's own entry point, its output kept.
#include "engine/app/Application.h"
#include "engine/core/AppOptions.h"
#include "tests/game/data/DataFolder.h"
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace AutoplayTest {

using DataTest::TempFolder;

struct GameRun {
    int status;
    std::string out, err;
    std::string Hash() const {
        const auto at = out.find("state-hash ");
        // The marker with its trailing space is 11 characters long, so the 16 characters after it
        // are the hash. Output without the marker gives an empty string.
        return at == std::string::npos ? "" : out.substr(at + 11, 16);
    }
};

inline GameRun Play(const TempFolder& data, std::vector<std::string> args) {
    args.insert(args.begin(), {"volleyrun", "--headless", "--state-hash", "--log-level", "info", "--content-dir",
                               VR_CONTENT_DIR, "--data-dir", data.path.string()});
    std::vector<char*> argv;
    // The pointers are taken once args is complete, because a later insert could move the strings
    // and leave argv dangling.
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = Engine::Main(static_cast<int>(argv.size()), argv.data());
    GameRun run{status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
    // The current options outlive the call to Main, so they are put back to defaults before the
    // next test in this process.
    Engine::SetCurrentOptions({});
    return run;
}

inline nlohmann::json Saved(const TempFolder& data) {
    return nlohmann::json::parse(DataTest::ReadFile(data.path / "data.json"));
}

// A shipped asset, by its path under assets/ without the extension.
inline nlohmann::json ContentAsset(const std::string& path) {
    return nlohmann::json::parse(std::ifstream(std::string(VR_CONTENT_DIR) + "/assets/" + path + ".json"));
}

// The analytics calls of the run, in order.
inline std::vector<nlohmann::json> AnalyticsCalls(const TempFolder& data) {
    std::vector<nlohmann::json> calls;
    std::istringstream in(DataTest::ReadFile(data.path / "analytics.jsonl"));
    for (std::string line; std::getline(in, line);) calls.push_back(nlohmann::json::parse(line));
    return calls;
}

}  // namespace AutoplayTest
