#pragma once
#include "engine/platform/Driver.h"

namespace Engine {

// No window, GPU or audio: every frame is 1/60 s of game time, as fast as the machine allows.
class HeadlessDriver final : public Driver {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    bool BeginFrame(float& unscaledDelta) override;
    bool headless() const override { return true; }
    bool CaptureFrame(const std::string& path) override;
};

}  // namespace Engine
