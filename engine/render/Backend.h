#pragma once
#include "engine/render/FramePlan.h"
#include "engine/render/Overlay.h"
#include <cstdint>

namespace Engine::Render {

// What draws a frame's passes: the window's OpenGL device, or the null backend that only records.
class Backend {
public:
    virtual ~Backend() = default;
    // The drawn picture's size in pixels.
    virtual Vec2 TargetSize() const = 0;
    virtual void BeginFrame(uint64_t frame) = 0;
    virtual void DrawPass(const CameraPass& pass) = 0;
    // Screen-space quads over the passes; `screenSize` is the coordinate space the overlay was given in.
    // The caller empties the list afterwards, so a backend may take its contents over.
    virtual void DrawOverlay(OverlayList& overlay, Vec2 screenSize) = 0;
    virtual void EndFrame() = 0;
};

// The window's device while a window exists, else null.
Backend* WindowBackend();
void SetWindowBackend(Backend* backend);
// Whether this frame's draw data has a taker: the window's device, or a null backend that records.
bool FramesAreDrawn();

}  // namespace Engine::Render
