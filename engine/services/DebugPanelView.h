#pragma once
#include "engine/core/Math.h"
#include "engine/services/DebugPanelInput.h"
#include <memory>
#include <vector>

namespace Engine {

struct DebugCategory;

// Draws the debug panel with Dear ImGui over the current OpenGL frame.
class DebugPanelView {
public:
    DebugPanelView() = default;
    DebugPanelView(const DebugPanelView&) = delete;
    DebugPanelView& operator=(const DebugPanelView&) = delete;
    ~DebugPanelView();

    // One frame of the window; false once the user closed it.
    bool Draw(const std::vector<DebugCategory>& categories, Vec2 framebufferSize);
    // Frees ImGui and its GL objects while the context still exists.
    void Shutdown();

private:
    void Begin();

    std::unique_ptr<DebugPanelInput> m_Input;
};

}  // namespace Engine
