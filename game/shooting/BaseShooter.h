#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include <cstdint>
#include <vector>

namespace Engine {
class Animator;
class FeedbackSequence;
class Material;
class Sprite;
}  // namespace Engine
namespace Corvane::Managers {
class Pooler;
}

namespace Corvane::Game {

class Magazine;
class RunnerShooterController;
struct ShootData;

// One weapon of the evolution line: its muzzle patterns, bullet pool, animator, ring slots and the
// parts track objects dress it with.
class BaseShooter : public Engine::Component {
    VR_COMPONENT(BaseShooter)
public:
    // One muzzle pattern: a point per bullet.
    struct Spread {
        void Reflect(Engine::Reflector& r);

        int32_t m_Spread = 1;
        std::vector<Engine::Ref<Engine::Transform>> m_Points;
    };

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override {}
    void OnDisable() override {}
    void Start() override { Setup(); }
    void Update() override { SyncAnimationSpeed(); }

    virtual void Setup();
    virtual void SyncAnimationSpeed();
    // One volley of `shootData.m_Spread` bullets, all leaving in this frame.
    virtual void Shoot(const ShootData& shootData);

    Engine::Ref<Magazine> m_Magazine;
    bool m_UseBulletDamage = false;
    float m_BulletSpeed = 1000;
    int32_t m_BulletPoolIndex = 0;
    Engine::Ref<Managers::Pooler> m_Pooler;
    Engine::Ref<Engine::Animator> m_WeaponAnimator;
    Engine::Ref<Engine::Sprite> m_Icon;
    std::vector<Spread> m_Spreads;
    std::vector<Engine::Ref<Engine::GameObject>> m_ExtraSlots;
    Engine::Ref<Engine::GameObject> m_BackBuff;
    Engine::Ref<Engine::GameObject> m_DoubleSpread;
    Engine::Ref<Engine::GameObject> m_TripleSpread;
    Engine::Ref<Engine::Transform> m_Namlu;
    Engine::Ref<Engine::Transform> m_Collider;
    Engine::Ref<Engine::Transform> m_SpreadPosition;
    std::vector<Engine::Ref<Engine::Transform>> m_Knuckles;
    Engine::Ref<Engine::FeedbackSequence> m_TripleFeedbacks;
    Engine::Ref<Engine::FeedbackSequence> m_DoubleFeedbacks;
    Engine::Ref<Engine::Material> m_BackMat1;
    Engine::Ref<Engine::Material> m_BackMat2;
    Engine::Ref<RunnerShooterController> runnerShooterController;
};

}  // namespace Corvane::Game
