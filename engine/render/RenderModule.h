#pragma once
#include "engine/core/Module.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/NullBackend.h"
#include <vector>

namespace Engine::Render {

// Moves the camera brains after LateUpdate; in the Render phase draws every live camera in depth
// order (each between its pre- and post-render hooks), then the overlay. It draws through the
// window's device when there is a window, else through the null backend, which makes no graphics
// call and records the frame.
class RenderModule final : public Module {
public:
    static constexpr int kOrder = 500;

    void AfterLateUpdate() override;
    void Render() override;
    // The scene file's "renderSettings" section.
    void ReadSceneSettings(Scene& scene, const nlohmann::json& sceneFile, const std::string& file) override;

    bool drawsToWindow() const { return WindowBackend() != nullptr; }
    // The last frame as the null backend saw it; empty while drawing to a window.
    const FrameRecord& recordedFrame() const { return m_Null.record(); }

    // The last frame's cost on this side of the graphics driver.
    struct Stats {
        double prepareMs = 0;  // culling, property resolution, sorting and batching
        double submitMs = 0;   // buffer uploads and draw calls
        size_t draws = 0;
        size_t batches = 0;
        int culled = 0;
    };
    const Stats& stats() const { return m_Stats; }

private:
    void DrawCamera(Camera& camera, Backend& backend, CameraPass& pass);
    void RunCameraHooks(Camera& camera);

    NullBackend m_Null;
    FrameBuilder m_Builder;
    std::vector<Camera*> m_Cameras;  // this frame's, in depth order; kept to spare the allocation
    std::vector<CameraPass> m_Passes;
    Stats m_Stats;
};

}  // namespace Engine::Render
