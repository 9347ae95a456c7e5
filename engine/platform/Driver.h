#pragma once
#include <memory>
#include <string>

namespace Engine {

// What runs the frame loop: a window with real time, or headless fixed steps.
class Driver {
public:
    virtual ~Driver() = default;
    // Pumps platform events into input; false once the user asked to quit. Sets the real frame time.
    virtual bool BeginFrame(float& unscaledDelta) = 0;
    // Presents the rendered frame.
    virtual void EndFrame() {}
    virtual bool headless() const = 0;
    // Saves the frame just rendered as a PNG; false (with the reason logged) when this driver cannot.
    virtual bool CaptureFrame(const std::string& path) = 0;
};

struct WindowConfig {
    int width = 540;
    int height = 960;
    std::string title = "Volley Run";
};

// The windowed driver lives with the renderer; it returns null when no window can be opened.
std::unique_ptr<Driver> CreateWindowDriver(const WindowConfig& config);

}  // namespace Engine
