#include "engine/ui/CanvasDrawing.h"
#include "engine/core/Runtime.h"
#include "engine/render/Overlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InterfaceStamp.h"
#include "engine/ui/RectTransform.h"
#include <vector>

namespace Engine {

namespace {
struct KeptDrawing {
    OverlayList quads;
    InterfaceStamp stamp;
    uint64_t lookChanges = 0;
    bool animates = true;  // something drawn may look different next frame by itself
};

void DrawCanvas(Canvas& canvas, OverlayList& out, bool& animates) {
    WalkCanvas(canvas, [&](const CanvasNode& node) {
        if (!node.rect) return;
        const GraphicPlacement at{&node.object->transform()->localToWorldMatrix(), node.rect->laidOutRect(), node.alpha,
                                  node.clip, &out};
        for (const auto& c : node.object->components()) {
            if (!c->Is<Graphic>()) continue;
            auto* g = static_cast<Graphic*>(c.get());
            if (!g->enabled()) continue;
            Runtime::Get().Guard(*g, "Draw", [&] { g->Draw(at); });
            animates = animates || g->Animates();
        }
    });
}
}  // namespace

void DrawCanvases() {
    static KeptDrawing kept;
    static InterfaceStamp now;
    static std::vector<Canvas*> roots;
    Canvas::RootsInDrawOrder(roots);
    now.Take(roots);
    const uint64_t looks = CanvasLookChanges();
    if (kept.animates || looks != kept.lookChanges || !(now == kept.stamp)) {
        kept.quads.Clear();
        kept.animates = false;
        for (Canvas* canvas : now.shownRoots) DrawCanvas(*canvas, kept.quads, kept.animates);
        kept.stamp = now;
        kept.lookChanges = looks;
    }
    Overlay::Current().Append(kept.quads);
}

}  // namespace Engine
