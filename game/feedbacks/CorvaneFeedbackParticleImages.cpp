/*
 * Starts one interface particle emitter per play and stops all of them together. A list with
 * entries takes precedence over the bound emitter, which plays only when the list is empty.
 * Entries that point to nothing are passed over when moving and stopping.
 */
#include "game/feedbacks/CorvaneFeedbackParticleImages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::Feedbacks {

VR_REGISTER_COMPONENT(CorvaneFeedbackParticleImages);

void CorvaneFeedbackParticleImages::Reflect(Engine::Reflector& r) {
    FeedbackBase::Reflect(r);
    r.Field("BoundParticleSystem", BoundParticleSystem);
    r.Field("MoveToPosition", MoveToPosition);
    r.Field("RandomParticleSystems", RandomParticleSystems);
}

void CorvaneFeedbackParticleImages::OnPlay(Engine::Vec3 position, float) {
    if (active) PlayParticles(position);
}

void CorvaneFeedbackParticleImages::OnStop() {
    if (active) StopParticles();
}

void CorvaneFeedbackParticleImages::PlayParticles(Engine::Vec3 position) {
    if (MoveToPosition) {
        // Every emitter is moved, not just the one that will play, because the draw comes later.
        if (Engine::UiParticleEmitter* bound = BoundParticleSystem.Get()) bound->transform()->SetPosition(position);
        for (const auto& burst : RandomParticleSystems)
            if (Engine::UiParticleEmitter* b = burst.Get()) b->transform()->SetPosition(position);
    }
    if (!RandomParticleSystems.empty()) {
        // The index relies on Range leaving out its upper bound: three entries give 0, 1 or 2.
        // Drawing an entry that points to nothing plays nothing.
        const int pick = Engine::Random::Range(0, static_cast<int>(RandomParticleSystems.size()));
        if (Engine::UiParticleEmitter* chosen = RandomParticleSystems[pick].Get()) chosen->Play();
        return;
    }
    if (Engine::UiParticleEmitter* bound = BoundParticleSystem.Get()) bound->Play();
}

void CorvaneFeedbackParticleImages::StopParticles() {
    // The drawn emitter isn't remembered, so the whole list is stopped.
    for (const auto& burst : RandomParticleSystems)
        if (Engine::UiParticleEmitter* b = burst.Get()) b->Stop();
    if (Engine::UiParticleEmitter* bound = BoundParticleSystem.Get()) bound->Stop();
}

}  // namespace Corvane::Feedbacks
