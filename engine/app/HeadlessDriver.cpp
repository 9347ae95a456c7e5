#include "engine/app/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace Engine {

bool HeadlessDriver::BeginFrame(float& unscaledDelta) {
    Input::NewFrame();
    unscaledDelta = kFrameTime;
    return true;
}

bool HeadlessDriver::CaptureFrame(const std::string& path) {
    Log::Error("cannot write " + path + ": screenshots need a window (run under xvfb-run without --headless)");
    return false;
}

}  // namespace Engine
