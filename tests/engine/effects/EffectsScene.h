#pragma once
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include <functional>
#include <string>

namespace Test {

// A particle system set up by `configure` before its object wakes, so play-on-enable sees the setup.
inline Engine::ParticleSystem* MakeParticles(const std::string& name,
                                             const std::function<void(Engine::ParticleSystem&)>& configure) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->SetActive(false);
    auto* ps = go->AddComponent<Engine::ParticleSystem>();
    ps->rateOverTime = 0;
    configure(*ps);
    go->SetActive(true);
    return ps;
}

}  // namespace Test
