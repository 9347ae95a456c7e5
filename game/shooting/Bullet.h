#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Template.h"
#include <cstdint>

namespace Engine {
class Rigidbody;
class SphereCollider;
struct RaycastHit;
}  // namespace Engine

namespace Corvane::Game {

class RunnerShooterController;

// A pooled bullet. The physics engine moves it; every physics step it sweeps a sphere over the
// distance it is about to cover, hands itself to the first damageable object in the way and
// retires at the current range. It takes no part in contact callbacks.
class Bullet : public Engine::Component {
    VR_COMPONENT(Bullet)
public:
    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;

    void Deactive();
    void FallAndDeactive(float deactiveDelay);
    void BounceBack();

    Engine::TemplateRef impactParticle;
    Engine::TemplateRef muzzleParticle;
    float colliderRadius = 1;
    float collideOffset = 0.15f;
    Engine::LayerMask m_ImpactLayers;
    float m_Value = 0;
    Engine::Ref<Engine::Rigidbody> m_Rb;
    Engine::Ref<Engine::SphereCollider> m_Collider;
    float m_Radius = 0;
    Engine::Ref<RunnerShooterController> m_RunnerShooterController;
    float m_DistanceTravelled = 0;

private:
    // Counts the shots this pooled bullet has flown, so a retirement timed for one shot leaves the
    // next alone.
    uint32_t m_ShotNumber = 0;

    void OnHit(const Engine::RaycastHit& hit);
};

}  // namespace Corvane::Game
