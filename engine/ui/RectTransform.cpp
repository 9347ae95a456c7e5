/*
 * Works out an object's rect from its parent's and moves its Transform to the pivot. ApplyLayout
 * does the arithmetic for one object, while Refresh first brings the nearest rect or live root
 * canvas above up to date, so parents settle before children. The rect, corner and point queries
 * refresh before answering; the laidOut ones read what the last layout left.
 */
#include "engine/ui/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceStamp.h"

namespace Engine {

VR_REGISTER_COMPONENT(RectTransform);

void RectTransform::Reflect(Reflector& r) {
    r.Field("anchorMin", m_AnchorMin);
    r.Field("anchorMax", m_AnchorMax);
    r.Field("pivot", m_Pivot);
    r.Field("anchoredPosition", m_AnchoredPosition);
    r.Field("sizeDelta", m_SizeDelta);
    // Reading content and editing in the debug panel write the fields directly.
    if (gameObject()) transform()->QueueLayout();
}

void RectTransform::OnEnable() {
    transform()->SetLaidOut();
    CanvasContentChanged();
}

void RectTransform::OnDisable() { CanvasContentChanged(); }

// An unchanged rect leaves the content count alone, so kept layout and drawing stay valid.
void RectTransform::SetCanvasRect(const Rect& rect) { SetCanvasField(m_Rect, rect); }

RectTransform* ParentRectTransform(const GameObject& go) {
    for (Transform* t = go.transform()->parent(); t; t = t->parent())
        if (auto* rt = t->gameObject()->GetComponent<RectTransform>()) return rt;
    return nullptr;
}

// Both directions are the same flip, so each undoes the other: in a window 1080 high, y 100
// becomes 980 and back.
Vec2 WorldToScreen(Vec2 world) { return {world.x, Screen::size().y - world.y}; }
Vec2 ScreenToWorld(Vec2 screen) { return {screen.x, Screen::size().y - screen.y}; }

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const float parentSize = RefreshedParentRect().size()[i];
    Vec2 sizeDelta = m_SizeDelta;
    // Inverts the size formula of ApplyLayout: for a width of 300 with anchors 0 and 1 in a
    // 400-wide parent, the delta is -100.
    sizeDelta[i] = size - parentSize * (m_AnchorMax[i] - m_AnchorMin[i]);
    SetSizeDelta(sizeDelta);
}

void RectTransform::ApplyLayout(const Rect& parent) {
    Transform* t = transform();
    // A position other than the one last written means code moved the Transform, and the
    // difference goes into the anchored position: written at 50, found at 60, it gains 10. Before
    // the first layout there is nothing to compare with, so the position found is simply replaced.
    const Vec3 local = t->localPosition();
    if (m_HasWritten && (local.x != m_Written.x || local.y != m_Written.y))
        m_AnchoredPosition += Vec2(local) - m_Written;
    const Vec2 lo = parent.min() + m_AnchorMin * parent.size();
    const Vec2 hi = parent.min() + m_AnchorMax * parent.size();
    // With both anchors at 0.5 in a parent spanning 0 to 400, lo and hi are 200; a delta of 100
    // and a pivot of 0.5 give size 100, pivotAt 200 and a rect starting at -50.
    const Vec2 size = hi - lo + m_SizeDelta;
    const Vec2 pivotAt = lo + (hi - lo) * m_Pivot + m_AnchoredPosition;
    SetCanvasField(m_Rect, Rect{-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y});
    // Skipping equal positions keeps a repeated layout from counting as a Transform change. Layout
    // does not own z, so it is carried over.
    if (pivotAt.x != local.x || pivotAt.y != local.y) t->SetLocalPositionByLayout({pivotAt, local.z});
    m_Written = pivotAt;
    m_HasWritten = true;
}

namespace {
Canvas* LiveRootCanvas(const GameObject& go) {
    Canvas* canvas = go.GetComponent<Canvas>();
    return canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas() ? canvas : nullptr;
}
}  // namespace

// Stops at the nearest rect or live root canvas; that rect's Refresh climbs further by itself, so
// the recursion lays out ancestors from the top down.
Rect RectTransform::RefreshedParentRect() const {
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        GameObject* p = t->gameObject();
        if (auto* rt = p->GetComponent<RectTransform>()) {
            rt->Refresh();
            return rt->m_Rect;
        }
        if (Canvas* canvas = LiveRootCanvas(*p)) {
            canvas->ApplyRootLayout();
            return canvas->rect();
        }
    }
    return {};
}

void RectTransform::Refresh() {
    // A live root canvas sets the rect of its own object, so the anchors are not applied there.
    if (Canvas* canvas = LiveRootCanvas(*gameObject())) canvas->ApplyRootLayout();
    else ApplyLayout(RefreshedParentRect());
}

Rect RectTransform::rect() {
    Refresh();
    return m_Rect;
}

Quad RectTransform::worldCorners() {
    Refresh();
    Quad q = laidOutScreenCorners();
    // The corners come back in window pixels, so they are flipped again to y up.
    for (Vec2& p : q) p = ScreenToWorld(p);
    return q;
}

Quad RectTransform::laidOutScreenCorners() const {
    const Mat4& m = transform()->localToWorldMatrix();
    const Vec2 lo = m_Rect.min(), hi = m_Rect.max();
    // Bottom left, top left, top right, bottom right. screenCenter relies on entries 0 and 2 being
    // opposite corners.
    const Vec2 local[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    Quad out;
    for (size_t i = 0; i < 4; ++i) out[i] = WorldToScreen(Vec2(m * Vec4(local[i], 0, 1)));
    return out;
}

Quad RectTransform::screenCorners() {
    Refresh();
    return laidOutScreenCorners();
}

Vec2 RectTransform::screenCenter() {
    const Quad q = screenCorners();
    return (q[0] + q[2]) * 0.5f;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) {
    Refresh();
    // The matrix expects world space, so the point is flipped to y up first; w = 1 lets the
    // translation apply.
    return Vec2(transform()->worldToLocalMatrix() * Vec4(ScreenToWorld(screenPoint), 0, 1));
}

}  // namespace Engine
