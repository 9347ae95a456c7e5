#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRect.h"
#include <vector>

namespace Engine {

// Overlay canvases draw over every camera; camera canvases draw with their camera's picture (over it,
// before the overlays). Both cover the whole screen.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// The root of a tree of interface objects: fills the screen, scaled by its CanvasScaler. Canvases
// draw in order of mode, then sort order (higher on top), then the order they were enabled in.
// A canvas below another canvas is part of that canvas's tree.
class Canvas final : public Component {
    VR_COMPONENT(Canvas)
public:
    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    RenderMode renderMode() const { return m_RenderMode; }
    void SetRenderMode(RenderMode mode) { m_RenderMode = mode; }
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    // The camera a camera canvas draws with; without one it draws as an overlay.
    Camera* worldCamera() const { return m_WorldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { m_WorldCamera = camera; }

    bool isRootCanvas() const;
    // Canvas units to screen pixels, from the scaler at the last layout.
    float scaleFactor() const { return m_ScaleFactor; }
    // The canvas rect in canvas units, centred on the canvas's origin.
    const Rect& rect() const { return m_Rect; }

    // Sizes the canvas to the screen and places its Transform so world space is screen pixels, y up.
    void ApplyRootLayout();

    // Live root canvases, bottom first, in `out` (its old contents go).
    static void RootsInDrawOrder(std::vector<Canvas*>& out);
    static std::vector<Canvas*> RootsInDrawOrder();

private:
    template <class T>
    friend class LiveList;

    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    int m_SortingOrder = 0;
    Ref<Camera> m_WorldCamera;
    float m_ScaleFactor = 1;
    Rect m_Rect;
    uint64_t m_EnableSequence = 0;
    int m_LiveIndex = -1;
};

}  // namespace Engine

VR_ENUM(Engine::RenderMode, VR_ENUM_VALUE(ScreenSpaceOverlay), VR_ENUM_VALUE(ScreenSpaceCamera));
