#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/UIRect.h"

namespace Engine {

class Canvas;

// Places an interface object in its parent's rectangle. Anchors are fractions of the parent's rect,
// the pivot a fraction of this one; the layout moves the object's Transform to the pivot, so the
// Transform stays the one place that holds the object's position. Moving the Transform by code
// shifts the anchored position by the same amount at the next layout.
class RectTransform final : public Component {
    VR_COMPONENT(RectTransform)
public:
    enum class Axis { Horizontal, Vertical };

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 anchorMin() const { return m_AnchorMin; }
    Vec2 anchorMax() const { return m_AnchorMax; }
    Vec2 pivot() const { return m_Pivot; }
    Vec2 anchoredPosition() const { return m_AnchoredPosition; }
    Vec2 sizeDelta() const { return m_SizeDelta; }
    void SetAnchorMin(Vec2 v) { Set(m_AnchorMin, v); }
    void SetAnchorMax(Vec2 v) { Set(m_AnchorMax, v); }
    void SetPivot(Vec2 v) { Set(m_Pivot, v); }
    void SetAnchoredPosition(Vec2 v) { Set(m_AnchoredPosition, v); }
    void SetSizeDelta(Vec2 v) { Set(m_SizeDelta, v); }
    // Changes the size delta so the rect gets this size under the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // This object's rect in its own space, the pivot at the origin, brought up to date with its parents.
    Rect rect();
    // The rect's corners in world space (screen pixels, y up, on a screen-space canvas).
    Quad worldCorners();
    // The rect's corners in window pixels, y down, as pointers report positions.
    Quad screenCorners();
    Vec2 screenCenter();
    // A window point (y down) in this rect's space.
    Vec2 ScreenToLocal(Vec2 screenPoint);

    // Layout pass: places this rect in its parent's rect and moves the Transform to the pivot.
    void ApplyLayout(const Rect& parentRect);
    // Set by a root canvas on its own object; that rect is not anchored to anything.
    void SetCanvasRect(const Rect& rect);
    // The rect and its window corners as the last layout left them, without refreshing.
    const Rect& laidOutRect() const { return m_Rect; }
    Quad laidOutScreenCorners() const;

private:
    void Set(Vec2& field, Vec2 value) {
        if (field != value) transform()->QueueLayout();
        field = value;
    }
    // Applies the layout from the root canvas down to this object.
    void Refresh();
    Rect RefreshedParentRect() const;

    Vec2 m_AnchorMin{0.5f, 0.5f};
    Vec2 m_AnchorMax{0.5f, 0.5f};
    Vec2 m_Pivot{0.5f, 0.5f};
    Vec2 m_AnchoredPosition{0, 0};
    Vec2 m_SizeDelta{100, 100};
    Rect m_Rect;
    Vec2 m_Written{0, 0};  // the local position the last layout gave the Transform
    bool m_HasWritten = false;
};

// The nearest RectTransform on this object's parents, if any.
RectTransform* ParentRectTransform(const GameObject& go);
// A world point on a screen-space canvas (y up) in window pixels (y down), and back.
Vec2 WorldToScreen(Vec2 world);
Vec2 ScreenToWorld(Vec2 screen);

}  // namespace Engine
