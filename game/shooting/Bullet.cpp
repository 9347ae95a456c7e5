/*
 * Flies a pooled bullet from its shot to its hit or the end of its range. OnEnable resets the
 * state of each shot, FixedUpdate sweeps ahead and calls OnHit, and OnHit hands the bullet to the
 * struck object's Damage, which may call back into Deactive, FallAndDeactive or BounceBack.
 * m_ShotNumber ties delayed work to the shot that asked for it.
 */
#include "game/shooting/Bullet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/Utilities.h"
#include "game/shooting/ImpactEffects.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/shooting/ShooterLookup.h"
#include "game/track/IDamageable.h"
#include <glm/gtx/quaternion.hpp>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(Bullet);

namespace {
constexpr float kMuzzleLifetime = 1.5f;
constexpr float kImpactLifetime = 3.5f;
// Guards the normalize calls in FixedUpdate: a squared speed of 1e-10 is a speed of 0.00001, below
// which the bullet has no usable direction.
constexpr float kMinSquaredSpeed = 1e-10f;
constexpr float kMinDirectionLength = 1e-5f;
// The cosine of about a quarter of a degree; a smaller turn is not worth a pose update.
constexpr float kFacingCosine = 0.99999f;
}  // namespace

void Bullet::Reflect(Engine::Reflector& r) {
    r.Field("impactParticle", impactParticle);
    r.Field("muzzleParticle", muzzleParticle);
    r.Field("colliderRadius", colliderRadius);
    r.Field("collideOffset", collideOffset);
    r.Field("m_ImpactLayers", m_ImpactLayers);
    r.Field("m_Value", m_Value);
    r.Field("m_Rb", m_Rb);
    r.Field("m_Collider", m_Collider);
}

void Bullet::Awake() { m_RunnerShooterController = FindRunnerShooterController(); }

void Bullet::OnEnable() {
    // Counted before anything else, so that a timer left from the previous shot no longer matches.
    ++m_ShotNumber;
    m_DistanceTravelled = 0;
    m_Rb = GetComponent<Engine::Rigidbody>();
    if (!m_Rb) return;
    m_Rb->SetUseGravity(false);
    // A body keeps its velocity while inactive; a bullet that retired in flight must not carry it
    // into its next shot.
    m_Rb->SetVelocity(Engine::Vec3(0));
}

// Once per bullet object: a pooled bullet starts on its first shot, not on every one.
void Bullet::Start() {
    if (muzzleParticle) {
        Engine::GameObject* muzzle =
            Engine::Instantiate(muzzleParticle, transform()->position(), transform()->rotation());
        Engine::Destroy(muzzle, kMuzzleLifetime);
    }
    m_Collider = GetComponent<Engine::SphereCollider>();
    // The sweep uses the collider's own radius, and the colliderRadius field just when there is no
    // sphere collider.
    m_Radius = m_Collider ? m_Collider->radius() : colliderRadius;
}

void Bullet::FixedUpdate() {
    Engine::Rigidbody* body = m_Rb.Get();
    if (!body) return;
    const float dt = Engine::Time::fixedDeltaTime();
    const Engine::Vec3 velocity = body->velocity();
    const Engine::Mat4& pose = transform()->localToWorldMatrix();
    const Engine::Vec3 position(pose[3]);
    // Turning a body by code makes the physics world take its pose again; a bullet flying straight
    // already faces its way. Its facing is read off the world matrix the step has just built.
    if (glm::dot(velocity, velocity) >= kMinSquaredSpeed &&
        glm::dot(glm::normalize(Engine::Vec3(pose[2])), glm::normalize(velocity)) < kFacingCosine)
        transform()->LookAt(position + velocity);

    Engine::Vec3 heading = velocity;
    // Under gravity the sweep tilts towards where the coming step bends the path; its length still
    // comes from the present velocity.
    if (body->useGravity()) heading += Engine::Physics::gravity() * dt;
    const float headingLength = glm::length(heading);
    const Engine::Vec3 direction = headingLength > kMinDirectionLength ? heading / headingLength : Engine::Vec3(0);
    // At a speed of 20 and a step of 0.02 seconds, the sweep covers 0.4 units.
    const float step = glm::length(velocity) * dt;

    Engine::RaycastHit hit;
    if (Engine::Physics::SphereCast(position, m_Radius, direction, hit, step, m_ImpactLayers)) OnHit(hit);

    m_DistanceTravelled += step;
    RunnerShooterController* controller = m_RunnerShooterController.Get();
    const Engine::Transform* wall = controller ? controller->m_RangeWall.Get() : nullptr;
    // The wall's local z is the current range, so moving the wall changes the reach of bullets
    // already in flight. Without a controller or wall, distance alone retires no bullet.
    if (wall && m_DistanceTravelled >= wall->localPosition().z) Deactive();
}

void Bullet::OnHit(const Engine::RaycastHit& hit) {
    // The bullet is stopped and set just off the surface before Damage runs, so a BounceBack
    // called from there pushes it from rest at the point of impact.
    m_Rb->SetVelocity(Engine::Vec3(0));
    transform()->SetPosition(hit.point + hit.normal * collideOffset);
    Engine::GameObject* struck = hit.collider->gameObject();
    IDamageable* target = struck->GetComponentInParent<IDamageable>();
    if (!target) return;
    static const int rangeWallLayer = Engine::Layers::NameToLayer("RangeWall");
    // Reaching the end of the range is no impact, so the range wall gets no effect.
    if (struck->layer() != rangeWallLayer && impactParticle)
        ImpactEffects::Play(impactParticle, transform()->position(), glm::rotation(Engine::kUp, glm::normalize(hit.normal)),
                            kImpactLifetime);
    // This comes last because the target may switch the bullet off or launch it again.
    target->Damage(this, hit.point);
}

void Bullet::Deactive() { gameObject()->SetActive(false); }

void Bullet::FallAndDeactive(float deactiveDelay) {
    if (m_Rb) m_Rb->SetUseGravity(true);
    Engine::Ref<Bullet> self(this);
    // If the timer was set in shot 4 and the bullet has since been reused, its number is 5 and the
    // callback does nothing. The self reference covers a bullet destroyed in the meantime.
    const uint32_t shot = m_ShotNumber;
    Core::Utilities::Utilities::DelayedCall(deactiveDelay, [self, shot] {
        if (!self || self->m_ShotNumber != shot) return;
        if (self->m_Rb) self->m_Rb->SetUseGravity(false);
        self->Deactive();
    });
}

void Bullet::BounceBack() {
    if (!m_Rb) return;
    m_Rb->SetUseGravity(true);
    const float forward = static_cast<float>(Engine::Random::Range(1800, 2500));
    const float up = static_cast<float>(Engine::Random::Range(300, 500));
    // The push follows the world axes, not the bullet's own facing. Gravity stays on until
    // OnEnable or the timer of FallAndDeactive turns it off.
    m_Rb->AddForce(Engine::kForward * forward + Engine::kUp * up);
}

}  // namespace Corvane::Game
