#include "engine/ui/UIModule.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputScript.h"
#include "engine/render/Backend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/ElementLocator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine {

VR_REGISTER_MODULE(UIModule, UIModule::kOrder);

UIModule::UIModule() : m_Locator(AddElementLocator(LocateInterfaceElement)) {}

UIModule::~UIModule() { RemoveElementLocator(m_Locator); }

void UIModule::BeforeUpdate() {
    LayoutCanvases();
    m_Events.Process();
    for (Selectable* s : Selectable::Live())
        if (s->isActiveAndEnabled()) Runtime::Get().Guard(*s, "DoStateTransition", [s] { s->RefreshState(); });
}

void UIModule::AfterLateUpdate() {
    LayoutCanvases();
    m_Triggers.Step();
}

void UIModule::Render() {
    LayoutCanvases();
    if (Render::FramesAreDrawn()) DrawCanvases();
}

void DrawCanvases() {
    for (Canvas* canvas : Canvas::RootsInDrawOrder()) {
        if (!CanvasShown(*canvas)) continue;
        WalkCanvas(*canvas, [](const CanvasNode& node) {
            if (!node.rect) return;
            const GraphicPlacement at{&node.object->transform()->localToWorldMatrix(), node.rect->laidOutRect(),
                                      node.alpha, node.clip};
            for (const auto& c : node.object->components()) {
                if (!c->Is<Graphic>()) continue;
                auto* g = static_cast<Graphic*>(c.get());
                if (g->enabled()) Runtime::Get().Guard(*g, "Draw", [&] { g->Draw(at); });
            }
        });
    }
}

}  // namespace Engine
