#include "engine/app/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include <thread>

namespace Engine {

bool HeadlessDriver::BeginFrame(float& unscaledDelta) {
    if (m_RealTime) WaitForFrameTime();
    Input::NewFrame();
    unscaledDelta = kFrameTime;
    return true;
}

// Deadlines follow each other by exactly one frame, so a late frame is made up by the next ones
// instead of the run drifting behind the clock.
void HeadlessDriver::WaitForFrameTime() {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameTime));
    if (!m_NextFrame) m_NextFrame = Clock::now();
    std::this_thread::sleep_until(*m_NextFrame);
    *m_NextFrame += frame;
}

bool HeadlessDriver::CaptureFrame(const std::string& path) {
    Log::Error("cannot write " + path + ": screenshots need a window (run under xvfb-run without --headless)");
    return false;
}

}  // namespace Engine
