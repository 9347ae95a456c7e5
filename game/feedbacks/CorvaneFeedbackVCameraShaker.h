#pragma once
#include "engine/core/Ref.h"
#include "engine/feedback/FeedbackBase.h"
#include "engine/render/VirtualCamera.h"

namespace Corvane::Feedbacks {

// Shakes a virtual camera at a set amplitude for a set time, then stills it. Without a camera set it
// shakes the one the main camera shows when the shake starts, so templates need no scene wiring.
class CorvaneFeedbackVCameraShaker : public Engine::FeedbackBase {
    VR_COMPONENT(CorvaneFeedbackVCameraShaker)
public:
    void Reflect(Engine::Reflector& r) override;
    void Initialization(Engine::GameObject* owner) override;
    void Update() override;

    Engine::Ref<Engine::VirtualCamera> m_Vcam;
    // The noise profile: its frequency in cycles a second, given to the camera when set (above 0).
    float m_NoiseSettings = 0;
    float m_Intensity = 1;
    float m_Timer = 1;
    float m_CurrentTimer = 0;

    // The names follow the particle feedbacks this one was made beside: a play starts the shake.
    virtual void PlayParticles(Engine::Vec3 position);
    // Ends a shake in progress at once: a stopped shake must not go on shaking.
    virtual void StopParticles();
    virtual void ShakeCamera(float intensity, float timer);

protected:
    void OnInitialization(Engine::GameObject* /*owner*/) override { StopParticles(); }
    void OnPlay(Engine::Vec3 position, float intensity) override;
    void OnStop() override;
    void OnReset() override { StopParticles(); }

private:
    Engine::Ref<Engine::VirtualCamera> m_Shaken;
};

}  // namespace Corvane::Feedbacks
