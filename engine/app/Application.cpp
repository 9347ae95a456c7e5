#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/app/Pause.h"
#include "engine/app/StateHash.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/WindowDriver.h"
#include "engine/render/TextureFile.h"
#include "engine/services/PersistentFile.h"
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace Engine {

namespace {
std::atomic<bool> g_Interrupted{false};

// The first signal ends the run gracefully (quitting saves); a second one ends a program that is stuck.
void OnSignal(int signal) {
    if (!g_Interrupted.exchange(true)) return;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Without SA_RESTART, so that a call waiting for the system returns when a signal arrives.
void CatchSignal(int signal) {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

constexpr int kProgressNotSaved = 1;

constexpr const char* kBootScene = "Boot";

constexpr const char* kIconSprite = "icon.png";

// A missing icon costs the desktop its picture, nothing else.
void ShowIcon(Driver& driver) {
    if (driver.headless()) return;
    try {
        driver.SetIcon(*Render::ReadSpriteFile(kIconSprite));
    } catch (const std::runtime_error& e) {
        Log::Warning(e.what());
    }
}

// Null when a window was asked for and there is no display: the caller ends with status 2.
std::unique_ptr<Driver> ChooseDriver(const AppOptions& o) {
    if (!o.headless) {
        const char* x = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if (!(x && *x) && !(wayland && *wayland)) {
            std::fprintf(stderr, "volleyrun: no display found; run it under a virtual display (xvfb-run -a ./play) "
                                 "or without a window (--headless)\n");
            return nullptr;
        }
        WindowConfig config;
        config.paced = o.screenshot.empty();
        if (auto window = CreateWindowDriver(config)) return window;
        std::fprintf(stderr, "volleyrun: the window could not be opened (%s); running headless\n",
                     WindowDriverError().c_str());
    }
    return std::make_unique<HeadlessDriver>(HeadlessAtRealTime(o));
}

bool TimeIsUp(const AppOptions& o) {
    if (o.frames && Time::frameCount() >= *o.frames) return true;
    return o.seconds && Time::unscaledTimeAsDouble() + 1e-9 >= *o.seconds;
}

constexpr double kDrawnBeforeShot = 0.5;

// Runs frames until a limit, a quit request, a signal or the window closing; returns the exit status.
int RunLoop(Runtime& runtime, Driver& driver, const AppOptions& o) {
    const bool wantShot = !o.screenshot.empty();
    const double shotTime = o.atSeconds.value_or(0.0);
    while (!g_Interrupted && !runtime.quitRequested() && !TimeIsUp(o)) {
        float delta = 0;
        if (!driver.BeginFrame(delta)) break;
        // A picture shows the same moment however slow the machine is.
        if (wantShot) {
            delta = 1.0f / 60;
            // Only the last moments before the picture are drawn: the game runs the same either way,
            // and a picture a minute into a level costs seconds instead of minutes.
            runtime.SetDrawing(Time::unscaledTimeAsDouble() + kDrawnBeforeShot >= shotTime);
        }
        runtime.Frame(delta);
        // Counted in frames of the run, not game time, which stands still while the game is paused.
        if (wantShot && Time::unscaledTimeAsDouble() + 1e-9 >= shotTime) {
            const bool ok = driver.CaptureFrame(o.screenshot);
            driver.EndFrame();
            return ok ? 0 : 2;
        }
        driver.EndFrame();
    }
    return 0;
}

int Run(const AppOptions& o) {
    LogType level;
    if (!Log::ParseLevel(o.logLevel, level)) {
        std::fprintf(stderr, "volleyrun: --log-level must be info, warning, error, exception or none\n");
        return 2;
    }
    Log::SetLevel(level);
    SetCurrentOptions(o);
    Input::Reset();
    Screen::Reset();
    if (std::error_code ec; !o.remoteConfig.empty() && !std::filesystem::is_regular_file(o.remoteConfig, ec)) {
        std::fprintf(stderr, "volleyrun: --remote-config %s: no such file\n", o.remoteConfig.c_str());
        return 2;
    }
    if (std::string error; !PersistentFile::PrepareFolder(o.dataDir, error))
        Log::Error("the persistent-data folder cannot be used (" + error + "); progress will not be saved");

    if (!o.recordInput.empty() && !std::ofstream(o.recordInput, std::ios::app)) {
        std::fprintf(stderr, "volleyrun: --record-input %s: cannot be written\n", o.recordInput.c_str());
        return 2;
    }
    auto driver = ChooseDriver(o);
    if (!driver) return 2;
    std::vector<ScriptEvent> script;
    if (!o.inputScript.empty()) script = LoadInputScript(o.inputScript);

    RuntimeOptions ro;
    ro.seed = o.seed ? *o.seed : std::random_device{}();
    ro.contentDir = o.contentDir;
    ro.dataDir = o.dataDir;
    ro.headless = driver->headless();
    ro.recordHeadlessFrames = false;
    Runtime runtime(ro);
    ShowIcon(*driver);
    if (!script.empty()) runtime.AddModule(std::make_unique<ScriptedInput>(std::move(script)));
    if (!driver->headless()) runtime.AddModule(std::make_unique<WindowPause>());

    SceneManager::LoadScene(o.scene.empty() ? kBootScene : o.scene);
    int status = 0;
    try {
        status = RunLoop(runtime, *driver, o);
    } catch (const ContentError&) {
        // The fault ends the program, but the quit hooks still run: the player's progress is saved.
        runtime.Quit();
        throw;
    }
    runtime.Quit();
    if (status == 0 && PersistentFile::NewestWriteFailed()) status = kProgressNotSaved;
    if (o.stateHash) std::printf("state-hash %016llx\n", static_cast<unsigned long long>(HashRuntimeState(runtime)));
    std::fflush(stdout);
    return status;
}
}  // namespace

bool HeadlessAtRealTime(const AppOptions& o) { return !o.seconds && !o.frames && !o.levels; }

int Main(int argc, char** argv) {
    AppOptions options;
    try {
        options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "volleyrun: %s\n%s", e.what(), UsageText().c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", UsageText().c_str());
        return 0;
    }
    g_Interrupted = false;
    CatchSignal(SIGINT);
    CatchSignal(SIGTERM);
    try {
        return Run(options);
    } catch (const ContentError& e) {
        std::fprintf(stderr, "%s\n", e.what());
    } catch (const InputScriptError& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return 2;
}

}  // namespace Engine
