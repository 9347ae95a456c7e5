#pragma once
#include "engine/core/Ref.h"
#include "engine/feedback/FeedbackBase.h"
#include "engine/ui/UiParticleEmitter.h"
#include <vector>

namespace Corvane::Feedbacks {

// Plays an interface particle burst: one drawn at random from a list, else the bound one.
class CorvaneFeedbackParticleImages : public Engine::FeedbackBase {
    VR_COMPONENT(CorvaneFeedbackParticleImages)
public:
    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Engine::UiParticleEmitter> BoundParticleSystem;
    bool MoveToPosition = false;
    std::vector<Engine::Ref<Engine::UiParticleEmitter>> RandomParticleSystems;

    virtual void PlayParticles(Engine::Vec3 position);
    virtual void StopParticles();

protected:
    void OnInitialization(Engine::GameObject* /*owner*/) override { StopParticles(); }
    void OnPlay(Engine::Vec3 position, float intensity) override;
    void OnStop() override;
    void OnReset() override { StopParticles(); }
};

}  // namespace Corvane::Feedbacks
