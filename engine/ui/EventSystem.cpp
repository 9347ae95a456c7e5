/*
 * Routes each pointer from Input to interface objects by way of a cached list of hit targets.
 * Process finds the object under a pointer, then runs Press for a new pointer or Hover and Move
 * for a continuing one, and Release when it ends. PointerEventData, kept by pointer id, carries
 * the pressed, dragged and hovered objects from frame to frame. Hooks run through Runtime's Guard,
 * and only on components that are live at that moment.
 */
#include "engine/ui/EventSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include <algorithm>
#include <set>

namespace Engine {

namespace {
EventSystem* g_Current = nullptr;
constexpr float kDragThresholdInches = 0.0625f;

bool Live(const Component& c) { return c.isActiveAndEnabled() && !c.IsPendingDestroy(); }

// The nearest object from `go` up with a live component implementing H.
template <class H>
GameObject* FindHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components())
            if (c->As<H>() && Live(*c)) return t->gameObject();
    }
    return nullptr;
}

// Calls `fn` on every live component of `go` implementing H.
template <class H, class F>
void Execute(GameObject* go, const char* hook, F&& fn) {
    if (!go) return;
    const auto& components = go->components();
    // A hook may add components or disable a later one, so the loop goes by index and tests Live
    // just before each call.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        H* handler = c->As<H>();
        if (handler && Live(*c)) Runtime::Get().Guard(*c, hook, [&] { fn(*handler); });
    }
}

// Whether a press on this handler belongs to the interface rather than to touch steering.
bool KeepsPointer(GameObject* handler) {
    if (!handler) return false;
    const Selectable* s = handler->GetComponent<Selectable>();
    // A handler without a Selectable keeps the pointer. One with a Selectable that is not
    // interactable leaves it to touch steering.
    return !s || s->IsInteractable();
}

// A null result, from a null argument or separate trees, makes Hover climb all the way to the
// root.
GameObject* CommonAncestor(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = a->transform(); t; t = t->parent())
        if (b->transform()->IsChildOf(t)) return t->gameObject();
    return nullptr;
}
}  // namespace

EventSystem* EventSystem::current() { return g_Current; }

EventSystem::EventSystem() { g_Current = this; }

EventSystem::~EventSystem() {
    if (g_Current == this) g_Current = nullptr;
}

// At 160 dpi this is 10 pixels, so the finger's travel is about the same on screens of different
// density.
float EventSystem::DragThreshold() { return kDragThresholdInches * Screen::dpi(); }

void EventSystem::SetSelectedGameObject(GameObject* go) { m_Selected = go; }

void EventSystem::RefreshHitTargets() const {
    static std::vector<Canvas*> roots;
    static InterfaceStamp now;
    Canvas::RootsInDrawOrder(roots);
    now.Take(roots);
    // A target destroyed this frame stays until the frame ends, but no longer takes pointers.
    const auto destroyed = [](const HitTarget& h) { return h.graphic->IsPendingDestroy(); };
    // The stamp alone does not settle it: a target pending destruction also forces a new
    // gathering, which leaves it out through Live.
    if (now == m_HitTargetsStamp && std::none_of(m_HitTargets.begin(), m_HitTargets.end(), destroyed)) return;
    m_HitTargets.clear();
    for (Canvas* canvas : now.shownRoots) {
        WalkCanvas(*canvas, [&](const CanvasNode& node) {
            // Only this object is skipped. Its children are still visited, and a group below that
            // ignores parent groups can let them take pointers again.
            if (!node.rect || !node.blocksRaycasts) return;
            for (const auto& c : node.object->components()) {
                if (!c->Is<Graphic>()) continue;
                const auto* g = static_cast<const Graphic*>(c.get());
                if (!g->raycastTarget() || !Live(*g)) continue;
                // The clip is copied because node.clip points into storage that lives only as long
                // as the walk.
                m_HitTargets.push_back({node.object, g, node.rect->laidOutScreenCorners(), node.clip ? *node.clip : Rect{},
                                        node.clip != nullptr});
                // One target per object is enough, as a hit yields the object and not the graphic.
                break;
            }
        });
    }
    m_HitTargetsStamp = now;
}

GameObject* EventSystem::RaycastTop(Vec2 screenPoint) const {
    RefreshHitTargets();
    // The last hit drawn is the top one.
    for (auto h = m_HitTargets.rbegin(); h != m_HitTargets.rend(); ++h) {
        if (h->clipped && !h->clip.Contains(screenPoint)) continue;
        if (QuadContains(h->corners, screenPoint)) return h->object;
    }
    return nullptr;
}

void EventSystem::Process() {
    std::set<int> present;
    for (const Pointer& p : Input::pointers()) {
        present.insert(p.id);
        PointerEventData& d = m_Pointers[p.id];
        // A new press starts from empty data, even if an earlier pointer with the same id left
        // some behind.
        if (p.phase == PointerPhase::Began) d = PointerEventData{};
        d.pointerId = p.id;
        d.position = p.position;
        d.delta = p.delta;
        GameObject* over = RaycastTop(p.position);
        if (p.phase == PointerPhase::Began) {
            Press(d, over);
        } else {
            Hover(d, over);
            Move(d);
        }
        if (p.phase == PointerPhase::Ended) {
            Release(d, over);
            // The hover is cleared after the release, so up and click reach an element before its
            // exit, and every entered object gets that exit before the data is erased.
            Hover(d, nullptr);
            m_Pointers.erase(p.id);
        }
    }
    // Pointers that went without ending (input reset) let go of what they held, with no click.
    for (auto it = m_Pointers.begin(); it != m_Pointers.end();) {
        if (present.count(it->first)) {
            ++it;
            continue;
        }
        // Clearing this first makes Release send the up and end-drag hooks without a click.
        it->second.eligibleForClick = false;
        Release(it->second, nullptr);
        Hover(it->second, nullptr);
        it = m_Pointers.erase(it);
    }
}

void EventSystem::Hover(PointerEventData& d, GameObject* over) {
    GameObject* old = d.pointerEnter.Get();
    if (old == over) return;
    // Objects above both old and new stay entered. Moving between two children of one panel exits
    // the first child and enters the second, with no hook on the panel.
    GameObject* common = CommonAncestor(old, over);
    for (Transform* t = old ? old->transform() : nullptr; t && t->gameObject() != common; t = t->parent())
        Execute<PointerExitHandler>(t->gameObject(), "OnPointerExit", [&](PointerExitHandler& h) { h.OnPointerExit(d); });
    d.pointerEnter = over;
    for (Transform* t = over ? over->transform() : nullptr; t && t->gameObject() != common; t = t->parent())
        Execute<PointerEnterHandler>(t->gameObject(), "OnPointerEnter",
                                     [&](PointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::Press(PointerEventData& d, GameObject* over) {
    d.pressPosition = d.position;
    d.eligibleForClick = true;
    // Enter hooks come before the down hook, also for a touch that had no hover beforehand.
    Hover(d, over);
    // A press anywhere but on the selected element ends the selection.
    GameObject* selectable = FindHandler<Selectable>(over);
    if (m_Selected && m_Selected.Get() != selectable) SetSelectedGameObject(nullptr);

    GameObject* press = FindHandler<PointerDownHandler>(over);
    Execute<PointerDownHandler>(press, "OnPointerDown", [&](PointerDownHandler& h) { h.OnPointerDown(d); });
    // A down handler wins even if a click handler sits nearer to the hit object. The click handler
    // is taken only when nothing up the tree handles down.
    if (!press) press = FindHandler<PointerClickHandler>(over);
    d.pointerPress = press;
    d.pointerDrag = FindHandler<DragHandler>(over);
    if (KeepsPointer(press) || KeepsPointer(d.pointerDrag.Get())) TouchInput::MarkStartedOverInterface(d.pointerId);
}

void EventSystem::Move(PointerEventData& d) {
    GameObject* drag = d.pointerDrag.Get();
    if (!drag) return;
    if (!d.dragging) {
        // The distance is measured from the press position, not from the last frame, so slow
        // movement still adds up to a drag.
        if (glm::length(d.position - d.pressPosition) < DragThreshold()) return;
        d.dragging = true;
        Execute<DragHandler>(drag, "OnBeginDrag", [&](DragHandler& h) { h.OnBeginDrag(d); });
        // Dragging something else takes the pointer from the pressed element: no click follows.
        GameObject* press = d.pointerPress.Get();
        // If the dragged object is also the pressed one, it keeps the press and can still be
        // clicked on release.
        if (press && press != drag) {
            Execute<PointerUpHandler>(press, "OnPointerUp", [&](PointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress = nullptr;
        }
    }
    // The frame that begins the drag also sends its movement, while a drag held still sends
    // nothing.
    if (d.delta != Vec2(0)) Execute<DragHandler>(drag, "OnDrag", [&](DragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerEventData& d, GameObject* over) {
    GameObject* press = d.pointerPress.Get();
    Execute<PointerUpHandler>(press, "OnPointerUp", [&](PointerUpHandler& h) { h.OnPointerUp(d); });
    // A click needs the release to resolve to the same object as the press, so sliding off a
    // button before letting go cancels it. Up comes first, then click, then end of drag.
    if (press && d.eligibleForClick && FindHandler<PointerClickHandler>(over) == press)
        Execute<PointerClickHandler>(press, "OnPointerClick", [&](PointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging)
        Execute<DragHandler>(d.pointerDrag.Get(), "OnEndDrag", [&](DragHandler& h) { h.OnEndDrag(d); });
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    d.eligibleForClick = false;
}

}  // namespace Engine
