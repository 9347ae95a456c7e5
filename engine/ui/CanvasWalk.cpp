/*
 * Sizes the root canvases, hands rects down their trees, and supplies the two steps a tree walk
 * takes at each node: entering it and finding the clip for its children. LayoutCanvases returns
 * early when its stamp still stands and no transform is queued. Otherwise it lays out only the
 * queued subtrees if the roots, their rects and the change counter equal those of the last full
 * pass, and whole canvases if not. These inputs and stamps are kept in statics between calls.
 */
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InterfaceStamp.h"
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
            // An object without a RectTransform is transparent to layout: its children are laid
            // out against the same rect it was given.
            LayoutChildren(*c, parentRect);
        }
    }
}
}  // namespace

void EnterCanvasNode(GameObject& go, CanvasNode& node) {
    node.object = &go;
    node.rect = nullptr;
    for (const auto& component : go.components()) {
        if (!node.rect && component->Is<RectTransform>()) node.rect = static_cast<RectTransform*>(component.get());
        if (!component->Is<CanvasGroup>() || !component->enabled()) continue;
        const auto* group = static_cast<const CanvasGroup*>(component.get());
        // The reset comes before this group's own values are applied. With 0.5 handed down and an
        // own alpha of 0.8, the node gets 0.8 instead of 0.4.
        if (group->ignoreParentGroups()) {
            node.alpha = 1;
            node.blocksRaycasts = true;
        }
        node.alpha *= group->alpha();
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts();
    }
}

// The result may point into `storage`, so the caller must keep that alive for as long as the
// children are being walked.
const Rect* ClipBelow(const CanvasNode& node, Rect& storage) {
    const RectMask* mask = node.rect ? node.object->GetComponent<RectMask>() : nullptr;
    if (!mask || !mask->enabled()) return node.clip;
    const Rect own = BoundsOf(node.rect->laidOutScreenCorners());
    storage = node.clip ? own.Intersect(*node.clip) : own;
    return &storage;
}

namespace {
// What the last pass over whole canvases was laid out from.
struct LayoutInputs {
    uint64_t interfaceChanges = 0;
    std::vector<Canvas*> roots;
    std::vector<Rect> rects;
    bool operator==(const LayoutInputs&) const = default;
};
uint64_t g_InterfaceChanges = 1;
LayoutInputs g_LaidOut;

bool IsRoot(const GameObject& go, const std::vector<Canvas*>& roots) {
    for (Canvas* canvas : roots)
        if (canvas->gameObject() == &go) return true;
    return false;
}

// Lays out a queued transform and everything below it, unless it is not on a shown canvas or a queued
// transform above it will do it anyway.
void LayoutQueued(Transform& queued, const std::vector<Canvas*>& roots) {
    GameObject& go = *queued.gameObject();
    if (!go.activeInHierarchy()) return;
    if (IsRoot(go, roots)) {
        LayoutChildren(go, go.GetComponent<Canvas>()->rect());
        return;
    }
    const Rect* parentRect = nullptr;
    for (Transform* t = queued.parent(); t; t = t->parent()) {
        // The queued ancestor has its own turn in the same pass and reaches this object from
        // there.
        if (t->layoutQueued()) return;
        GameObject& above = *t->gameObject();
        const bool root = IsRoot(above, roots);
        // The nearest rect above is kept, but the climb goes on to a listed root. If none is
        // reached, the object is on no shown canvas and nothing is laid out.
        if (!parentRect) {
            if (const RectTransform* rt = above.GetComponent<RectTransform>()) parentRect = &rt->laidOutRect();
            else if (root) parentRect = &above.GetComponent<Canvas>()->rect();
        }
        if (!root) continue;
        if (auto* rt = go.GetComponent<RectTransform>()) {
            rt->ApplyLayout(*parentRect);
            LayoutChildren(go, rt->laidOutRect());
        } else {
            LayoutChildren(go, *parentRect);
        }
        return;
    }
}
}  // namespace

void InterfaceChanged() {
    ++g_InterfaceChanges;
    CanvasContentChanged();
}

void LayoutCanvases() {
    static LayoutInputs now;
    static std::vector<Transform*> queued, queuedBefore;
    // The interface as the last pass left it: while it stands so and nothing is queued, a pass would
    // change nothing.
    static InterfaceStamp settled, current;
    Canvas::RootsInDrawOrder(now.roots);
    current.Take(now.roots);
    // The queue is emptied before the roots are sized, and again afterwards to pick up transforms
    // queued by that sizing. Both batches are then handled together.
    Transform::TakeLayoutQueue(queuedBefore);
    if (queuedBefore.empty() && current == settled) return;
    now.rects.clear();
    for (Canvas* canvas : now.roots) {
        canvas->ApplyRootLayout();
        now.rects.push_back(canvas->rect());
    }
    now.interfaceChanges = g_InterfaceChanges;
    Transform::TakeLayoutQueue(queued);
    queued.insert(queued.end(), queuedBefore.begin(), queuedBefore.end());
    if (now == g_LaidOut) {
        for (Transform* t : queued) LayoutQueued(*t, now.roots);
    } else {
        for (Canvas* canvas : now.roots) LayoutChildren(*canvas->gameObject(), canvas->rect());
        g_LaidOut = now;
    }
    Transform::EndLayout(queued);
    // The stamp is taken again after the pass, so that changes made by the pass itself do not
    // count as new ones next time.
    settled.Take(now.roots);
}

bool CanvasShown(const Canvas& canvas) {
    if (canvas.renderMode() != RenderMode::ScreenSpaceCamera || !canvas.worldCamera()) return true;
    return canvas.worldCamera()->isActiveAndEnabled();
}

}  // namespace Engine
