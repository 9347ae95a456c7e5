#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include <vector>

namespace Engine {

namespace {
void LayoutChildren(const GameObject& go, const Rect& parentRect) {
    for (Transform* child : go.transform()->children()) {
        GameObject* c = child->gameObject();
        if (!c->activeInHierarchy()) continue;
        if (auto* rt = c->GetComponent<RectTransform>()) {
            rt->ApplyLayout(parentRect);
            LayoutChildren(*c, rt->laidOutRect());
        } else {
            LayoutChildren(*c, parentRect);
        }
    }
}

void ApplyGroups(const GameObject& go, CanvasNode& node) {
    for (const auto& component : go.components()) {
        if (!component->Is<CanvasGroup>() || !component->enabled()) continue;
        const auto* group = static_cast<const CanvasGroup*>(component.get());
        if (group->ignoreParentGroups()) {
            node.alpha = 1;
            node.blocksRaycasts = true;
        }
        node.alpha *= group->alpha();
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts();
    }
}

void Walk(GameObject& go, CanvasNode node, const std::function<void(const CanvasNode&)>& visit) {
    if (!go.activeInHierarchy()) return;
    node.object = &go;
    node.rect = go.GetComponent<RectTransform>();
    ApplyGroups(go, node);
    visit(node);
    Rect clip;
    const RectMask* mask = go.GetComponent<RectMask>();
    if (node.rect && mask && mask->enabled()) {
        const Rect own = BoundsOf(node.rect->laidOutScreenCorners());
        clip = node.clip ? own.Intersect(*node.clip) : own;
        node.clip = &clip;
    }
    for (Transform* child : go.transform()->children()) Walk(*child->gameObject(), node, visit);
}
}  // namespace

namespace {
// What the last full pass was laid out from.
struct LayoutInputs {
    uint64_t transformChanges = 0;
    uint64_t interfaceChanges = 0;
    std::vector<Canvas*> roots;
    std::vector<Rect> rects;
    bool operator==(const LayoutInputs&) const = default;
};
uint64_t g_InterfaceChanges = 1;
LayoutInputs g_LaidOut;
}  // namespace

void InterfaceChanged() { ++g_InterfaceChanges; }

void LayoutCanvases() {
    static LayoutInputs now;
    now.roots = Canvas::RootsInDrawOrder();
    now.rects.clear();
    for (Canvas* canvas : now.roots) {
        canvas->ApplyRootLayout();
        now.rects.push_back(canvas->rect());
    }
    now.transformChanges = Transform::laidOutChanges();
    now.interfaceChanges = g_InterfaceChanges;
    if (now == g_LaidOut) return;
    for (Canvas* canvas : now.roots) LayoutChildren(*canvas->gameObject(), canvas->rect());
    // The pass's own moves of the transforms are not changes to lay out again.
    now.transformChanges = Transform::laidOutChanges();
    g_LaidOut = now;
}

bool CanvasShown(const Canvas& canvas) {
    if (canvas.renderMode() != RenderMode::ScreenSpaceCamera || !canvas.worldCamera()) return true;
    return canvas.worldCamera()->isActiveAndEnabled();
}

void WalkCanvas(Canvas& canvas, const std::function<void(const CanvasNode&)>& visit) {
    Walk(*canvas.gameObject(), CanvasNode{}, visit);
}

}  // namespace Engine
