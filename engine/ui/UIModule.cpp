/*
 * Runs the interface's share of each frame, laying out the canvases anew at the start of every
 * hook so that the work after it reads current rects.
 */
#include "engine/ui/UIModule.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputScript.h"
#include "engine/render/Backend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/ElementLocator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine {

VR_REGISTER_MODULE(UIModule, UIModule::kOrder);

// The returned id is kept because the destructor needs it to remove this locator.
UIModule::UIModule() : m_Locator(AddElementLocator(LocateInterfaceElement)) {}

UIModule::~UIModule() { RemoveElementLocator(m_Locator); }

void UIModule::BeforeUpdate() {
    LayoutCanvases();
    m_Events.Process();
    // By index: a transition's hooks may enable or disable selectables.
    const std::vector<Selectable*>& live = Selectable::Live();
    // The size is read again on each pass, so the index stays in range if the list shrinks during
    // a transition.
    for (size_t i = 0; i < live.size(); ++i) {
        Selectable* s = live[i];
        if (s->isActiveAndEnabled()) Runtime::Get().Guard(*s, "DoStateTransition", [s] { s->RefreshState(); });
    }
}

void UIModule::AfterLateUpdate() {
    LayoutCanvases();
    m_Triggers.Step();
}

void UIModule::Render() {
    LayoutCanvases();
    if (Render::FramesAreDrawn()) DrawCanvases();
}

}  // namespace Engine
