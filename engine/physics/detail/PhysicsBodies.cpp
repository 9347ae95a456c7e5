// Rigid body properties, velocities and forces.
#include "engine/core/Time.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include <algorithm>
#include <cmath>

namespace Engine::PhysicsDetail {

namespace {

// Bullet reads zero mass as immovable, so a dynamic body is held just above it.
constexpr float kMinimumMass = 1e-7f;

// Bullet scales velocity by (1 - d)^dt each step; drag here slows it by 1 / (1 + drag * dt).
float BulletDamping(float drag, float dt) {
    if (drag <= 0 || dt <= 0) return 0;
    // Solves (1 - d)^dt = 1 / (1 + drag * dt) for d: drag 1 at dt 0.02 gives 1 - 1.02^-50, about
    // 0.63. The guard above keeps a zero dt out of the division.
    return 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt);
}

btVector3 Factor(int32_t constraints, int32_t x, int32_t y, int32_t z) {
    return {constraints & x ? 0.0f : 1.0f, constraints & y ? 0.0f : 1.0f, constraints & z ? 0.0f : 1.0f};
}

float MassOf(const Rigidbody& rb) { return std::max(rb.mass(), kMinimumMass); }

}  // namespace

// The body leaves the world while its mass, flags and activation state change, because Bullet
// sorts it by these on entry; AddToWorld then files it afresh.
void PhysicsWorld::ApplyBodyProperties(BodyEntry& b) {
    const Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    if (InWorld(body)) m_World->removeRigidBody(&body);
    // Without this flag, adding a dynamic body to the world would overwrite the gravity set below
    // with the world's own.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    UpdateMassProperties(b);
    const int32_t c = rb.constraints();
    using C = RigidbodyConstraints;
    body.setLinearFactor(Factor(c, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    body.setAngularFactor(Factor(c, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
    ApplyDamping(b);
    body.setGravity(rb.useGravity() ? ToBt(m_Gravity) : btVector3(0, 0, 0));
    // Before it enters the world, which tells inert kinematic bodies by their activation state.
    if (rb.isKinematic()) {
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Forced, because setActivationState refuses to leave DISABLE_DEACTIVATION, which the body
        // holds if it was kinematic before.
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
    AddToWorld(b);
}

void PhysicsWorld::UpdateMassProperties(BodyEntry& b) {
    btRigidBody& body = *b.body;
    const bool kinematic = b.rigidbody->isKinematic();
    if (kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
    } else {
        const float mass = MassOf(*b.rigidbody);
        // With no solids there is no shape to measure, so each axis takes the mass as its inertia:
        // mass 2 gives (2, 2, 2).
        btVector3 inertia(mass, mass, mass);
        if (!b.solids.empty()) b.compound->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
    }
    // Bullet caches the world-space inverse inertia, so it has to be rebuilt from the new local
    // values.
    body.updateInertiaTensor();
    // Zero mass makes Bullet call the body static; ours are kinematic or dynamic.
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
}

void PhysicsWorld::ApplyDamping(BodyEntry& b) {
    // While m_DampingStep is not positive, the fixed step stands in; PrepareBodies recomputes the
    // damping once a step of another length arrives.
    const float dt = m_DampingStep > 0 ? m_DampingStep : Time::fixedDeltaTime();
    b.body->setDamping(BulletDamping(b.rigidbody->drag(), dt), BulletDamping(b.rigidbody->angularDrag(), dt));
}

// Leaving and entering again makes AddToWorld ask Free anew, so the body moves in or out of
// Bullet's world as its colliders require.
void PhysicsWorld::ReaddBody(BodyEntry& b) {
    btRigidBody& body = *b.body;
    if (InWorld(body)) m_World->removeRigidBody(&body);
    AddToWorld(b);
    if (!b.rigidbody->isKinematic()) body.activate(true);
}

// A body without solid colliders meets nothing and no query finds it, so it stays out of Bullet's
// world, where a pool's worth of bullets would cost islands and solver rounds every step.
void PhysicsWorld::AddToWorld(BodyEntry& b) {
    btRigidBody& body = *b.body;
    if (!Free(b)) m_World->addRigidBody(&body, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    b.turned = true;
    MarkMoved(b);
}

void PhysicsWorld::PrepareBodies(float dt) {
    // The damping factor depends on the step length, so a new length reaches every body, not just
    // those chosen for this step.
    if (dt != m_DampingStep) {
        m_DampingStep = dt;
        for (auto& b : m_Bodies) ApplyDamping(*b);
    }
    ChooseStepBodies(dt);
    for (BodyEntry* entry : m_StepBodies) {
        BodyEntry& b = *entry;
        btRigidBody& body = *b.body;
        b.velocityBeforeStep = FromBt(body.getLinearVelocity());
        if (b.angularAcceleration == Vec3(0)) continue;
        // Spends what AddTorque gathered in Acceleration mode: 10 at dt 0.02 adds 0.2 to the
        // angular velocity, with frozen axes masked out. It is cleared afterwards so that it acts
        // for one step.
        body.setAngularVelocity(body.getAngularVelocity() + ToBt(b.angularAcceleration * dt) * body.getAngularFactor());
        b.angularAcceleration = Vec3(0);
        body.activate(true);
    }
}

Vec3 PhysicsWorld::Velocity(const BodyEntry& b) { return FromBt(b.body->getLinearVelocity()); }
Vec3 PhysicsWorld::AngularVelocity(const BodyEntry& b) { return FromBt(b.body->getAngularVelocity()); }

// A kinematic body's velocity is Bullet's reading of how code moved it.
void PhysicsWorld::SetVelocity(BodyEntry& b, Vec3 v) {
    if (b.rigidbody->isKinematic()) return;
    // The factor zeroes frozen axes, which Bullet's setter does not do by itself; activating wakes
    // a sleeping body, which would otherwise not move.
    b.body->setLinearVelocity(ToBt(v) * b.body->getLinearFactor());
    b.body->activate(true);
}

void PhysicsWorld::SetAngularVelocity(BodyEntry& b, Vec3 w) {
    if (b.rigidbody->isKinematic()) return;
    b.body->setAngularVelocity(ToBt(w) * b.body->getAngularFactor());
    b.body->activate(true);
}

void PhysicsWorld::AddForce(BodyEntry& b, Vec3 force, ForceMode mode) {
    if (b.rigidbody->isKinematic()) return;
    btRigidBody& body = *b.body;
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force: body.applyCentralForce(f); break;
        // Bullet divides the force by the mass again, so acceleration 3 on mass 2 is passed as 6
        // and comes out as 3. MassOf keeps the clamp identical to the one in UpdateMassProperties.
        case ForceMode::Acceleration: body.applyCentralForce(f * MassOf(*b.rigidbody)); break;
        case ForceMode::Impulse: body.applyCentralImpulse(f); break;
        case ForceMode::VelocityChange:
            // Sets the velocity directly, so the mass plays no part and the frozen axes must be
            // masked here; applyCentralImpulse above applies the factor itself.
            body.setLinearVelocity(body.getLinearVelocity() + f * body.getLinearFactor());
            break;
    }
    body.activate(true);
}

void PhysicsWorld::AddTorque(BodyEntry& b, Vec3 torque, ForceMode mode) {
    if (b.rigidbody->isKinematic()) return;
    btRigidBody& body = *b.body;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force: body.applyTorque(t); break;
        // Kept apart from Bullet's torque, which would be scaled by the inverse inertia; calls add
        // up until PrepareBodies turns the sum into velocity.
        case ForceMode::Acceleration: b.angularAcceleration += torque; break;
        case ForceMode::Impulse: body.applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
            break;
    }
    body.activate(true);
}

}  // namespace Engine::PhysicsDetail
