#pragma once
#include "engine/core/Module.h"
#include "engine/services/DebugPanelView.h"

namespace Engine {

// The debug panel's per-run side: listens for the opening gesture once started and draws the open
// panel over the rendered frame.
class DebugPanelModule final : public Module {
public:
    // After the render module, so the panel covers the picture.
    static constexpr int kOrder = 950;

    void BeforeUpdate() override;
    void Render() override;
    void Quit() override;

    bool started = false;
    bool open = false;

private:
    void ListenForGesture();

    int m_Fingers = 0;
    DebugPanelView m_View;
};

}  // namespace Engine
