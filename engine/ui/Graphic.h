#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/UIMesh.h"

namespace Engine {

class RectTransform;

// Where the drawing walk places a graphic this frame.
struct GraphicPlacement {
    const Mat4* world = nullptr;  // the object's local-to-world matrix
    Rect rect;  // the object's rect in its own space
    float alpha = 1;  // canvas groups above, multiplied
    const Rect* clip = nullptr;  // masks above, window pixels y down; null when nothing clips
};

// Something the interface draws and pointers can hit: a colour, a tint that selection transitions fade
// over it, and whether it is a target for pointer hits.
class Graphic : public Component {
public:
    void Reflect(Reflector& r) override;

    Color color() const { return m_Color; }
    void SetColor(Color c) { m_Color = c; }
    bool raycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool value) { m_RaycastTarget = value; }

    // Fades the tint to `target` over `duration` seconds of unscaled time (0: at once).
    void CrossFadeColor(Color target, float duration);
    Color tint() const;
    // The colour drawn: colour times tint, alpha times the groups' alpha.
    Color DrawnColor(float groupAlpha) const;

    // Hands this frame's geometry to the renderer's overlay.
    virtual void Draw(const GraphicPlacement& at) = 0;

protected:
    Color m_Color = Color::White();
    bool m_RaycastTarget = true;

private:
    Color m_TintFrom = Color::White();
    Color m_TintTo = Color::White();
    double m_TintStart = 0;
    float m_TintDuration = 0;
};

}  // namespace Engine
