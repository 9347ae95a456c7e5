// The first level's 60 seconds headless in this process, from boot through a scripted start and
// some steering: the yardstick for whole-level runs, reported as game seconds per wall second.
#include "engine/app/Application.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <vector>

namespace {

// Runs the whole application through its own entry point, once per iteration, and compares the
// game time asked for with the wall time taken. Each iteration gets a new data folder, so nothing
// saved by one run reaches the next, and the folder is removed afterwards.
constexpr double kGameSeconds = 60;

std::string FreshDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "volleyrun-headless-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    return pattern;
}

int RunOnce(const std::string& dataDir) {
    // The same seed and input script go to every run, so iterations start from equal conditions.
    std::vector<std::string> args = {"volleyrun", "--headless", "--seconds", std::to_string(kGameSeconds),
                                     "--seed", "7", "--log-level", "none", "--data-dir", dataDir,
                                     "--content-dir", VR_CONTENT_DIR,
                                     "--input-script", std::string(VR_FIXTURE_DIR) + "/bench/headless-run-script.json"};
    // These pointers refer into the strings of args, which must stay unchanged until Main returns.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return Engine::Main(static_cast<int>(argv.size()), argv.data());
}

void HeadlessLevelRun(benchmark::State& state) {
    double wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string dir = FreshDataDir();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const int status = RunOnce(dir);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        if (status != 0) state.SkipWithError("the run ended with an error status");
        state.ResumeTiming();
    }
    // Three runs taking 1.5 s in all give 180 / 1.5 = 120 game seconds per wall second.
    state.counters["realtime_factor"] = kGameSeconds * static_cast<double>(state.iterations()) / wall;
}
BENCHMARK(HeadlessLevelRun)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
