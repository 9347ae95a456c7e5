#pragma once
#include "engine/platform/Driver.h"
#include <chrono>
#include <optional>

namespace Engine {

// No window, GPU or audio: every frame is 1/60 s of game time. Paced at real time (one frame per 1/60 s
// of the clock) for a run without a limit, else as fast as the machine allows.
class HeadlessDriver final : public Driver {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    explicit HeadlessDriver(bool realTime = false) : m_RealTime(realTime) {}
    bool BeginFrame(float& unscaledDelta) override;
    bool headless() const override { return true; }
    bool CaptureFrame(const std::string& path) override;

private:
    void WaitForFrameTime();

    bool m_RealTime;
    std::optional<std::chrono::steady_clock::time_point> m_NextFrame;
};

}  // namespace Engine
