// Level01 played by the autoplay bot headless in this process, from the tap that starts the run to
// the completed screen: the real-time factor (game seconds per wall second; run with
// --benchmark_repetitions for the median of several runs) and the microseconds of one frame, split
// into physics (the physics step and its contact hooks), gameplay (the components' fixed, frame and
// late updates, their start hooks and routines), interface (the interface module's input and layout
// passes, with the renderer's late pass), the bot, and the engine's own share (time, modules,
// animators, scene loading, destroys).
#include "engine/core/AppOptions.h"
#include "engine/core/Module.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/game_flow/GameManager.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <climits>
#include <filesystem>
#include <stdexcept>
#include <stdlib.h>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using Managers = Corvane::Managers::GameManager;

enum Share { Physics, Gameplay, Interface, Bot, Engine, kShares };
const char* const kShareNames[kShares] = {"physics", "gameplay", "interface", "bot", "engine"};

// Time since the previous mark, added to the share it belongs to.
struct Profile {
    Clock::time_point last;
    double seconds[kShares] = {};
    bool on = false;
    void Mark(Share share) {
        const auto now = Clock::now();
        if (on) seconds[share] += std::chrono::duration<double>(now - last).count();
        last = now;
    }
};
Profile g_Profile;

// The first module of every phase: what ran since the previous mark was the engine's or the components'.
struct FirstProbe final : Engine::Module {
    void AfterFixedUpdate(float) override { g_Profile.Mark(Gameplay); }
    void PollInput() override { g_Profile.Mark(Engine); }
    void BeforeUpdate() override { g_Profile.Mark(Gameplay); }
    void BeforeLateUpdate() override { g_Profile.Mark(Gameplay); }
    void AfterLateUpdate() override { g_Profile.Mark(Gameplay); }
    void Render() override { g_Profile.Mark(Engine); }
    void EndFrame() override { g_Profile.Mark(Gameplay); }
};
// The last one: what ran since the first probe of the phase was the phase's modules.
struct LastProbe final : Engine::Module {
    void AfterFixedUpdate(float) override { g_Profile.Mark(Physics); }
    void PollInput() override { g_Profile.Mark(Bot); }
    void BeforeUpdate() override { g_Profile.Mark(Interface); }
    void BeforeLateUpdate() override { g_Profile.Mark(Engine); }
    void AfterLateUpdate() override { g_Profile.Mark(Interface); }
    void Render() override { g_Profile.Mark(Engine); }
    void EndFrame() override { g_Profile.Mark(Engine); }
};
VR_REGISTER_MODULE(FirstProbe, INT_MIN);
VR_REGISTER_MODULE(LastProbe, INT_MAX);

std::string FreshDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "volleyrun-level-run-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    return pattern;
}

struct RunResult {
    double gameSeconds = 0;
    double wallSeconds = 0;
    long frames = 0;
};

// Boots the game with the bot, then profiles the frames from the start of play to the completed screen.
RunResult PlayFirstLevel(const std::string& dataDir) {
    Engine::AppOptions options;
    options.headless = true;
    options.autoplay = true;
    options.seed = 7;
    options.dataDir = dataDir;
    options.contentDir = VR_CONTENT_DIR;
    options.logLevel = "none";
    Engine::SetCurrentOptions(options);
    Engine::Input::Reset();
    Engine::RuntimeOptions ro;
    ro.seed = 7;
    ro.contentDir = VR_CONTENT_DIR;
    ro.dataDir = dataDir;
    // As the program runs headless: no frames built for a backend that draws nothing.
    ro.recordHeadlessFrames = false;
    Engine::Runtime runtime(ro);
    Engine::SceneManager::LoadScene("Boot");
    RunResult r;
    double playStart = 0;
    constexpr long kFrameLimit = 60L * 60 * 10;
    for (long frame = 0; frame < kFrameLimit; ++frame) {
        const Managers* game = Managers::Instance();
        const auto state = game ? game->m_State : Managers::State::Initializing;
        if (state == Managers::State::Completed) break;
        if (!g_Profile.on && state == Managers::State::Playing) {
            g_Profile.on = true;
            playStart = Engine::Time::timeAsDouble();
        }
        Engine::Input::NewFrame();
        const auto start = Clock::now();
        g_Profile.last = start;
        runtime.Frame(1.0f / 60);
        g_Profile.Mark(Engine);
        if (g_Profile.on) {
            r.wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
            ++r.frames;
        }
    }
    r.gameSeconds = Engine::Time::timeAsDouble() - playStart;
    g_Profile.on = false;
    runtime.Quit();
    return r;
}

void LevelRun(benchmark::State& state) {
    RunResult total;
    g_Profile = {};
    for (auto _ : state) {
        state.PauseTiming();
        const std::string dir = FreshDataDir();
        state.ResumeTiming();
        const RunResult r = PlayFirstLevel(dir);
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        if (r.frames == 0 || r.gameSeconds <= 0) state.SkipWithError("the level was never played to its end");
        total.gameSeconds += r.gameSeconds;
        total.wallSeconds += r.wallSeconds;
        total.frames += r.frames;
        state.ResumeTiming();
    }
    if (total.frames == 0) return;
    state.counters["realtime_factor"] = total.gameSeconds / total.wallSeconds;
    state.counters["game_s"] = total.gameSeconds / static_cast<double>(state.iterations());
    state.counters["us_per_frame"] = 1e6 * total.wallSeconds / static_cast<double>(total.frames);
    for (int s = 0; s < kShares; ++s)
        state.counters[std::string("us_") + kShareNames[s]] = 1e6 * g_Profile.seconds[s] / static_cast<double>(total.frames);
}
BENCHMARK(LevelRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
