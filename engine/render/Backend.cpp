#include "engine/render/Backend.h"
#include "engine/core/Runtime.h"

namespace Engine::Render {

namespace {
Backend* g_Window = nullptr;
bool g_Held = false;
}  // namespace

Backend* WindowBackend() { return g_Window; }
void SetWindowBackend(Backend* backend) { g_Window = backend; }

bool FramesAreDrawn() {
    if (g_Held) return false;
    return g_Window || !Runtime::Exists() || Runtime::Get().options().recordHeadlessFrames;
}

void HoldFrames(bool held) { g_Held = held; }

}  // namespace Engine::Render
