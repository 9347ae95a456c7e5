#pragma once
#include "engine/render/Backend.h"
#include "engine/render/FrameRecord.h"

namespace Engine::Render {

// Draws nothing and makes no graphics call; keeps the last frame's passes as a record.
class NullBackend final : public Backend {
public:
    Vec2 TargetSize() const override;
    void BeginFrame(uint64_t frame) override;
    void DrawPass(const CameraPass& pass) override;
    void DrawOverlay(OverlayList& overlay, Vec2 screenSize) override;
    void EndFrame() override {}

    const FrameRecord& record() const { return m_Record; }

private:
    FrameRecord m_Record;
};

}  // namespace Engine::Render
