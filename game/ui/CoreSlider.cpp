#include "game/ui/CoreSlider.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::Core::UI {

VR_REGISTER_COMPONENT(CoreSlider);
VR_REGISTER_METHOD(CoreSlider, SetValue);

void CoreSlider::Reflect(Engine::Reflector& r) { r.Field("m_Fill", m_Fill); }

void CoreSlider::SetValue(float amount) { m_Fill->SetFillAmount(amount); }

void CoreSlider::SetValueLerp(float amount, float duration) {
    if (m_LerpRoutine) StopRoutine(m_LerpRoutine);
    m_LerpRoutine = StartRoutine(IE_Lerp(amount, duration));
}

// Each step closes a growing share of what is left of the gap, so the first step leaves the fill as it is.
Engine::Routine CoreSlider::IE_Lerp(float amount, float duration) {
    float timer = 0;
    while (timer < duration) {
        const float fill = m_Fill->fillAmount();
        m_Fill->SetFillAmount(fill + Engine::Clamp01(timer / duration) * (amount - fill));
        timer += Engine::Time::deltaTime();
        co_await Engine::Wait::NextFrame();
    }
    m_Fill->SetFillAmount(amount);
}

}  // namespace Corvane::Core::UI
