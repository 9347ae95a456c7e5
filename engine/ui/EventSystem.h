#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/InterfaceStamp.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIRect.h"
#include <map>
#include <vector>

namespace Engine {

class GameObject;
class Graphic;

// Hands pointers to the interface once a frame: down, up, click, drag, enter and exit go to the
// top-most raycast-target graphic under the pointer (the last drawn: canvas order, then hierarchy
// order) and from there up to the nearest object that handles them. Keeps the selection.
class EventSystem {
public:
    // The running engine's event system, or null.
    static EventSystem* current();
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    GameObject* currentSelectedGameObject() const { return m_Selected.Get(); }
    void SetSelectedGameObject(GameObject* go);

    // The object of the top-most raycast-target graphic under a window point (y down), or null.
    GameObject* RaycastTop(Vec2 screenPoint) const;
    // How far a pressed pointer moves before it drags, in pixels of this screen.
    static float DragThreshold();

    // One frame of Input's pointers; layouts must be current.
    void Process();

private:
    void Press(PointerEventData& d, GameObject* over);
    void Release(PointerEventData& d, GameObject* over);
    void Move(PointerEventData& d);
    void Hover(PointerEventData& d, GameObject* over);
    // Gathers the hit targets again unless the interface is as they were gathered from.
    void RefreshHitTargets() const;

    // A raycast-target graphic's object where pointers find it, in drawing order.
    struct HitTarget {
        GameObject* object = nullptr;
        const Graphic* graphic = nullptr;
        Quad corners;
        Rect clip;
        bool clipped = false;
    };
    mutable std::vector<HitTarget> m_HitTargets;
    mutable InterfaceStamp m_HitTargetsStamp;
    std::map<int, PointerEventData> m_Pointers;
    Ref<GameObject> m_Selected;
};

}  // namespace Engine
