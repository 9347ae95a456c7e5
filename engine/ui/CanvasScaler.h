#pragma once
#include "engine/core/GameObject.h"

namespace Engine {

// Scales a canvas with the screen from a reference resolution. The scale blends the width ratio and
// the height ratio in log space: match 0 follows the width, 1 the height.
class CanvasScaler final : public Component {
    VR_COMPONENT(CanvasScaler)
public:
    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 referenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Vec2 v);
    float matchWidthOrHeight() const { return m_Match; }
    void SetMatchWidthOrHeight(float match);

    float ScaleFor(Vec2 screen) const { return Scale(screen, m_ReferenceResolution, m_Match); }
    static float Scale(Vec2 screen, Vec2 reference, float match);

private:
    Vec2 m_ReferenceResolution{1080, 1920};
    float m_Match = 0;
};

}  // namespace Engine
