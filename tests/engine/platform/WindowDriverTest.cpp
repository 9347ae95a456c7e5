// The SDL window driver, fed synthetic SDL events. Needs a display: without one CTest runs this program
// under xvfb-run (tests/with-display).
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/WindowDriver.h"
#include "tests/harness/Harness.h"
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <link.h>
#include <unistd.h>

using Engine::Input;
using Engine::Screen;
using Engine::Key;
using Engine::Vec2;

namespace {

// A DISPLAY that is set but empty counts as no display.
bool HaveDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

// The GL driver and its helpers are unloaded when the window closes; their exit-time leaks would then
// be reported from unknown modules that no suppression can name. Kept loaded, the suppressions in
// tests/lsan-system.supp recognise them.
void KeepLoadedLibrariesMapped() {
    // The main program is listed with an empty name and is skipped. RTLD_NOLOAD loads nothing new,
    // so dlopen only adds RTLD_NODELETE to what is already mapped. Returning 0 keeps the iteration
    // going.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

// SDL copies the event into its queue, so a local is enough. The result is 1 when queued, 0 when
// filtered out and negative on error. A failed ASSERT leaves only this function; the calling test
// goes on.
void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

// Only the keycode is filled in; the scancode, modifiers and window id stay zero.
void PushKey(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    Push(e);
}

// SDL_Event is a union, and motion and button events keep their coordinates in different members,
// so the type decides which are written. Any type but motion is taken as a left button event.
void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    Push(e);
}

// SDL gives touch positions as fractions of the window, so x and y run from 0 to 1 here, not in
// pixels.
void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
}

void PushWindow(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    Push(e);
}

// Opens a real 540 by 960 window with a runtime drawing into it, and gives each test its own data
// folder. Events are pushed first and take effect in the next Frame, which polls the driver, runs
// the runtime and ends the driver's frame.
class InWindow : public testing::Test {
protected:
    void SetUp() override {
        // The skip returns from SetUp, but TearDown still runs, with both pointers null and m_Dir
        // empty.
        if (!HaveDisplay()) GTEST_SKIP() << "no display";
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        m_Dir = std::filesystem::temp_directory_path() / ("vr-window-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_Dir);
        driver = Engine::CreateWindowDriver({540, 960, "test"});
        ASSERT_NE(driver, nullptr) << Engine::WindowDriverError();
        // Has to come after the window is created, since only then are the GL driver's libraries
        // loaded and found by the iteration.
        KeepLoadedLibrariesMapped();
        Engine::RuntimeOptions options;
        options.dataDir = m_Dir.string();
        options.headless = false;
        runtime = std::make_unique<Engine::Runtime>(options);
        // The window system's own events of a new window (enter, motion, focus) go first.
        for (int i = 0; i < 3; ++i) Frame();
    }
    // The runtime goes while the driver still exists, the reverse of SetUp, and the folder goes
    // once neither is left to write to it.
    void TearDown() override {
        runtime.reset();
        driver.reset();
        std::filesystem::remove_all(m_Dir);
    }
    // Runs the whole frame even when BeginFrame says the loop should end, and hands that answer to
    // the caller.
    bool Frame() {
        float delta = 0;
        const bool going = driver->BeginFrame(delta);
        runtime->Frame(delta);
        driver->EndFrame();
        return going;
    }
    // Captures the frame into the test's folder and reads the picture's size from the PNG header.
    Vec2 CapturedSize(const char* name) const {
        const auto png = m_Dir / name;
        // Each failure here returns a default Vec2, so it shows up as a wrong size in the caller's
        // comparison.
        if (!driver->CaptureFrame(png.string())) return {};
        unsigned char header[24] = {};
        FILE* f = std::fopen(png.c_str(), "rb");
        if (!f) return {};
        const size_t read = std::fread(header, 1, sizeof header, f);
        std::fclose(f);
        if (read != sizeof header) return {};
        // A PNG starts with 8 signature bytes, then the IHDR chunk's length and type in 4 bytes
        // each, so the width is at 16 and the height at 20, both big-endian. A width of 300 is
        // stored as 0, 0, 1, 44, which is 256 + 44.
        const auto big = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
        return {static_cast<float>(big(16)), static_cast<float>(big(20))};
    }
    // Counts by prefix and extension, so the pictures a test captures under its own names are left
    // out.
    int Screenshots() const {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(m_Dir))
            n += entry.path().filename().string().rfind("screenshot-", 0) == 0 && entry.path().extension() == ".png";
        return n;
    }

    std::unique_ptr<Engine::Driver> driver;
    std::unique_ptr<Engine::Runtime> runtime;
    std::filesystem::path m_Dir;
};

TEST_F(InWindow, ScreenIsTheWindowsSize) {
    Frame();
    EXPECT_EQ(Screen::size(), Vec2(540, 960));
    EXPECT_FALSE(driver->headless());
}

TEST_F(InWindow, KeysReachInputAndF12SavesAScreenshotIntoTheDataFolder) {
    PushKey(SDLK_s, true);
    PushKey(SDLK_F12, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::S));
    EXPECT_TRUE(Input::GetKey(Key::F12));
    EXPECT_EQ(Screenshots(), 1);
    // Releasing F12 must not save another picture, so the count stays at 1 below.
    PushKey(SDLK_s, false);
    PushKey(SDLK_F12, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(Key::S));
    EXPECT_FALSE(Input::GetKey(Key::S));
    EXPECT_EQ(Screenshots(), 1);
}

TEST_F(InWindow, TheMouseIsPointerZeroAndFingersTheNextIds) {
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    PushFinger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    Frame();
    ASSERT_EQ(Input::pointerCount(), 2);
    EXPECT_EQ(Input::pointers()[0].id, 0);
    EXPECT_EQ(Input::pointers()[0].position, Vec2(100, 200));
    EXPECT_EQ(Input::pointers()[1].id, 1);
    // The finger at (0.5, 0.25) of a 540 by 960 window is at pixel (270, 240).
    EXPECT_EQ(Input::pointers()[1].position, Vec2(270, 240));
    PushMouse(SDL_MOUSEMOTION, 130, 200);
    PushFinger(SDL_FINGERDOWN, 99, 0.1f, 0.1f);
    Frame();
    // The mouse went from x 100 to 130 between the two frames.
    EXPECT_EQ(Input::pointers()[0].delta, Vec2(30, 0));
    EXPECT_EQ(Input::pointers()[2].id, 2);
    // A lifted finger's id goes to the next finger down.
    PushFinger(SDL_FINGERUP, 77, 0.5f, 0.25f);
    // A frame between lift and touch frees id 1 before finger 55 arrives; finger 99 holds id 2 all
    // along.
    Frame();
    PushFinger(SDL_FINGERDOWN, 55, 0.9f, 0.9f);
    PushMouse(SDL_MOUSEBUTTONUP, 130, 200);
    Frame();
    // The mouse was released in this same frame and may still be listed as Ended, so only live
    // pointers are gathered. Sorting leaves their order in the list open.
    std::vector<int> live;
    for (const auto& p : Input::pointers())
        if (p.phase != Engine::PointerPhase::Ended) live.push_back(p.id);
    std::sort(live.begin(), live.end());
    EXPECT_EQ(live, (std::vector<int>{1, 2}));
}

TEST_F(InWindow, LosingFocusPausesAndLetsGoOfEverything) {
    // Neither the key nor the button gets a release event, so only the loss of focus can let go of
    // them.
    PushKey(SDLK_d, true);
    PushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Frame();
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    EXPECT_TRUE(Engine::WindowFocusLost());
    EXPECT_FALSE(Input::GetKey(Key::D));
    EXPECT_EQ(Input::pointerCount(), 0);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    EXPECT_FALSE(Engine::WindowFocusLost());
}

TEST_F(InWindow, ClosingEndsTheLoop) {
    // Shows that the loop was still going, so the false below comes from the close event.
    EXPECT_TRUE(Frame());
    PushWindow(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(Frame());
}

TEST_F(InWindow, CapturesAtTheWindowsNewSizeAfterAResize) {
    Frame();
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 300, 400);
    // The window system may apply the new size some frames later. The wait ends at the first match
    // or after five frames, and the ASSERT then catches a size that never came.
    for (int i = 0; i < 5 && Screen::size() != Vec2(300, 400); ++i) Frame();
    ASSERT_EQ(Screen::size(), Vec2(300, 400));
    EXPECT_EQ(CapturedSize("resized.png"), Vec2(300, 400));
}

// The window system resizes a fullscreen window after the switch: the picture must follow, not stay
// in the corner it had.
TEST_F(InWindow, FullscreenDrawsOverTheWholeDrawable) {
    PushKey(SDLK_F11, true);
    PushKey(SDLK_F11, false);
    int w = 0, h = 0;
    // The fullscreen size is not known beforehand, so there is nothing to wait for: all 60 frames
    // run and the last drawable size is kept.
    for (int i = 0; i < 60; ++i) {
        Frame();
        SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &w, &h);
    }
    // Without a change of size, the two checks below would pass on a window that never switched.
    ASSERT_NE(Vec2(static_cast<float>(w), static_cast<float>(h)), Vec2(540, 960)) << "the switch changed nothing";
    EXPECT_EQ(Screen::size(), Vec2(static_cast<float>(w), static_cast<float>(h)));
    EXPECT_EQ(CapturedSize("fullscreen.png"), Vec2(static_cast<float>(w), static_cast<float>(h)));
}

}  // namespace
