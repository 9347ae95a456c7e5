#include "engine/ui/Graphic.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

namespace Engine {

void Graphic::Reflect(Reflector& r) {
    r.Field("color", m_Color);
    r.Field("raycastTarget", m_RaycastTarget);
}

void Graphic::CrossFadeColor(Color target, float duration) {
    m_TintFrom = tint();
    m_TintTo = target;
    m_TintStart = Time::unscaledTimeAsDouble();
    m_TintDuration = duration;
}

Color Graphic::tint() const {
    if (m_TintDuration <= 0) return m_TintTo;
    const double t = (Time::unscaledTimeAsDouble() - m_TintStart) / m_TintDuration;
    return Color::Lerp(m_TintFrom, m_TintTo, Clamp01(static_cast<float>(t)));
}

Color Graphic::DrawnColor(float groupAlpha) const {
    const Color t = tint();
    return {m_Color.r * t.r, m_Color.g * t.g, m_Color.b * t.b, m_Color.a * t.a * groupAlpha};
}

}  // namespace Engine
