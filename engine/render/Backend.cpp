#include "engine/render/Backend.h"

namespace Engine::Render {

namespace {
Backend* g_Window = nullptr;
}

Backend* WindowBackend() { return g_Window; }
void SetWindowBackend(Backend* backend) { g_Window = backend; }

}  // namespace Engine::Render
