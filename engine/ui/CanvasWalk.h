#pragma once
#include "engine/ui/UIRect.h"
#include <functional>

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
// Visits the active objects of a root canvas depth first, parents before children, in drawing order.
void WalkCanvas(Canvas& canvas, const std::function<void(const CanvasNode&)>& visit);

}  // namespace Engine
