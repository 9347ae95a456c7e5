#pragma once
#include <memory>
#include <string>

namespace Engine {

class Texture;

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
    // The picture the desktop shows for the program; a driver without a window ignores it.
    virtual void SetIcon(const Texture& /*rgba*/) {}
};

struct WindowConfig {
    int width = 540;
    int height = 960;
    std::string title = "Volley Run";
    // Off when frames stand for fixed game time rather than the clock (pictures at a game time).
    bool paced = true;
};

// The windowed driver lives with the renderer; it returns null when no window can be opened.
std::unique_ptr<Driver> CreateWindowDriver(const WindowConfig& config);

}  // namespace Engine
