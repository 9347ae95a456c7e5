/*
 * Hands out particle bursts in rotation. Enabling stops and clears the assigned emitters; each
 * request then ties the next one to a transform, plays it and moves the index on.
 */
#include "game/track/MoneyParticleManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiParticleEmitter.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(MoneyParticleManager);

void MoneyParticleManager::Reflect(Engine::Reflector& r) {
    r.Field("particleImages", particleImages);
    r.Field("index", index);
}

void MoneyParticleManager::OnEnable() {
    for (const Engine::Ref<Engine::UiParticleEmitter>& burst : particleImages) {
        if (!burst) continue;
        burst->Stop();
        burst->Clear();
    }
}

void MoneyParticleManager::PlayParticleImage(Engine::Transform* position) {
    if (particleImages.empty()) return;
    // The index can be set from outside, so it is wrapped before use: 5 with three bursts becomes
    // 2.
    index %= static_cast<int32_t>(particleImages.size());
    if (Engine::UiParticleEmitter* burst = particleImages[static_cast<size_t>(index)].Get()) {
        burst->constraint = position;
        burst->followConstraint = true;
        burst->Play();
    }
    // Moves on past an empty slot too, so a missing burst cannot block the rotation.
    index = (index + 1) % static_cast<int32_t>(particleImages.size());
}

}  // namespace Corvane::Game
