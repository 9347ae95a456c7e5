#pragma once
#include "game/track/Interactable.h"

namespace Engine {
class Animator;
class ParticleSystem;
class Transform;
}  // namespace Engine
namespace Corvane::Managers {
class Pooler;
}

namespace Corvane::Game {

// A pipe beside the road: every bullet it takes adds `m_RewardPerHit` to the weapon's year, so
// shooting it long enough evolves the weapon mid-run. Each hit drops a ball down the pipe.
class EvolveCollectible : public Interactable {
    VR_COMPONENT(EvolveCollectible)
public:
    void Reflect(Engine::Reflector& r) override;
    void OnInteraction(Engine::Collider& other) override;
    void Damage(Bullet* bullet, Engine::Vec3 hitPoint) override;

    void GiveReward();

    Engine::Ref<Engine::Animator> m_PipeAnim;
    Engine::Ref<Managers::Pooler> m_SpherePooler;
    Engine::Ref<Engine::Transform> m_SpherSpawnPos;
    Engine::Ref<Engine::Transform> m_ParticleSpawnPos;
    Engine::Ref<Engine::ParticleSystem> m_ParticlesSparks;
    float m_RewardPerHit = 0;

private:
    void DropBall();
};

}  // namespace Corvane::Game
