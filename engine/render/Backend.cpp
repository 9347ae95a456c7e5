/*
 * Holds a borrowed pointer to the window's backend and tells whether a frame's draw data is
 * wanted.
 */
#include "engine/render/Backend.h"
#include "engine/core/Runtime.h"

namespace Engine::Render {

namespace {
Backend* g_Window = nullptr;
}  // namespace

Backend* WindowBackend() { return g_Window; }
void SetWindowBackend(Backend* backend) { g_Window = backend; }

bool FramesAreDrawn() {
    // With no runtime to ask, frames count as drawn.
    if (!Runtime::Exists()) return true;
    const Runtime& runtime = Runtime::Get();
    return runtime.drawing() && (g_Window || runtime.options().recordHeadlessFrames);
}

}  // namespace Engine::Render
