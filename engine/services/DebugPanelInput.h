#pragma once
#include "engine/core/Math.h"

namespace Engine {

// Feeds the current ImGui context from the engine's input: the first finger (or the mouse button) is
// ImGui's mouse, letters, digits and space type into text fields, and the editing keys are keys.
class DebugPanelInput {
public:
    DebugPanelInput();
    void Feed(Vec2 framebufferSize);

private:
    void FeedPointer();
    void FeedKeys();

    bool m_PointerDown = false;
    bool m_ReleasePending = false;
};

}  // namespace Engine
