#pragma once
#include "engine/core/Module.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

// The interface's place in the frame. BeforeUpdate: layout, pointer events, selection states (before
// touch input, which skips the pointers the interface keeps). AfterLateUpdate: layout, 2-D triggers.
// Render: layout, then every shown canvas's graphics to the renderer's overlay (before the render
// module draws it). Scripted taps find elements through the locator this module registers.
class UIModule final : public Module {
public:
    static constexpr int kOrder = 400;
    UIModule();
    ~UIModule() override;

    void BeforeUpdate() override;
    void AfterLateUpdate() override;
    void Render() override;

private:
    EventSystem m_Events;
    Triggers2D m_Triggers;
    int m_Locator = 0;
};

}  // namespace Engine
