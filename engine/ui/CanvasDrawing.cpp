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
// What the last drawing was made from, and its quads once a frame went by without a change.
struct KeptDrawing {
    InterfaceStamp stamp;
    uint64_t lookChanges = 0;
    bool animates = true;  // something drawn may look different next frame by itself
    bool held = false;  // `quads` hold the last drawing
    OverlayList quads;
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
    const bool unchanged = !kept.animates && looks == kept.lookChanges && now == kept.stamp;
    if (unchanged && kept.held) {
        Overlay::Current().Append(kept.quads);
        return;
    }
    // While things change every frame, keeping a copy of each frame's drawing would cost more than it saves.
    kept.held = unchanged;
    kept.animates = false;
    kept.quads.Clear();
    OverlayList& out = kept.held ? kept.quads : Overlay::Current();
    for (Canvas* canvas : now.shownRoots) DrawCanvas(*canvas, out, kept.animates);
    if (kept.held) Overlay::Current().Append(kept.quads);
    kept.stamp = now;
    kept.lookChanges = looks;
}

}  // namespace Engine
