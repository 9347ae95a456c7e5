#include "engine/render/Backend.h"
#include "engine/core/Runtime.h"

namespace Engine::Render {

namespace {
Backend* g_Window = nullptr;
}

Backend* WindowBackend() { return g_Window; }
void SetWindowBackend(Backend* backend) { g_Window = backend; }

bool FramesAreDrawn() {
    return g_Window || !Runtime::Exists() || Runtime::Get().options().recordHeadlessFrames;
}

}  // namespace Engine::Render
