/*
 * Runs the frame loop on an SDL window and its OpenGL context. CreateWindowDriver starts the video
 * subsystem, then makes the window, the context and the GL device, undoing the finished steps when
 * a later one fails and keeping the reason in g_Error. Each frame, BeginFrame turns SDL events
 * into Input calls, checks the drawable size and measures the elapsed time; EndFrame then takes a
 * requested screenshot, swaps and sleeps off spare time. While the driver lives, its device is
 * registered as the window backend. The focus flag and error text are shared by the whole file, so
 * they describe one window at a time.
 */
#include "engine/platform/WindowDriver.h"
#include "engine/core/FrameRate.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GLDevice.h"
#include "engine/platform/LowMemory.h"
#include <SDL.h>
#include <ctime>
#include <filesystem>
#include <map>
#include <stdexcept>

namespace Engine {

namespace {

// Kept outside the driver because WindowFocusLost and WindowDriverError are free functions that
// must answer even when no driver exists.
bool g_FocusLost = false;
std::string g_Error;

Key KeyFromSdl(SDL_Keycode k) {
    // The three ranges are mapped by offset, so Key must keep its letters, digits and function
    // keys consecutive and in SDL's order: SDLK_c is 2 past SDLK_a and becomes Key::A + 2.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: return Key::Return;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        default: return Key::None;
    }
}

// data folder/screenshot-YYYYMMDD-HHMMSS.png, numbered when several fall in one second.
std::string ScreenshotPath() {
    // Without a runtime there is no data folder to ask for, and the picture goes to the current
    // directory.
    const std::string dir = Runtime::Exists() ? Runtime::Get().options().dataDir : std::string();
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    const std::filesystem::path base = std::filesystem::path(dir.empty() ? "." : dir) / ("screenshot-" + std::string(stamp));
    std::string path = base.string() + ".png";
    // The first picture of a second has no number; the next ones end in -2, -3 and so on, so an
    // existing file is not overwritten.
    for (int n = 2; std::filesystem::exists(path); ++n) path = base.string() + "-" + std::to_string(n) + ".png";
    return path;
}

class WindowDriver final : public Driver {
public:
    WindowDriver(SDL_Window* window, SDL_GLContext context, std::unique_ptr<Render::GLDevice> device, bool paced)
        : m_Window(window), m_Context(context), m_Device(std::move(device)), m_Last(SDL_GetPerformanceCounter()),
          m_Paced(paced) {
        // The backend holds a plain pointer to the device this driver owns, so the destructor must
        // take it back.
        Render::SetWindowBackend(m_Device.get());
        g_FocusLost = false;
        UpdateScreen();
    }
    ~WindowDriver() override {
        // Teardown runs against the order of creation: first nothing can reach the device through
        // the backend pointer, then the device goes while its context still exists, then context,
        // window and subsystem.
        Render::SetWindowBackend(nullptr);
        m_Device.reset();
        SDL_GL_DeleteContext(m_Context);
        SDL_DestroyWindow(m_Window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool BeginFrame(float& unscaledDelta) override;
    void EndFrame() override;
    bool headless() const override { return false; }
    bool CaptureFrame(const std::string& path) override;
    void SetIcon(const Texture& rgba) override;

private:
    void Handle(const SDL_Event& e);
    void HandleWindow(const SDL_WindowEvent& e);
    void HandleKey(const SDL_KeyboardEvent& e);
    void HandleFinger(const SDL_TouchFingerEvent& e);
    int FreeFingerId() const;
    void ReleaseAll();
    void UpdateScreen();
    void FollowDrawableSize();
    void ToggleFullscreen();

    SDL_Window* m_Window;
    SDL_GLContext m_Context;
    std::unique_ptr<Render::GLDevice> m_Device;
    uint64_t m_Last;
    bool m_Paced;
    bool m_First = true;
    bool m_Quit = false;
    bool m_ShotRequested = false;
    bool m_MouseDown = false;
    // SDL's finger ids mapped to the small pointer ids Input sees; an entry lives from finger down
    // to finger up or ReleaseAll.
    std::map<SDL_FingerID, int> m_Fingers;
    Vec2 m_WindowSize{1, 1};
    // The size last given to the device, which FollowDrawableSize compares with the current one.
    Vec2 m_DrawableSize{1, 1};
    FramePacer m_Pacer;
};

bool WindowDriver::BeginFrame(float& unscaledDelta) {
    // Must come before the events, which belong to the new input frame.
    Input::NewFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    FollowDrawableSize();
    const uint64_t now = SDL_GetPerformanceCounter();
    // m_Last dates from construction, so the first difference would include whatever ran before
    // the loop; a nominal sixtieth of a second takes its place.
    unscaledDelta = m_First ? 1.0f / 60.0f
                            : static_cast<float>(static_cast<double>(now - m_Last) /
                                                 static_cast<double>(SDL_GetPerformanceFrequency()));
    m_First = false;
    m_Last = now;
    return !m_Quit;
}

void WindowDriver::EndFrame() {
    // F12 arrives in BeginFrame, before the frame is drawn, so the request waits until here. The
    // picture is taken before the swap, after which the back buffer's contents are undefined.
    if (m_ShotRequested) {
        m_ShotRequested = false;
        CaptureFrame(ScreenshotPath());
    }
    SDL_GL_SwapWindow(m_Window);
    if (!m_Paced) return;
    // Vsync may pace the swap already, or at another rate than the game asks for.
    const double now =
        static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
    const double wait = m_Pacer.WaitAfterFrame(now, FrameRate::target());
    // The cast drops the fraction, so the sleep asked for is not longer than the wait: 0.0049 s
    // becomes 4 ms.
    if (wait > 0) SDL_Delay(static_cast<uint32_t>(wait * 1000));
}

bool WindowDriver::CaptureFrame(const std::string& path) {
    int width = 0, height = 0;
    const std::vector<uint8_t> pixels = m_Device->ReadPixels(width, height);
    return Render::WritePng(path, width, height, pixels);
}

void WindowDriver::SetIcon(const Texture& rgba) {
    // The surface below reads four bytes per pixel, so other formats are left out.
    if (rgba.format() != TextureFormat::RGBA8) return;
    // The surface borrows the texture's pixels instead of copying them; freeing it leaves them
    // alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.pixels().data()),
                                                              rgba.width(), rgba.height(), 32, rgba.width() * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warning(std::string("window icon: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(m_Window, surface);
    SDL_FreeSurface(surface);
}

void WindowDriver::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: m_Quit = true; break;
        case SDL_APP_LOWMEMORY: LowMemory::Raise(); break;
        case SDL_WINDOWEVENT: HandleWindow(e.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(e.key); break;
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL makes up from touches are skipped, or one finger would press
            // both pointer 0 and its own pointer.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                m_MouseDown = true;
                Input::PointerDown(0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // Only a press that was passed on gets a release. After ReleaseAll the flag is clear,
            // so the late button-up is ignored.
            if (e.button.button == SDL_BUTTON_LEFT && m_MouseDown) {
                m_MouseDown = false;
                Input::PointerUp(0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            if (m_MouseDown) Input::PointerMove(0, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(e.tfinger); break;
        default: break;
    }
}

void WindowDriver::HandleWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_CLOSE: m_Quit = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreen(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            g_FocusLost = true;
            ReleaseAll();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: g_FocusLost = false; break;
        default: break;
    }
}

void WindowDriver::HandleKey(const SDL_KeyboardEvent& e) {
    const Key key = KeyFromSdl(e.keysym.sym);
    if (key == Key::None) return;
    const bool down = e.type == SDL_KEYDOWN;
    // A held key keeps sending repeats, which would flip fullscreen back and forth. The key itself
    // still reaches Input below.
    if (down && !e.repeat && key == Key::F11) ToggleFullscreen();
    if (down && !e.repeat && key == Key::F12) m_ShotRequested = true;
    Input::SetKey(key, down);
}

void WindowDriver::HandleFinger(const SDL_TouchFingerEvent& e) {
    // SDL gives touch positions as fractions of the window: 0.5 across a 540 wide window is 270.
    const Vec2 at{e.x * m_WindowSize.x, e.y * m_WindowSize.y};
    if (e.type == SDL_FINGERDOWN) {
        // Ids start at 1 because the mouse is pointer 0. With fingers 1 and 2 down, lifting 1
        // makes the next finger 1 again.
        const int id = FreeFingerId();
        m_Fingers[e.fingerId] = id;
        Input::PointerDown(id, at);
        return;
    }
    auto it = m_Fingers.find(e.fingerId);
    // A finger forgotten by ReleaseAll can still send motion and up events; they find no entry and
    // are dropped.
    if (it == m_Fingers.end()) return;
    if (e.type == SDL_FINGERMOTION) {
        Input::PointerMove(it->second, at);
        return;
    }
    Input::PointerUp(it->second, at);
    m_Fingers.erase(it);
}

// The lowest id no other finger holds, so ids stay small.
int WindowDriver::FreeFingerId() const {
    for (int id = 1;; ++id) {
        bool taken = false;
        for (const auto& [finger, used] : m_Fingers) taken = taken || used == id;
        if (!taken) return id;
    }
}

// Nothing stays held while the window cannot hear it being let go.
void WindowDriver::ReleaseAll() {
    Input::ReleaseAll();
    m_MouseDown = false;
    m_Fingers.clear();
}

void WindowDriver::UpdateScreen() {
    int w = 1, h = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(m_Window, &w, &h);
    SDL_GL_GetDrawableSize(m_Window, &pw, &ph);
    float dpi = 96;
    // The display may not know its density; 96 is then used.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_Window), &dpi, nullptr, nullptr) != 0) dpi = 96;
    m_WindowSize = {static_cast<float>(w), static_cast<float>(h)};
    m_DrawableSize = {static_cast<float>(pw), static_cast<float>(ph)};
    // Screen and Input work in window units while the device draws in drawable pixels, and on a
    // high-DPI display these differ: a 540 x 960 window may have a 1080 x 1920 drawable.
    Screen::Set(m_WindowSize, dpi);
    m_Device->SetTargetSize(pw, ph);
}

// A fullscreen switch resizes the window after the call returns, and not every window system reports
// it as an event: the viewport follows the drawable size it finds each frame.
void WindowDriver::FollowDrawableSize() {
    int pw = 1, ph = 1;
    SDL_GL_GetDrawableSize(m_Window, &pw, &ph);
    if (Vec2(static_cast<float>(pw), static_cast<float>(ph)) != m_DrawableSize) UpdateScreen();
}

void WindowDriver::ToggleFullscreen() {
    // The desktop kind of fullscreen keeps the display's resolution, so only the window changes
    // size.
    const bool full = SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(m_Window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning(std::string("fullscreen: ") + SDL_GetError());
    UpdateScreen();
}

std::unique_ptr<Driver> Fail(std::string why) {
    g_Error = std::move(why);
    return nullptr;
}

}  // namespace

bool WindowFocusLost() { return g_FocusLost; }
const std::string& WindowDriverError() { return g_Error; }

std::unique_ptr<Driver> CreateWindowDriver(const WindowConfig& config) {
    // An error from an earlier attempt must not outlast a successful one.
    g_Error.clear();
    // Touch and mouse stay separate inputs: neither makes up events of the other kind.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(std::string("SDL video: ") + SDL_GetError());
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          config.width, config.height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        // The message is copied before the cleanup, whose own SDL calls could replace it.
        std::string why = std::string("window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Fail(why);
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        std::string why = std::string("OpenGL 3.3 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Fail(why);
    }
    // The swap interval applies to the current context, so this has to come first.
    SDL_GL_MakeCurrent(window, context);
    // Without vsync support the loop simply runs unpaced.
    if (SDL_GL_SetSwapInterval(config.paced ? 1 : 0) != 0) Log::Info(std::string("no vsync: ") + SDL_GetError());
    try {
        return std::make_unique<WindowDriver>(window, context, std::make_unique<Render::GLDevice>(), config.paced);
    } catch (const std::runtime_error& e) {
        // No finished WindowDriver exists here to run its destructor, so the same three releases
        // are done by hand, in the same order.
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Fail(e.what());
    }
}

}  // namespace Engine
