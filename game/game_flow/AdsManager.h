#pragma once
#include "game/core/SingletonComponent.h"

namespace Corvane::Managers {

// Keeps the rate-us timer, which runs only while playing and survives level changes.
class AdsManager : public Core::Utilities::SingletonComponent<AdsManager> {
    VR_COMPONENT(AdsManager)
public:
    void Reflect(Engine::Reflector& r) override;
    void LateUpdate() override;

    // Once the timer is past the cooldown: restarts it and logs "Rate Us Show".
    void ShowRateUs();

    // The remote parameter m_RateUsCooldown, read and written through.
    static float m_RateUsCooldown();
    static void m_RateUsCooldown(float value);

    bool m_IsAdsActive = true;

private:
    float m_RateUsTimer = 0;
};

}  // namespace Corvane::Managers
