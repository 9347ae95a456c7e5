/*
 * Blends the width and height ratios of screen to reference into one canvas scale, and reports a
 * content change when the scaler is reflected, enabled or disabled.
 */
#include "engine/ui/CanvasScaler.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/InterfaceStamp.h"
#include <cmath>

namespace Engine {

VR_REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::Reflect(Reflector& r) {
    r.Field("referenceResolution", m_ReferenceResolution);
    r.Field("matchWidthOrHeight", m_Match);
    CanvasContentChanged();
}

void CanvasScaler::OnEnable() { CanvasContentChanged(); }
void CanvasScaler::OnDisable() { CanvasContentChanged(); }

void CanvasScaler::SetReferenceResolution(Vec2 v) { SetCanvasField(m_ReferenceResolution, v); }
void CanvasScaler::SetMatchWidthOrHeight(float match) { SetCanvasField(m_Match, match); }

float CanvasScaler::Scale(Vec2 screen, Vec2 reference, float match) {
    // A zero or negative size has no usable ratio or logarithm, so the scale stays at 1.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    const float t = Clamp01(match);
    // With the width doubled, the height unchanged and match 0.5, the logs 1 and 0 blend to 0.5,
    // giving about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

}  // namespace Engine
