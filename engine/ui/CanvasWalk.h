#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/UIRect.h"

namespace Engine {

class Canvas;
class GameObject;
class RectTransform;

// What the walk has gathered from the groups and masks above an object.
struct CanvasNode {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;  // null for an object without one
    float alpha = 1;
    bool blocksRaycasts = true;
    const Rect* clip = nullptr;  // window pixels, y down; null when no mask is above
};

// Sizes every live root canvas to the screen and lays out its active objects, parents first; when
// neither the screen nor anything the layout reads changed since the last pass, only the canvases.
void LayoutCanvases();
// Something the layout reads changed outside the transforms: a rect's fields, a rect or canvas
// coming or going.
void InterfaceChanged();
// Whether a root canvas is drawn and hit at all: a camera canvas only while its camera is live.
bool CanvasShown(const Canvas& canvas);
// What an active object adds to the node its parent handed down: itself, its rect and its groups.
void EnterCanvasNode(GameObject& go, CanvasNode& node);
// The clip below an entered node: its mask's rect in `storage`, met with the clip above; or the clip above.
const Rect* ClipBelow(const CanvasNode& node, Rect& storage);

template <class Visit>
void WalkCanvasTree(GameObject& go, CanvasNode node, Visit& visit) {
    if (!go.activeInHierarchy()) return;
    EnterCanvasNode(go, node);
    visit(static_cast<const CanvasNode&>(node));
    Rect clip;
    node.clip = ClipBelow(node, clip);
    for (Transform* child : go.transform()->children()) WalkCanvasTree(*child->gameObject(), node, visit);
}

// Visits the active objects of a root canvas depth first, parents before children, in drawing order.
template <class Visit>
void WalkCanvas(Canvas& canvas, Visit&& visit);

}  // namespace Engine

#include "engine/ui/Canvas.h"

namespace Engine {

template <class Visit>
void WalkCanvas(Canvas& canvas, Visit&& visit) {
    WalkCanvasTree(*canvas.gameObject(), CanvasNode{}, visit);
}

}  // namespace Engine
