/*
 * Adds up frame time in m_Time and switches the container off once m_HideDelay is reached. Show
 * sets the count back to zero, so showing the notice while it is up gives it the full delay again.
 */
#include "game/ui/RewardedStatePopUp.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::UI {

VR_REGISTER_COMPONENT(RewardedStatePopUp);
VR_REGISTER_METHOD(RewardedStatePopUp, Show);
VR_REGISTER_METHOD(RewardedStatePopUp, Hide);

void RewardedStatePopUp::Reflect(Engine::Reflector& r) {
    r.Field("m_Container", m_Container);
    r.Field("m_HideDelay", m_HideDelay);
    r.Field("m_Time", m_Time);
}

void RewardedStatePopUp::Update() {
    m_Time += Engine::Time::deltaTime();
    // Stays true until the next Show, so Hide can run again on later frames.
    if (m_Time >= m_HideDelay) Hide();
}

void RewardedStatePopUp::Show() {
    m_Time = 0;
    if (Engine::GameObject* container = m_Container.Get()) container->SetActive(true);
}

void RewardedStatePopUp::Hide() {
    if (Engine::GameObject* container = m_Container.Get()) container->SetActive(false);
}

}  // namespace Corvane::UI
