#pragma once
#include "game/core/SingletonComponent.h"
#include <cstdint>
#include <vector>

namespace Engine {
class Transform;
class UiParticleEmitter;
}  // namespace Engine

namespace Corvane::Game {

// The interface's coin bursts that track objects fire when they pay out, used in turn: a burst
// still playing restarts when its turn comes again.
class MoneyParticleManager : public Core::Utilities::SingletonComponent<MoneyParticleManager> {
    VR_COMPONENT(MoneyParticleManager)
public:
    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;

    // The next burst emits from `position` and follows it while it plays.
    void PlayParticleImage(Engine::Transform* position);

    std::vector<Engine::Ref<Engine::UiParticleEmitter>> particleImages;
    int32_t index = 0;
};

}  // namespace Corvane::Game
