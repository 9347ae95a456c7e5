/*
 * Toggles the open flag from input before the update, then in the render step draws the panel if
 * it is open and a window exists. The view's answer flows back into the same flag.
 */
#include "engine/services/DebugPanelModule.h"
#include "engine/input/Input.h"
#include "engine/render/Backend.h"
#include "engine/services/DebugPanel.h"

namespace Engine {

VR_REGISTER_MODULE(DebugPanelModule, DebugPanelModule::kOrder);

void DebugPanelModule::BeforeUpdate() {
    if (started) ListenForGesture();
}

// F1, or the moment a third finger joins two others on the screen.
void DebugPanelModule::ListenForGesture() {
    int fingers = 0;
    for (const Pointer& p : Input::pointers())
        if (p.phase != PointerPhase::Ended) ++fingers;
    // Going from 2 to 3 fingers toggles, 3 to 4 doesn't; the count must drop below 3 first.
    const bool threeFingerTap = fingers >= 3 && m_Fingers < 3;
    m_Fingers = fingers;
    if (Input::GetKeyDown(Key::F1) || threeFingerTap) open = !open;
}

void DebugPanelModule::Render() {
    Render::Backend* window = Render::WindowBackend();
    if (!open || !window) return;
    // Gathered anew for each drawn frame, as rows point into pages that may be removed later.
    const std::vector<DebugCategory> categories = DebugPanel::Categories();
    if (!m_View.Draw(categories, window->TargetSize())) open = false;
}

void DebugPanelModule::Quit() { m_View.Shutdown(); }

}  // namespace Engine
