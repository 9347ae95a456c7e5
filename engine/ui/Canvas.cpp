/*
 * Keeps a list of enabled canvases, sizes root canvases to the screen and sorts them for drawing.
 * Enabling adds a canvas to the list and disabling takes it out, using the index stored in the
 * canvas. Root status is worked out from the parents on demand, so nothing needs updating when the
 * tree changes.
 */
#include "engine/ui/Canvas.h"
#include "engine/core/Reflect.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/RectTransform.h"
#include <algorithm>
#include <tuple>

namespace Engine {

VR_REGISTER_COMPONENT(Canvas);

namespace {
LiveList<Canvas>& LiveCanvases() {
    static LiveList<Canvas> canvases;
    return canvases;
}
uint64_t g_NextSequence = 1;
}  // namespace

void Canvas::Reflect(Reflector& r) {
    r.Field("renderMode", m_RenderMode);
    r.Field("sortingOrder", m_SortingOrder);
    r.Field("worldCamera", m_WorldCamera);
}

void Canvas::OnEnable() {
    // The layout places a root canvas's transform, so its moves must reach the layout as a rect's do.
    transform()->SetLaidOut();
    // Taken anew at each enable, so a canvas switched off and on again moves above its equals.
    m_EnableSequence = g_NextSequence++;
    LiveCanvases().Add(this, m_LiveIndex);
    InterfaceChanged();
}

void Canvas::OnDisable() {
    LiveCanvases().Remove(m_LiveIndex);
    InterfaceChanged();
}

// Only active, enabled canvases above count; below a disabled one this canvas is a root itself.
bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return false;
    return true;
}

void Canvas::ApplyRootLayout() {
    const Vec2 screen = Screen::size();
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    m_ScaleFactor = scaler && scaler->enabled() ? scaler->ScaleFor(screen) : 1.0f;
    // At scale 2, a 1920 by 1080 screen gives a 960 by 540 rect starting at (-480, -270).
    const Vec2 size = screen / m_ScaleFactor;
    m_Rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};

    Transform* t = transform();
    const Vec3 centre{screen * 0.5f, 0.0f};
    const Vec3 scale{m_ScaleFactor, m_ScaleFactor, 1.0f};
    // Dividing by the parent's scale cancels it, leaving the canvas at the intended world scale.
    const Vec3 parentScale = t->parent() ? t->parent()->lossyScale() : Vec3(1);
    if (t->position() != centre) t->SetPosition(centre);
    if (t->rotation() != Quat(1, 0, 0, 0)) t->SetRotation(Quat(1, 0, 0, 0));
    if (t->localScale() != scale / parentScale) t->SetLocalScale(scale / parentScale);
    if (auto* rt = GetComponent<RectTransform>()) rt->SetCanvasRect(m_Rect);
}

std::vector<Canvas*> Canvas::RootsInDrawOrder() {
    std::vector<Canvas*> roots;
    RootsInDrawOrder(roots);
    return roots;
}

void Canvas::RootsInDrawOrder(std::vector<Canvas*>& roots) {
    roots.clear();
    for (Canvas* c : LiveCanvases().items())
        if (!c->IsPendingDestroy() && c->isRootCanvas()) roots.push_back(c);
    // False sorts before true, so camera canvases come first and overlays end on top.
    auto key = [](const Canvas* c) {
        const bool overlay = c->m_RenderMode == RenderMode::ScreenSpaceOverlay || !c->worldCamera();
        return std::make_tuple(overlay, c->m_SortingOrder, c->m_EnableSequence);
    };
    std::sort(roots.begin(), roots.end(), [&](const Canvas* a, const Canvas* b) { return key(a) < key(b); });
}

}  // namespace Engine
