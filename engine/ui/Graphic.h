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
    OverlayList* out = nullptr;  // where the quads go
};

// Something the interface draws and pointers can hit: a colour, a tint that selection transitions fade
// over it, and whether it is a target for pointer hits.
class Graphic : public Component {
public:
    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    Color color() const { return m_Color; }
    void SetColor(Color c);
    bool raycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool value);

    // Fades the tint to `target` over `duration` seconds of unscaled time (0: at once).
    void CrossFadeColor(Color target, float duration);
    Color tint() const;
    // The colour drawn: colour times tint, alpha times the groups' alpha.
    Color DrawnColor(float groupAlpha) const;

    // Hands this frame's geometry to the renderer's overlay: by default the quads BuildGeometry makes,
    // placed on the screen and kept from frame to frame until the graphic's place, rect, colour, texture
    // or content changes.
    virtual void Draw(const GraphicPlacement& at);
    // Whether the next frame may draw it otherwise though nothing changed it: a tint still fading.
    virtual bool Animates() const;

protected:
    // The graphic's shape in its rect's space, drawn with DrawnTexture().
    virtual void BuildGeometry(UIMesh& mesh, const Rect& rect);
    virtual const std::shared_ptr<const Texture>& DrawnTexture() const;
    // Something BuildGeometry reads, other than the rect, has changed.
    void GeometryChanged();

    Color m_Color = Color::White();
    bool m_RaycastTarget = true;

private:
    // What the kept quads were placed from.
    struct PlacedFrom {
        Mat4 world{0.0f};
        Rect rect;
        Color color;
        Rect clip;
        bool clipped = false;
        float screenHeight = 0;
        const Texture* texture = nullptr;
        uint32_t geometryVersion = 0;
        bool Matches(const GraphicPlacement& at, Color color, float screenHeight, const Texture* texture,
                     uint32_t version) const;
    };

    Color m_TintFrom = Color::White();
    Color m_TintTo = Color::White();
    double m_TintStart = 0;
    float m_TintDuration = 0;
    uint32_t m_GeometryVersion = 1;
    PlacedFrom m_PlacedFrom;
    std::vector<OverlayVertex> m_Placed;
};

}  // namespace Engine
