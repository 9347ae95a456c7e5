// Bodies without a solid collider, stepped here instead of by Bullet: they meet nothing, so each
// moves on its own as Bullet's step would move it, without the islands and solver rounds a pool's
// worth of bullets would cost there. A body that does not spin keeps its rotation as it is instead
// of having it rebuilt from a quaternion every step.
#include "engine/physics/detail/PhysicsWorld.h"

namespace Engine::PhysicsDetail {

namespace {

// Where the body's velocities take it over the step; `turned` tells whether its rotation changes.
btTransform Moved(btRigidBody& body, btScalar dt, bool& turned) {
    turned = !body.getAngularVelocity().isZero();
    btTransform moved;
    if (turned) {
        body.predictIntegratedTransform(dt, moved);
    } else {
        moved = body.getWorldTransform();
        moved.setOrigin(moved.getOrigin() + body.getLinearVelocity() * dt);
    }
    return moved;
}

// Bullet's order: gravity, damping, the island's sleep, the solver's external impulse, the move,
// then the body's own sleep bookkeeping.
void StepDynamic(btRigidBody& body, btScalar dt, bool& turned) {
    if (body.isActive()) body.applyGravity();
    // Without drag Bullet scales the velocities by exactly one.
    if (body.getLinearDamping() != 0 || body.getAngularDamping() != 0) body.applyDamping(dt);
    if (body.getActivationState() == WANTS_DEACTIVATION) body.setActivationState(ISLAND_SLEEPING);
    if (body.isActive()) {
        // The solver adds its (here empty) correction before the force's impulse; + 0 keeps its rounding.
        const btVector3 none(0, 0, 0);
        body.setLinearVelocity(body.getLinearVelocity() + none + body.getTotalForce() * body.getInvMass() * dt);
        body.setAngularVelocity(body.getAngularVelocity() + none +
                                body.getTotalTorque() * body.getInvInertiaTensorWorld() * dt);
        const btTransform moved = Moved(body, dt, turned);
        if (turned) {
            body.proceedToTransform(moved);
        } else {
            body.setInterpolationWorldTransform(moved);
            body.setInterpolationLinearVelocity(body.getLinearVelocity());
            body.setInterpolationAngularVelocity(body.getAngularVelocity());
            body.setWorldTransform(moved);
        }
    } else {
        body.setInterpolationWorldTransform(Moved(body, dt, turned));
    }
    body.updateDeactivation(dt);
    if (!body.wantsSleeping()) {
        body.setActivationState(ACTIVE_TAG);
        return;
    }
    if (body.getActivationState() == ACTIVE_TAG) body.setActivationState(WANTS_DEACTIVATION);
    if (body.getActivationState() == ISLAND_SLEEPING) {
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
    }
}

}  // namespace

bool PhysicsWorld::KinematicStateStale(const btRigidBody& body, float dt) const {
    if (body.getActivationState() == ISLAND_SLEEPING) return false;
    return dt != m_PreviousStep || body.getUserIndex2() >= m_Step - 1;
}

void PhysicsWorld::StepFreeBodies(float dt) {
    for (BodyEntry* entry : m_StepBodies) {
        if (!Free(*entry)) continue;
        btRigidBody& body = *entry->body;
        if (body.isKinematicObject()) {
            if (KinematicStateStale(body, dt)) body.saveKinematicState(dt);
        } else if (!btFuzzyZero(dt)) {
            StepDynamic(body, dt, entry->turned);
        }
        body.clearForces();
    }
}

}  // namespace Engine::PhysicsDetail
